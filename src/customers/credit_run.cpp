/*
 * Runs the customer register's credit commands over SaleOrder and Customers. The range dates
 * become date keys at construction, so they compare as text against SaleDate. settle and recompute
 * call settleOne or recomputeOne for each customer, each in its own transaction, and stop at the
 * first failure, recording that customer and the error. reset updates every listed customer in one
 * transaction. A bill counts as unpaid when it is a credit bill whose PayAmount is below
 * NetAmount.
 */
#include "customers/credit_run.h"

#include "core/thai_dates.h"
#include "data/database.h"
#include "data/transaction.h"
#include "sale/payment_way.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// The unpaid credit bills of one customer in a date range; bound: customer, start, end, Payby.
const QString UnpaidCondition = u"CustomerId = ? AND SaleDate BETWEEN ? AND ? AND Payby = ? AND PayAmount < NetAmount"_s;

// The Status written onto each bill that settleOne marks paid.
constexpr int PaidStatus = 2;

} // namespace

CreditRun::CreditRun(Database &shopDb, QDate start, QDate end)
    : m_db(shopDb), m_start(ThaiDates::dateKey(start)), m_end(ThaiDates::dateKey(end))
{
}

std::optional<QStringList> CreditRun::allCustomers()
{
    auto rows = m_db.query(u"SELECT CustomerId FROM Customers ORDER BY CustomerId"_s);
    if (!rows)
        return std::nullopt;
    QStringList ids;
    while (rows->next())
        ids << rows->value(0).toString();
    return ids;
}

CreditRun::Result CreditRun::settle(const QStringList &customerIds)
{
    Result result;
    for (const QString &id : customerIds) {
        // Result.bills grows only for customers whose transaction committed, because settleOne
        // adds its count after the commit.
        if (!settleOne(id, &result.bills, &result.error)) {
            result.failedCustomer = id;
            return result;
        }
        ++result.customers;
    }
    return result;
}

CreditRun::Result CreditRun::recompute(const QStringList &customerIds)
{
    Result result;
    for (const QString &id : customerIds) {
        if (!recomputeOne(id, &result.error)) {
            result.failedCustomer = id;
            return result;
        }
        ++result.customers;
    }
    return result;
}

CreditRun::Result CreditRun::reset(Database &shopDb, const QStringList &customerIds)
{
    Result result;
    // Unlike settle and recompute, every customer shares one transaction. Any failure returns
    // before the commit, and customers is left at 0.
    Transaction transaction(shopDb);
    if (!transaction.isActive()) {
        result.error = transaction.error();
        return result;
    }
    for (const QString &id : customerIds) {
        // Sets used credit to zero and remaining credit to the full line.
        if (!shopDb.exec(u"UPDATE Customers SET AmtDebit = 0, AmtBalance = AmtCredit WHERE CustomerId = ?"_s, {id})) {
            result.failedCustomer = id;
            result.error = shopDb.lastError();
            return result;
        }
    }
    if (!transaction.commit()) {
        result.error = transaction.error();
        return result;
    }
    // The count is set only after a successful commit, so it is either every customer or none.
    result.customers = int(customerIds.size());
    return result;
}

// Bills first, then the customer: the order a till's credit sale takes, so neither waits on the other in a circle.
bool CreditRun::settleOne(const QString &customerId, int *bills, QString *error)
{
    Transaction transaction(m_db);
    if (!transaction.isActive()) {
        *error = transaction.error();
        return false;
    }
    // The unpaid list is read inside this customer's transaction, before any bill is updated.
    const auto unpaid = unpaidBills(customerId);
    if (!unpaid) {
        *error = m_db.lastError();
        return false;
    }
    Money settled;
    int count = 0;
    for (const auto &[bill, netAmount] : *unpaid) {
        // A bill a till paid meanwhile no longer matches and gives nothing back.
        const auto changed = m_db.execCounted(
            u"UPDATE SaleOrder SET PayAmount = NetAmount, Status = ? "
            "WHERE RefferenceId = ? AND Payby = ? AND PayAmount < NetAmount"_s,
            {PaidStatus, bill, int(PaymentWay::Credit)});
        if (!changed) {
            *error = m_db.lastError();
            return false;
        }
        // Only bills this update actually changed are summed. With bills of 150.00 and 50.00 where
        // the first was paid meanwhile, settled is 50.00 and count is 1.
        if (*changed > 0) {
            settled += netAmount;
            ++count;
        }
    }
    const bool written =
        m_db.exec(u"UPDATE Customers SET AmtDebit = AmtDebit - ?, AmtBalance = AmtBalance + ? WHERE CustomerId = ?"_s,
                  {settled.toSqlValue(), settled.toSqlValue(), customerId})
        && m_db.exec(u"UPDATE Customers SET "
                     "AmtBalance = CASE WHEN AmtBalance > AmtCredit THEN AmtCredit ELSE AmtBalance END, "
                     "AmtDebit = CASE WHEN AmtDebit < 0 THEN 0 ELSE AmtDebit END WHERE CustomerId = ?"_s,
                     {customerId});
    if (!written) {
        *error = m_db.lastError();
        return false;
    }
    if (!transaction.commit()) {
        *error = transaction.error();
        return false;
    }
    *bills += count;
    return true;
}

// The customer row is locked before the bills are summed, so a credit charge committed after
// the sum waits and is then added on top of it.
bool CreditRun::recomputeOne(const QString &customerId, QString *error)
{
    Transaction transaction(m_db);
    if (!transaction.isActive()) {
        *error = transaction.error();
        return false;
    }
    if (!lockCustomer(customerId, error))
        return false;
    const auto sum = m_db.scalar(u"SELECT COALESCE(SUM(NetAmount), 0) FROM SaleOrder WHERE "_s + UnpaidCondition,
                                 {customerId, m_start, m_end, int(PaymentWay::Credit)});
    if (!sum) {
        *error = m_db.lastError();
        return false;
    }
    // The sum goes through Money so that the value bound back to SQL has Money's form.
    const QVariant used = Money::fromVariant(*sum).toSqlValue();
    if (!m_db.exec(u"UPDATE Customers SET AmtDebit = ?, "
                   "AmtBalance = CASE WHEN AmtCredit - ? > AmtCredit THEN AmtCredit ELSE AmtCredit - ? END "
                   "WHERE CustomerId = ?"_s,
                   {used, used, used, customerId})) {
        *error = m_db.lastError();
        return false;
    }
    if (!transaction.commit()) {
        *error = transaction.error();
        return false;
    }
    return true;
}

std::optional<QList<std::pair<qint64, Money>>> CreditRun::unpaidBills(const QString &customerId)
{
    auto rows = m_db.query(u"SELECT RefferenceId, NetAmount FROM SaleOrder WHERE "_s + UnpaidCondition
                               + u" ORDER BY RefferenceId"_s,
                           {customerId, m_start, m_end, int(PaymentWay::Credit)});
    if (!rows)
        return std::nullopt;
    QList<std::pair<qint64, Money>> bills;
    while (rows->next())
        bills.append({rows->value(0).toLongLong(), Money::fromVariant(rows->value(1))});
    return bills;
}

bool CreditRun::lockCustomer(const QString &customerId, QString *error)
{
    // Writes the row without changing it, so the transaction holds a write on the customer row
    // from here until it ends.
    if (m_db.exec(u"UPDATE Customers SET AmtDebit = AmtDebit WHERE CustomerId = ?"_s, {customerId}))
        return true;
    *error = m_db.lastError();
    return false;
}
