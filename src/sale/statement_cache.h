#pragma once

#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>

#include <optional>
#include <vector>

class Database;

// The statements of a hot path, parsed once per connection and run again and again:
// item entry runs the same few statements for every scan. Every run reads its rows
// to the end, so no statement keeps a read open between runs. After the connection was
// lost and opened again the statements are prepared anew.
class StatementCache
{
public:
    explicit StatementCache(Database &db);

    Database &database() { return m_db; }

    // The rows of a query, and in *columns its field names when asked; nullopt with
    // database().lastError() on failure.
    std::optional<QList<QVariantList>> rows(const QString &sql, const QVariantList &values = {},
                                            QSqlRecord *columns = nullptr);
    // The first column of the first row; an invalid QVariant when there is no row.
    std::optional<QVariant> scalar(const QString &sql, const QVariantList &values = {});
    // Runs a statement; the count of rows it changed, nullopt on failure.
    std::optional<int> exec(const QString &sql, const QVariantList &values = {});

private:
    QSqlQuery *run(const QString &sql, const QVariantList &values);
    QSqlQuery *runOnce(const QString &sql, const QVariantList &values);

    Database &m_db;
    int m_generation = 0;
    QHash<QString, QSqlQuery> m_statements;
    std::vector<QSqlQuery> m_stale;
};
