/*
 * Keeps prepared statements keyed by their SQL text and runs them with bound values, handing back
 * rows, one value or a changed-row count. The cache follows the database's connection generation:
 * after a reconnect the old statements are set aside and released only outside a transaction, and
 * every query is prepared again on first use. A failed run is tried a second time when the
 * database says it may be retried.
 */
#include "sale/statement_cache.h"

#include "data/database.h"

#include <QSqlRecord>

StatementCache::StatementCache(Database &db)
    : m_db(db)
    , m_generation(db.connectionGeneration())
{
}

QSqlQuery *StatementCache::run(const QString &sql, const QVariantList &values)
{
    QSqlQuery *query = runOnce(sql, values);
    // A second attempt happens only after a failure the database allows retrying; the second
    // result stands, success or not.
    if (query || !m_db.mayRetry())
        return query;
    return runOnce(sql, values);
}

QSqlQuery *StatementCache::runOnce(const QString &sql, const QVariantList &values)
{
    // With no connection nothing is prepared or run and the caller sees a failure.
    if (!m_db.ensureConnected())
        return nullptr;
    if (m_generation != m_db.connectionGeneration()) {
        // statements prepared on a connection since lost
        for (QSqlQuery &stale : m_statements)
            m_stale.push_back(std::move(stale));
        m_statements.clear();
        m_generation = m_db.connectionGeneration();
    }
    // a stale statement let go asks the new connection to drop it, which fails and
    // would spoil a transaction: they go only outside one
    if (!m_db.inTransaction())
        m_stale.clear();
    auto statement = m_statements.find(sql);
    if (statement == m_statements.end()) {
        auto prepared = m_db.prepare(sql);
        if (!prepared)
            return nullptr;
        // The returned pointer points into m_statements; rows, scalar and exec use it at once and
        // finish it before another run can change the hash.
        statement = m_statements.insert(sql, std::move(*prepared));
    }
    return m_db.execPrepared(*statement, values) ? &*statement : nullptr;
}

std::optional<QList<QVariantList>> StatementCache::rows(const QString &sql, const QVariantList &values,
                                                        QSqlRecord *columns)
{
    QSqlQuery *query = run(sql, values);
    if (!query)
        return std::nullopt;
    const QSqlRecord fields = query->record();
    if (columns)
        *columns = fields;
    QList<QVariantList> result;
    const int count = fields.count();
    // Every row is read before finish(), so the statement holds no open result when it is reused.
    while (query->next()) {
        QVariantList row;
        row.reserve(count);
        for (int column = 0; column < count; ++column)
            row << query->value(column);
        result << row;
    }
    query->finish();
    return result;
}

std::optional<QVariant> StatementCache::scalar(const QString &sql, const QVariantList &values)
{
    QSqlQuery *query = run(sql, values);
    if (!query)
        return std::nullopt;
    // Only the first row is read; finish() drops the rest. No row gives an invalid QVariant rather
    // than nullopt.
    const QVariant value = query->next() ? query->value(0) : QVariant();
    query->finish();
    return value;
}

std::optional<int> StatementCache::exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery *query = run(sql, values);
    if (!query)
        return std::nullopt;
    // The count is read before finish() releases the statement.
    const int changed = query->numRowsAffected();
    query->finish();
    return changed;
}
