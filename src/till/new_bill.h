#pragma once

#include "core/money.h"
#include "core/sales_checks.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The answer to "your last bill is empty: use it?".
enum class EmptyBillChoice {
    Ask,     // ask the cashier when there is such a bill
    Reuse,   // Yes: sell on the empty bill
    OpenNew, // No: open a new bill all the same
};

// Who opens a bill, and when.
struct NewBillRequest
{
    qint64 employeeId = 0;
    QString employeeName;
    int right = 0;             // access level; 1 = supervisor
    int posRight1 = 0;         // right to sell on the sales screen
    int branch = 0;
    QDateTime now;
    Money defaultDiscountRate;
    EmptyBillChoice choice = EmptyBillChoice::Ask;
    QString till;              // the till that will ring the bill up (see BillClaims)
    qint64 clock = 0;          // the till's clock in seconds since the epoch, for its claim
};

// What opening a bill came to.
struct NewBillOutcome
{
    enum class Status {
        Opened,       // a new bill billNumber
        Reused,       // the empty bill billNumber, freshly dated
        AskReuse,     // the employee's last bill billNumber is empty: ask, then call again with the answer
        Refused,      // the employee may not open bills; show message
        Failed,       // nothing was opened; show message
    };

    Status status = Status::Failed;
    qint64 billNumber = 0;
    double vatRate = 7;        // VAT rate of the bill
    std::optional<Refusal> message; // why, for Refused and Failed
};
