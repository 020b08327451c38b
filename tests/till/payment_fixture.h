#pragma once

#include "core/money.h"
#include "tests/till/sales_fixture.h"
#include "till/bill_session.h"

#include <QString>

#include <optional>

// A customer row for payment tests; amounts in baht.
struct TestMember
{
    QString id;
    QString name;
    double limit = 0;
    double used = 0;
    QString phone;
    QString paymentTerm;      // Fax
    double discountRate = 0;
};

// A sales fixture with a session that has opened a bill, and the rows payment tests need.
class PaymentFixture
{
public:
    explicit PaymentFixture(const QString &engine, qint64 employeeId = 7);

    bool isReady() const { return m_ready; }
    QString error() const { return m_sales.error() + m_error; }
    SalesFixture &sales() { return m_sales; }
    Database &shop() { return m_sales.shop(); }
    Database &work() { return m_sales.work(); }
    SalesContext &context() { return m_sales.context(); }
    BillSession &session() { return *m_session; }
    qint64 billNumber() const { return m_session->header().refferenceId; }

    bool addMember(const TestMember &member);
    bool addSerial(const QString &productCode, const QString &serialNo, qint64 purchase, qint64 sale);
    // Sells one line of the product and saves the bill.
    bool sell(const QString &productCode, double quantity = 1);
    // A field of a row, for checking what was written.
    QVariant value(const QString &sql, const QVariantList &values = {});

    static Money baht(double amount) { return Money::fromDouble(amount); }

private:
    SalesFixture m_sales;
    std::optional<BillSession> m_session;
    QString m_error;
    bool m_ready = false;
};
