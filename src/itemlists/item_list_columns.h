#pragma once

#include <QList>
#include <QString>

// The fields of a coded list's entry that the register's grid can show.
enum class ItemField { Category, Code, Name, ShortName, Rate1, VatRate, English };

// One column of the register's grid.
struct ItemColumn
{
    ItemField field = ItemField::Name;
    QString caption;
    bool hidden = false;
    QString format;             // a number pattern; empty for plain text
    bool rightAligned = false;
    bool cellButton = false;    // the cell offers a button while it is edited
};

// The grid's columns for each list: the list 0 number column stays hidden; banks, price steps,
// sounds and branch databases have captions and buttons of their own.
namespace ItemListColumns {

QList<ItemColumn> forCategory(int category);

} // namespace ItemListColumns
