#pragma once

#include "itemlists/item_row.h"

#include <QList>
#include <QString>

class Database;

// The printout of one coded list: its entries in the work database's ItemFile, read by the
// template TitleList.rpt.
namespace ItemListPrint {

inline const QString TemplateFile = QStringLiteral("TitleList.rpt");

// Replaces the work database's ItemFile rows by rows, each with headName (the list's title as
// the drop-down shows it) and an empty SchoolIdn; one transaction, false with *error.
bool fill(Database &work, const QString &headName, const QList<ItemRow> &rows, QString *error);

} // namespace ItemListPrint
