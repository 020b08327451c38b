#pragma once

#include <QString>

class Database;

// Begins a transaction on construction and rolls it back on destruction unless
// commit() succeeded, so an early return or an error never leaves half a write.
class Transaction
{
public:
    explicit Transaction(Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // False when the transaction could not begin; error() says why.
    bool isActive() const { return m_active; }
    // False with error() set when the commit failed; the work is then rolled back.
    bool commit();
    QString error() const { return m_error; }

private:
    Database &m_db;
    bool m_active = false;
    QString m_error;
};
