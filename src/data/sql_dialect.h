#pragma once

#include "data/table_def.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class Database;

// A column as listed to the user: its name and its type in the shop's own type names.
struct FieldInfo
{
    QString name;
    QString typeName;
};

// Everything that differs between the database engines; business code never asks
// which engine it talks to.
class SqlDialect
{
public:
    virtual ~SqlDialect() = default;

    // nullptr for a Qt Sql driver that the program does not support.
    static std::unique_ptr<SqlDialect> forDriver(const QString &driverName);

    virtual QString columnType(const FieldDef &field) const = 0;
    // A table or field name quoted so that reserved words ("Right", "Position") work.
    virtual QString quoteName(const QString &name) const = 0;
    virtual QString beginTransactionSql() const = 0;
    // nullopt when the table does not exist or cannot be read; see db.lastError().
    virtual std::optional<QList<FieldInfo>> fields(Database &db, const QString &table) const = 0;
    // Reclaims free space of the open database.
    virtual bool compact(Database &db) const = 0;

    QString createTableSql(const TableDef &table) const;
    QStringList createIndexSql(const TableDef &table) const;
    QString addColumnSql(const QString &table, const FieldDef &field) const;

protected:
    QString columnDefinition(const FieldDef &field) const;
};
