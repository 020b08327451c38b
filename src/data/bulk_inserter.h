#pragma once

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

class Database;

// Inserts many rows with multi-row INSERT statements of bound values. By default it
// commits every so many rows of its own transactions (generating large data); with
// CallerTransaction it only writes, inside the transaction the caller holds.
class BulkInserter
{
public:
    enum class Commits { Own, CallerTransaction };

    BulkInserter(Database &db, const QString &table, const QStringList &fields, int rowsPerStatement = 200,
                 Commits commits = Commits::Own);
    ~BulkInserter();

    bool add(const QVariantList &row);
    // Writes what is pending and, with its own transactions, commits; false with db.lastError() on failure.
    bool finish();

private:
    bool flush();
    QString statementFor(int rows) const;

    Database &m_db;
    QString m_table;
    QStringList m_fields;
    int m_rowsPerStatement;
    Commits m_commits;
    QVariantList m_pending;
    int m_pendingRows = 0;
    int m_rowsInTransaction = 0;
    QString m_fullStatement;
    std::optional<QSqlQuery> m_fullQuery;   // the full statement, parsed once
};
