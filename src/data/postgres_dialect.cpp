/*
 * Maps the program's field types to PostgreSQL column types, and maps server type names back
 * again. columnType serves table creation. fields reads information_schema for the current schema
 * and names each column's type through typeNameOfColumn. Every name is quoted in lower case, so
 * tables made here are found under the lowered names that fields asks for.
 */
#include "data/postgres_dialect.h"

#include "data/database.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

QString PostgresDialect::columnType(const FieldDef &field) const
{
    switch (field.type) {
    // Byte and Integer both become SMALLINT, so a SMALLINT column always reads back under the
    // Integer name, never the Byte name.
    case FieldType::Byte: return u"SMALLINT"_s;
    case FieldType::Integer: return u"SMALLINT"_s;
    case FieldType::Long: return u"INTEGER"_s;
    case FieldType::Single: return u"REAL"_s;
    case FieldType::Double: return u"DOUBLE PRECISION"_s;
    case FieldType::Currency: return u"NUMERIC(19,4)"_s;
    // A Text field without a size gets 255 characters; a field of size 40 gives VARCHAR(40).
    case FieldType::Text: return u"VARCHAR(%1)"_s.arg(field.size > 0 ? field.size : 255);
    case FieldType::Memo: return u"TEXT"_s;
    case FieldType::Date: return u"TIMESTAMP"_s;
    case FieldType::LongBinary: return u"BYTEA"_s;
    case FieldType::Boolean: return u"BOOLEAN"_s;
    }
    // Reached only for a type value that no case above lists.
    return u"TEXT"_s;
}

// For Right this gives "right", the same name the server folds unquoted Right to; a quote inside a
// name is doubled, so a"b becomes "a""b".
QString PostgresDialect::quoteName(const QString &name) const
{
    // folded to lower case, as the server folds the unquoted names of every other statement
    return u'"' + name.toLower().replace(u'"', u"\"\""_s) + u'"';
}

QString PostgresDialect::beginTransactionSql() const
{
    return u"BEGIN"_s;
}

QString PostgresDialect::typeNameOfColumn(const QString &dataType, int length)
{
    if (dataType == u"character varying" || dataType == u"character")
        return jetTypeName(FieldType::Text, length);
    if (dataType == u"smallint") return jetTypeName(FieldType::Integer);
    if (dataType == u"integer" || dataType == u"bigint") return jetTypeName(FieldType::Long);
    if (dataType == u"real") return jetTypeName(FieldType::Single);
    if (dataType == u"double precision") return jetTypeName(FieldType::Double);
    // Every numeric column reads back as Currency, whatever precision and scale it was made with.
    if (dataType == u"numeric") return jetTypeName(FieldType::Currency);
    if (dataType == u"text") return jetTypeName(FieldType::Memo);
    // The prefix match catches both "timestamp without time zone" and "timestamp with time zone".
    if (dataType.startsWith(u"timestamp") || dataType == u"date") return jetTypeName(FieldType::Date);
    if (dataType == u"bytea") return jetTypeName(FieldType::LongBinary);
    if (dataType == u"boolean") return jetTypeName(FieldType::Boolean);
    // A type not listed is returned as the server spelled it.
    return dataType;
}

std::optional<QList<FieldInfo>> PostgresDialect::fields(Database &db, const QString &table) const
{
    // The table name is lowered to match the lowered names quoteName created. COALESCE gives 0 as
    // the length of columns that are not character columns.
    auto query = db.query(u"SELECT column_name, data_type, COALESCE(character_maximum_length, 0) "
                          "FROM information_schema.columns "
                          "WHERE table_schema = current_schema() AND table_name = ? ORDER BY ordinal_position"_s,
                          {table.toLower()});
    if (!query)
        return std::nullopt;
    QList<FieldInfo> result;
    while (query->next()) {
        result << FieldInfo{query->value(0).toString(),
                            typeNameOfColumn(query->value(1).toString(), query->value(2).toInt())};
    }
    // A missing table yields no rows rather than an error, so an empty result becomes a failure
    // with the message set on the database.
    if (result.isEmpty()) {
        db.setLastError(u"no such table: %1"_s.arg(table));
        return std::nullopt;
    }
    return result;
}

bool PostgresDialect::compact(Database &db) const
{
    // PostgreSQL refuses VACUUM inside a transaction block, so this must run outside one.
    return db.exec(u"VACUUM"_s);
}
