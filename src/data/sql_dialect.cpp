/*
 * Builds schema SQL that does not depend on the engine from table definitions. forDriver picks the
 * dialect subclass by Qt Sql driver name. createTableSql, createIndexSql and addColumnSql then
 * assemble statements from the subclass's quoteName and columnType, so only those virtuals differ
 * per engine.
 */
#include "data/sql_dialect.h"

#include "data/postgres_dialect.h"
#include "data/sqlite_dialect.h"

using namespace Qt::StringLiterals;

std::unique_ptr<SqlDialect> SqlDialect::forDriver(const QString &driverName)
{
    // Driver names are compared exactly, with letter case; any other name, empty included, gives
    // nullptr, so callers must check the result.
    if (driverName == u"QSQLITE")
        return std::make_unique<SqliteDialect>();
    if (driverName == u"QPSQL")
        return std::make_unique<PostgresDialect>();
    return nullptr;
}

QString SqlDialect::columnDefinition(const FieldDef &field) const
{
    QString definition = quoteName(field.name) + u' ' + columnType(field);
    // The default is appended as written, unquoted SQL text: a Long field Qty with default 0 on
    // SQLite gives "Qty" INTEGER DEFAULT 0.
    if (!field.defaultValue.isEmpty())
        definition += u" DEFAULT "_s + field.defaultValue;
    return definition;
}

QString SqlDialect::createTableSql(const TableDef &table) const
{
    QStringList columns;
    for (const FieldDef &field : table.fields)
        columns << columnDefinition(field);
    // With no key fields no PRIMARY KEY clause is added; keys A and B give PRIMARY KEY ("A", "B")
    // on SQLite.
    if (!table.primaryKey.isEmpty()) {
        QStringList keys;
        for (const QString &key : table.primaryKey)
            keys << quoteName(key);
        columns << u"PRIMARY KEY ("_s + keys.join(u", "_s) + u')';
    }
    return u"CREATE TABLE "_s + quoteName(table.name) + u" ("_s + columns.join(u", "_s) + u')';
}

QStringList SqlDialect::createIndexSql(const TableDef &table) const
{
    QStringList statements;
    // IF NOT EXISTS lets the statements run again on a database that already has the indexes; a
    // non-empty condition makes a partial index.
    for (const IndexDef &index : table.indexes) {
        QStringList fields;
        for (const QString &field : index.fields)
            fields << quoteName(field);
        // index names are global to a database, so each carries its table's name
        statements << (index.unique ? u"CREATE UNIQUE INDEX IF NOT EXISTS "_s : u"CREATE INDEX IF NOT EXISTS "_s)
                          + quoteName(table.name + u'_' + index.name) + u" ON "_s + quoteName(table.name)
                          + u" ("_s + fields.join(u", "_s) + u')'
                          + (index.condition.isEmpty() ? QString() : u" WHERE "_s + index.condition);
    }
    return statements;
}

QString SqlDialect::addColumnSql(const QString &table, const FieldDef &field) const
{
    return u"ALTER TABLE "_s + quoteName(table) + u" ADD COLUMN "_s + columnDefinition(field);
}
