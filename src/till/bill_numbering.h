#pragma once

#include "sale/question.h"
#include "till/new_bill.h"

class Database;

// Numbering and opening of the bills of the sales screen.
namespace BillNumbering {

// Opens a new bill of the employee's series for this year (command 1.1): after the right
// and employee-number checks, offers the employee's last bill when it is empty, then
// inserts the next number with the VAT rate of the previous bill. Numbers are unique
// keys: when another till took the number first, the next free one is taken.
NewBillOutcome openNewBill(Database &shopDb, const NewBillRequest &request);

// The question about an empty last bill, for NewBillOutcome::Status::AskReuse
// (Yes = reuse, No = open new, Cancel = neither).
Question emptyBillQuestion(qint64 billNumber);

} // namespace BillNumbering
