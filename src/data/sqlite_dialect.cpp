#include "data/sqlite_dialect.h"

#include "data/database.h"

#include <QRegularExpression>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

QString SqliteDialect::columnType(const FieldDef &field) const
{
    switch (field.type) {
    case FieldType::Byte: return u"TINYINT"_s;
    case FieldType::Integer: return u"SMALLINT"_s;
    case FieldType::Long: return u"INTEGER"_s;
    case FieldType::Single: return u"FLOAT"_s;
    case FieldType::Double: return u"DOUBLE"_s;
    case FieldType::Currency: return u"NUMERIC(19,4)"_s;
    // A Text field with no positive size gets 255: size 40 gives VARCHAR(40), size 0 gives
    // VARCHAR(255).
    case FieldType::Text: return u"VARCHAR(%1)"_s.arg(field.size > 0 ? field.size : 255);
    case FieldType::Memo: return u"TEXT"_s;
    case FieldType::Date: return u"DATETIME"_s;
    case FieldType::LongBinary: return u"BLOB"_s;
    case FieldType::Boolean: return u"BOOLEAN"_s;
    }
    // Reached only for a FieldType value outside the listed cases.
    return u"TEXT"_s;
}

QString SqliteDialect::quoteName(const QString &name) const
{
    // Inner double quotes are doubled: a"b becomes "a""b".
    return u'"' + QString(name).replace(u'"', u"\"\""_s) + u'"';
}

QString SqliteDialect::beginTransactionSql() const
{
    // take the write lock at once, so two tills never deadlock upgrading a read lock
    return u"BEGIN IMMEDIATE"_s;
}

QString SqliteDialect::typeNameOfDeclared(const QString &declaredType)
{
    static const QRegularExpression varchar(uR"(^(?:VAR)?CHAR\s*\(\s*(\d+)\s*\)$)"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    const QString type = declaredType.trimmed().toUpper();
    // The type is upper-cased first so every comparison below ignores letter case; VARCHAR(40) and
    // CHAR(40) both list as Text of size 40.
    if (const auto match = varchar.match(type); match.hasMatch())
        return jetTypeName(FieldType::Text, match.captured(1).toInt());
    if (type == u"TINYINT") return jetTypeName(FieldType::Byte);
    if (type == u"SMALLINT") return jetTypeName(FieldType::Integer);
    if (type == u"INTEGER" || type == u"INT" || type == u"BIGINT") return jetTypeName(FieldType::Long);
    if (type == u"FLOAT" || type == u"REAL") return jetTypeName(FieldType::Single);
    if (type == u"DOUBLE") return jetTypeName(FieldType::Double);
    // Any NUMERIC or DECIMAL precision counts as Currency, not only the NUMERIC(19,4) that
    // columnType writes.
    if (type.startsWith(u"NUMERIC") || type.startsWith(u"DECIMAL")) return jetTypeName(FieldType::Currency);
    // A column declared with no type lists as Memo.
    if (type == u"TEXT" || type.isEmpty()) return jetTypeName(FieldType::Memo);
    if (type == u"DATETIME" || type == u"DATE") return jetTypeName(FieldType::Date);
    if (type == u"BLOB") return jetTypeName(FieldType::LongBinary);
    if (type == u"BOOLEAN") return jetTypeName(FieldType::Boolean);
    // An unknown declaration is listed as declared, in its own case and spacing.
    return declaredType;
}

std::optional<QList<FieldInfo>> SqliteDialect::fields(Database &db, const QString &table) const
{
    auto query = db.query(u"SELECT name, type FROM pragma_table_info(?) ORDER BY cid"_s, {table});
    if (!query)
        return std::nullopt;
    QList<FieldInfo> result;
    while (query->next())
        result << FieldInfo{query->value(0).toString(), typeNameOfDeclared(query->value(1).toString())};
    if (result.isEmpty()) {
        db.setLastError(u"no such table: %1"_s.arg(table));
        return std::nullopt;
    }
    return result;
}

bool SqliteDialect::compact(Database &db) const
{
    // VACUUM rewrites the whole file and cannot run inside an open transaction.
    return db.exec(u"VACUUM"_s);
}
