/*
 * Builds the query tool's table and field lists and the statement texts it offers, and reads names
 * back out of list items, so item texts must keep the layout that tableNameOfItem and
 * tableListText parse.
 */
#include "querytool/table_listing.h"

#include "core/number_format.h"
#include "data/database.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Maps a type name of the database layer to the Jet constant name and byte size; the size is 0 for
// types without a fixed one.
struct JetType
{
    QString layerName;
    QString jetName;
    int size;
};

const QList<JetType> &jetTypes()
{
    static const QList<JetType> types = {
        {u"Boolean"_s, u"dbBoolean"_s, 1}, {u"Byte"_s, u"dbByte"_s, 1},
        {u"Integer"_s, u"dbInteger"_s, 2}, {u"Long"_s, u"dbLong"_s, 4},
        {u"Currency"_s, u"dbCurrency"_s, 8}, {u"Single"_s, u"dbSingle"_s, 4},
        {u"Double"_s, u"dbDouble"_s, 8},   {u"Date"_s, u"dbDate"_s, 8},
        {u"LongBinary"_s, u"dbLongBinary"_s, 0}, {u"Memo"_s, u"dbMemo"_s, 0},
    };
    return types;
}

} // namespace

namespace TableListing {

std::optional<QStringList> tableItems(Database &db)
{
    QStringList tables = db.tableNames();
    tables.sort(Qt::CaseInsensitive);
    QStringList items;
    for (qsizetype index = 0; index < tables.size(); ++index) {
        const auto rows = db.rowCount(tables.at(index));
        // One failed count abandons the whole list rather than showing part of it.
        if (!rows)
            return std::nullopt;
        const qsizetype number = index + 1;
        // Numbers under 10 get two spaces so names line up: '9.  Orders' and '10. Parts' both
        // start at the fifth character.
        items << QString::number(number) + (number < 10 ? u".  "_s : u". "_s) + tables.at(index) + u"   = "_s
                     + NumberFormat::withPattern(double(*rows), u"##,##0"_s);
    }
    return items;
}

QString tableNameOfItem(const QString &item)
{
    // mid(3) drops '1. ' or '10.', trimming removes the rest of the padding, and the name ends at
    // the three-space gap before '='; '10. Parts   = 1,234' gives 'Parts'.
    const QString rest = item.mid(3).trimmed();
    const qsizetype gap = rest.indexOf(u"   "_s);
    return (gap < 0 ? rest : rest.left(gap)).trimmed();
}

std::pair<QString, int> jetTypeAndSize(const QString &layerTypeName)
{
    static const QRegularExpression text(uR"(^Text\((\d+)\)$)"_s);
    // Text sizes come from the name itself: 'Text(35)' gives dbText and 35; an unknown type gives
    // an empty name and 0.
    if (const auto match = text.match(layerTypeName); match.hasMatch())
        return {u"dbText"_s, match.captured(1).toInt()};
    for (const JetType &type : jetTypes()) {
        if (type.layerName == layerTypeName)
            return {type.jetName, type.size};
    }
    return {QString(), 0};
}

std::optional<QStringList> fieldItems(Database &db, const QString &table)
{
    const auto fields = db.fields(table);
    if (!fields)
        return std::nullopt;
    QStringList items;
    for (const FieldInfo &field : *fields) {
        const auto [typeName, size] = jetTypeAndSize(field.typeName);
        items << u"%1 - %2 : %3"_s.arg(field.name, typeName).arg(size);
    }
    return items;
}

QString fieldOfItem(const QString &fieldItem)
{
    const qsizetype space = fieldItem.indexOf(u' ');
    // Keeps the space after the name so names appended one after another stay apart; an item with
    // no space is returned whole.
    return space < 0 ? fieldItem : fieldItem.left(space + 1);
}

QString starterQuery(const QString &table, const QString &firstField)
{
    return u"Select  *  From  "_s + table + u" Order by  "_s + firstField;
}

QString fieldNamesText(const QStringList &fieldNames)
{
    QStringList lines;
    for (qsizetype index = 0; index < fieldNames.size(); ++index)
        lines << QString::number(index + 1) + u". "_s + fieldNames.at(index);
    return lines.join(u"\r\n"_s);
}

QString dropTemplate(const QString &table)
{
    return u"ALTER TABLE "_s + table + u" Drop COLUMN  Or  DROP TABLE  [ลบตาราง] "_s;
}

QString tableListText(const QStringList &tableItems)
{
    QString text;
    for (const QString &item : tableItems) {
        const qsizetype point = item.indexOf(u'.');
        // Splits at the first point: '1.  Customers   = 1,234' gives Table(1) = 'Customers   =
        // 1,234'.
        text += u"Table("_s + item.left(point) + u") = '"_s + item.mid(point + 1).trimmed() + u"'\r\n"_s;
    }
    return text;
}

} // namespace TableListing
