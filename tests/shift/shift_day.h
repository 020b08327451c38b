#pragma once

#include "core/money.h"
#include "sale/payment_way.h"
#include "tests/till/payment_fixture.h"

#include <QDate>
#include <QString>

struct SettlementOutcome;

// A till's day for shift tests: bills rung up and paid through the till's own settlement
// in the name of a till, so that they join that till's open shift.
class ShiftDay
{
public:
    explicit ShiftDay(const QString &engine);

    bool isReady() const { return m_ready; }
    QString error() const { return m_payments.error() + m_error; }
    Database &shop() { return m_payments.shop(); }
    PaymentFixture &payments() { return m_payments; }
    qint64 lastBill() const { return m_lastBill; }

    // One bill of the product paid in cash with `received` handed over.
    bool payCash(const QString &till, const QString &productCode, double received);
    bool payByBank(const QString &till, const QString &productCode, PaymentWay way);
    // One bill of the product on the credit account of the member C1 (limit 1,000).
    bool payOnCredit(const QString &till, const QString &productCode);
    // The hand-reckoned day's five bills: cash 107.00 from 200 (change 93), cash 107.00 with
    // VAT 7 from 500 (change 393), card 40, transfer 60 and 107 on credit; net 421.00.
    bool sellReckonedBills(const QString &till);
    // Pays the bill `billNumber` again in cash, as a supervisor may.
    bool payAgainInCash(const QString &till, qint64 billNumber, double received);

    // A shift of its own with a float of 500, opened at eight on the date and closed at four
    // counted at `counted` (nothing sold, so over/short is counted − 500); counted < 0 leaves
    // it open. Its number, or 0 with the reason in error().
    qint64 shiftWithoutSales(const QString &till, qint64 employee, QDate date, double counted);

    static Money baht(double amount) { return Money::fromDouble(amount); }

private:
    bool openBill();
    bool sell(const QString &productCode);
    bool settled(const SettlementOutcome &outcome);

    PaymentFixture m_payments;
    QString m_error;
    bool m_ready = false;
    bool m_firstBillFree = true;  // the fixture opened a bill that is not rung up yet
    qint64 m_lastBill = 0;
};
