#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

class Database;

// Inserts many rows with multi-row INSERT statements of bound values, committing
// every so many rows; for generating large benchmark data quickly.
class BulkInserter
{
public:
    BulkInserter(Database &db, const QString &table, const QStringList &fields, int rowsPerStatement = 200);
    ~BulkInserter();

    bool add(const QVariantList &row);
    // Writes what is pending and commits; false with db.lastError() on failure.
    bool finish();

private:
    bool flush();
    QString statementFor(int rows) const;

    Database &m_db;
    QString m_table;
    QStringList m_fields;
    int m_rowsPerStatement;
    QVariantList m_pending;
    int m_pendingRows = 0;
    int m_rowsInTransaction = 0;
    QString m_fullStatement;
};
