#pragma once

#include "core/money.h"
#include "tests/till/sales_fixture.h"

#include <QDate>
#include <QString>

// A shop with members on credit and their bills, for the register's credit and id tests.
class CreditFixture : public SalesFixture
{
public:
    explicit CreditFixture(const QString &engine);

    // A member with a credit line and the amounts used and remaining as given.
    bool addMember(const QString &id, Money line, Money used, Money remaining);
    // A bill of the member on the day; on credit and unpaid, or paid in cash.
    bool addCreditBill(qint64 number, const QString &customerId, QDate day, Money netAmount, bool paid = false);
    // AmtCredit, AmtDebit, AmtBalance of a customer.
    std::optional<std::tuple<Money, Money, Money>> amounts(const QString &customerId);
    // The net amounts of the customer's unpaid credit bills, all days.
    Money unpaidTotal(const QString &customerId);
    // How many rows of the table hold the customer id.
    int rowsOf(const QString &table, const QString &customerId);

    // The day every fixture bill falls on unless told otherwise.
    static QDate billDay() { return QDate(2024, 3, 1); }
};
