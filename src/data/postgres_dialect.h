#pragma once

#include "data/sql_dialect.h"

// PostgreSQL: the server of a shop with several tills.
class PostgresDialect : public SqlDialect
{
public:
    QString columnType(const FieldDef &field) const override;
    QString quoteName(const QString &name) const override;
    QString beginTransactionSql() const override;
    std::optional<QList<FieldInfo>> fields(Database &db, const QString &table) const override;
    bool compact(Database &db) const override;

    // The type name of a column from information_schema's data type and length.
    static QString typeNameOfColumn(const QString &dataType, int length);
};
