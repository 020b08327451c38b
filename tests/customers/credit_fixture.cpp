/*
 * Seeds and reads back credit data in the shop database that SalesFixture provides. It adds
 * members with a credit line, a used amount and a remaining amount, plus bills that are either
 * unpaid on credit or paid in cash. The readers report a failed query with a value no test
 * expects, so a failure cannot pass as a match.
 */
#include "tests/customers/credit_fixture.h"

#include "core/thai_dates.h"
#include "data/database.h"
#include "sale/payment_way.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

CreditFixture::CreditFixture(const QString &engine)
    : SalesFixture(engine)
{
}

bool CreditFixture::addMember(const QString &id, Money line, Money used, Money remaining)
{
    return shop().exec(u"INSERT INTO Customers (CustomerId, CustomerName, UsePrice, AmtCredit, AmtDebit, AmtBalance) "
                       "VALUES (?, ?, 0, ?, ?, ?)"_s,
                       {id, u"สมาชิก "_s + id, line.toSqlValue(), used.toSqlValue(), remaining.toSqlValue()});
}

bool CreditFixture::addCreditBill(qint64 number, const QString &customerId, QDate day, Money netAmount, bool paid)
{
    // An unpaid bill gets PayAmount zero, Payby Credit and Status 0. A paid bill gets PayAmount
    // equal to its net amount, Payby Cash and Status 2. The day is stored as the Buddhist-era key.
    return shop().exec(u"INSERT INTO SaleOrder (RefferenceId, CustomerId, SaleDate, NetAmount, PayAmount, Payby, Status) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                       {number, customerId, ThaiDates::dateKey(day), netAmount.toSqlValue(),
                        (paid ? netAmount : Money()).toSqlValue(), int(paid ? PaymentWay::Cash : PaymentWay::Credit),
                        paid ? 2 : 0});
}

std::optional<std::tuple<Money, Money, Money>> CreditFixture::amounts(const QString &customerId)
{
    auto row = shop().query(u"SELECT AmtCredit, AmtDebit, AmtBalance FROM Customers WHERE CustomerId = ?"_s,
                            {customerId});
    if (!row || !row->next())
        return std::nullopt;
    return std::tuple{Money::fromVariant(row->value(0)), Money::fromVariant(row->value(1)),
                      Money::fromVariant(row->value(2))};
}

Money CreditFixture::unpaidTotal(const QString &customerId)
{
    // COALESCE turns "no matching bills" into 0 rather than NULL, and a failed query gives -1
    // baht.
    const auto sum = shop().scalar(u"SELECT COALESCE(SUM(NetAmount), 0) FROM SaleOrder "
                                   "WHERE CustomerId = ? AND Payby = ? AND PayAmount < NetAmount"_s,
                                   {customerId, int(PaymentWay::Credit)});
    return sum ? Money::fromVariant(*sum) : Money::fromBaht(-1);
}

int CreditFixture::rowsOf(const QString &table, const QString &customerId)
{
    // The table name is spliced into the text because placeholders bind only values; -1 marks a
    // failed query.
    const auto count = shop().scalar(u"SELECT COUNT(*) FROM %1 WHERE CustomerId = ?"_s.arg(table), {customerId});
    return count ? count->toInt() : -1;
}
