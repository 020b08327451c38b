#pragma once

#include "money.h"
#include "question.h"
#include "sales_checks.h"

#include <QDateTime>
#include <QString>

#include <optional>

class Database;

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

// Numbering and opening of the bills of the sales screen.
namespace BillNumbering {

// The VAT rate a bill gets when its series has no rate to hand on.
constexpr double DefaultVatRate = 7;

// Opens a new bill of the employee's series for this year (command 1.1): after the right
// and employee-number checks, offers the employee's last bill when it is empty, then
// inserts the next number with the VAT rate of the previous bill. Numbers are unique
// keys: when another till took the number first, the next free one is taken.
NewBillOutcome openNewBill(Database &shopDb, const NewBillRequest &request);

// The question about an empty last bill, for NewBillOutcome::Status::AskReuse
// (Yes = reuse, No = open new, Cancel = neither).
Question emptyBillQuestion(qint64 billNumber);

} // namespace BillNumbering
