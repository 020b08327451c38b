#pragma once

#include "core/money.h"
#include "core/sales_checks.h"

#include <QString>

// A customer's credit account as the sales screen shows it: the limit, the credit used
// and what remains. Only a customer whose limit is above 10 baht has an account.
struct CustomerCredit
{
    Money limit;      // AmtCredit
    Money used;       // AmtDebit
    Money remaining;  // AmtBalance

    bool hasAccount() const;
    // The code box takes no entry once the bill's net amount has reached the remaining credit.
    bool refusesEntry(Money netAmount) const;
    // An item of this amount would take the bill's net amount past the remaining credit.
    bool refusesAdding(Money netAmount, Money amount) const;
    // The bill may be sold on this account: the remaining credit covers its net amount.
    bool covers(Money netAmount) const;

    // The three amounts "##,##0.00" as the credit boxes and the status bar show them.
    QString limitText() const;
    QString usedText() const;
    QString remainingText() const;

    bool operator==(const CustomerCredit &) const = default;
};

// The warning "โปรดตรวจสอบวงเงินเครดิต" shown when an item is refused for want of credit.
Refusal creditRefusal(const QString &employeeName, const QString &customerId, const QString &customerName);
