#pragma once

#include "data/sql_dialect.h"

// SQLite: the embedded engine of a one-till shop and of the work database.
class SqliteDialect : public SqlDialect
{
public:
    QString columnType(const FieldDef &field) const override;
    QString quoteName(const QString &name) const override;
    QString beginTransactionSql() const override;
    std::optional<QList<FieldInfo>> fields(Database &db, const QString &table) const override;
    bool compact(Database &db) const override;

    // The type name of a column declared by columnType(), for listing.
    static QString typeNameOfDeclared(const QString &declaredType);
};
