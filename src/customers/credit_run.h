#pragma once

#include "core/money.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class Database;

// The credit commands of the customer register over the shop's credit bills. Each customer is
// settled or recomputed in a transaction of its own, so a credit sale a till records meanwhile
// is neither lost nor counted twice: bills change only where still unpaid, the customer's
// amounts by relative updates or recomputed inside the same transaction.
class CreditRun
{
public:
    // What the run did; on failure the customers before `failedCustomer` are done, it and the
    // rest untouched.
    struct Result
    {
        int customers = 0;
        int bills = 0;
        QString failedCustomer;
        QString error;

        bool ok() const { return error.isEmpty(); }
    };

    CreditRun(Database &shopDb, QDate start, QDate end);

    // Every customer by id, for the runs over all customers.
    std::optional<QStringList> allCustomers();

    // Marks the customer's unpaid credit bills of the range paid and gives their net amounts
    // back to the credit line (used credit not below 0, remaining not above the line).
    Result settle(const QStringList &customerIds);
    // Sets the used credit to the net amounts of the unpaid credit bills of the range and the
    // remaining credit to the line less that, negative when the bills exceed the line.
    Result recompute(const QStringList &customerIds);
    // Clears the used credit and gives back the whole line; one transaction.
    static Result reset(Database &shopDb, const QStringList &customerIds);

private:
    bool settleOne(const QString &customerId, int *bills, QString *error);
    bool recomputeOne(const QString &customerId, QString *error);
    std::optional<QList<std::pair<qint64, Money>>> unpaidBills(const QString &customerId);
    bool lockCustomer(const QString &customerId, QString *error);

    Database &m_db;
    QString m_start;
    QString m_end;
};
