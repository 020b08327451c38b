#pragma once

#include "till/bill_session.h"
#include "till/sales_context.h"

#include <QString>

#include <memory>

class Database;

// One more till on a test shop: its own shop connection (or a shared one), its own work
// database and a sales screen session of one employee on them.
class TestTill
{
public:
    // Opens its own connection to shopConnection; workPath is the till's work database file.
    TestTill(const QString &shopConnection, const QString &workPath, qint64 employeeId);
    // Shares an open shop connection, for tills taking turns on one thread.
    TestTill(Database &shopDb, const QString &workPath, qint64 employeeId);

    bool isReady() const { return m_session != nullptr; }
    QString error() const { return m_error; }
    BillSession &session() { return *m_session; }
    SalesContext &context() { return *m_context; }
    Database &shop() { return *m_shopDb; }

    // Opens a bill answering the empty-bill question with Yes or No; 0 when none opened.
    qint64 openBill(bool reuseEmpty);

private:
    void build(const QString &workPath, qint64 employeeId);

    std::unique_ptr<Database> m_ownShop;
    Database *m_shopDb = nullptr;
    std::unique_ptr<Database> m_work;
    std::unique_ptr<SalesContext> m_context;
    std::unique_ptr<BillSession> m_session;
    QString m_error;
};
