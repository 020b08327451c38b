#pragma once

#include "reports/sales_report_request.h"
#include "tests/testutil/test_database.h"

#include <QString>
#include <QVariant>

#include <memory>

// A bill row of a test shop; amounts in baht, the date as a Buddhist-era key.
struct TestBill
{
    qint64 number = 0;
    QString saleDate = QStringLiteral("2567/03/01");
    QString atTime = QStringLiteral("10:00:00");
    qint64 employeeId = 1;
    QString customerId = QStringLiteral("000");
    int status = 2;
    double netAmount = 100;
    QVariant payAmount = 100.0;   // null for a bill nothing was paid on
    double discount = 0;
    double discountRate = 0;
    int vatStatus = 2;
};

// A new shop on one engine with an empty work database beside it, and helpers that add
// the rows a sales report reads.
class ReportFixture
{
public:
    static inline const QString ShopName = QStringLiteral("ร้านทดสอบรายงาน");

    explicit ReportFixture(const QString &engine);

    bool isReady() const { return m_work != nullptr; }
    QString error() const { return m_error; }
    Database &shop() { return m_shop.db(); }
    Database &work() { return *m_work; }
    QString folder() const { return m_shop.folder(); }
    QString shopConnection() const { return m_shop.connection(); }

    bool addBill(const TestBill &bill);
    bool addLine(qint64 bill, const QString &productCode, double quantity, double price, int lineNo = 1,
                 const QString &note = {});
    bool addCustomer(const QString &id, const QString &name, const QString &groupId = {});
    bool addProduct(const QString &code, const QString &name, int categoryId, double unitCost = 0);
    bool addCategory(int id, const QString &name);
    bool addEmployee(qint64 id, const QString &name, int right);

    // Two customers (C1 in group 5), employee 8, product A (category 3) and two bills:
    // bill 1 to C1 by employee 1, net 100 paid, lines A 2 × 10.00 and A 1 × 12.00 noted "เย็น";
    // bill 2 walk-in by employee 8, net 80 unpaid, line A 1 × 12.00. The work Company row too.
    bool addSmallShop();

    // 1 to 3 March 2024 (2567), all bills, seen by the administrator (right 1).
    static SalesReportRequest request(SalesReportKind kind);

    // The first column of every row of a work-database query, as text.
    QStringList workColumn(const QString &sql);

    // A bill on the till's screen: its print header in the work SaleOrder, its line in the work
    // SaleOrderDetails. What tillBillOnScreen() gives back while nothing touched it.
    static inline const QStringList TillBillOnScreen{QStringLiteral("on screen"), QStringLiteral("TILL")};
    bool addTillBillOnScreen();
    // The header's document number and the line's product code.
    QStringList tillBillOnScreen();

private:
    bool exec(const QString &sql, const QVariantList &values);

    TestDatabase m_shop;
    std::unique_ptr<Database> m_work;
    QString m_error;
};
