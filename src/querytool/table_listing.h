#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Database;

// The query tool's lists and statement texts built from the shop's tables and fields.
namespace TableListing {

// One item per table in name order: "1.  Customers   = 1,234"; items 10 and on have one space
// after the point. nullopt with db.lastError() when a count fails.
std::optional<QStringList> tableItems(Database &db);
// The table name inside a table-list item.
QString tableNameOfItem(const QString &item);

// One item per field: "ProductCode - dbText : 35"; nullopt when the table cannot be read.
std::optional<QStringList> fieldItems(Database &db, const QString &table);
// The Jet type name and size of a type as the database layer names it ("Text(35)" → dbText, 35).
std::pair<QString, int> jetTypeAndSize(const QString &layerTypeName);
// The field name and a space: what checking a field item appends to the statement.
QString fieldOfItem(const QString &fieldItem);

// "Select  *  From  T Order by  F": the starter query shown when a table is chosen.
QString starterQuery(const QString &table, const QString &firstField);
// "1. Name" per field, lines joined by CR LF without one after the last.
QString fieldNamesText(const QStringList &fieldNames);
// The template the user completes to drop a column or the table.
QString dropTemplate(const QString &table);
// "Table(1) = 'Customers   = 1,234'" per table-list item, each line ended by CR LF.
QString tableListText(const QStringList &tableItems);

} // namespace TableListing
