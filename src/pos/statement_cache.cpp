/*
 * Keeps one prepared statement per SQL text for a Database and runs it with bound values. run
 * prepares a statement on its first use and reuses it afterwards; rows, scalar and exec each read
 * what they need and then finish the query so the same statement can be run again.
 */
#include "statement_cache.h"

#include "database.h"

#include <QSqlRecord>

StatementCache::StatementCache(Database &db)
    : m_db(db)
{
}

QSqlQuery *StatementCache::run(const QString &sql, const QVariantList &values)
{
    // The key is the exact SQL text, so texts that differ only in spacing are prepared separately.
    auto statement = m_statements.find(sql);
    if (statement == m_statements.end()) {
        auto prepared = m_db.prepare(sql);
        // A statement that fails to prepare is not cached, so the next call tries again.
        if (!prepared)
            return nullptr;
        statement = m_statements.insert(sql, std::move(*prepared));
    }
    // nullptr when execution fails; the prepared statement stays cached for the next call.
    return m_db.execPrepared(*statement, values) ? &*statement : nullptr;
}

std::optional<QList<QVariantList>> StatementCache::rows(const QString &sql, const QVariantList &values)
{
    QSqlQuery *query = run(sql, values);
    if (!query)
        return std::nullopt;
    QList<QVariantList> result;
    const int columns = query->record().count();
    while (query->next()) {
        QVariantList row;
        row.reserve(columns);
        for (int column = 0; column < columns; ++column)
            row << query->value(column);
        result << row;
    }
    // finish releases the result set so the cached statement is ready for its next run.
    query->finish();
    return result;
}

std::optional<QVariant> StatementCache::scalar(const QString &sql, const QVariantList &values)
{
    QSqlQuery *query = run(sql, values);
    if (!query)
        return std::nullopt;
    // No row gives a null QVariant, which differs from nullopt, the sign of a failure.
    const QVariant value = query->next() ? query->value(0) : QVariant();
    query->finish();
    return value;
}

std::optional<int> StatementCache::exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery *query = run(sql, values);
    if (!query)
        return std::nullopt;
    const int changed = query->numRowsAffected();
    query->finish();
    return changed;
}
