#pragma once

#include "sale/question.h"

#include <QString>

#include <optional>

class Database;

// Clearing away bills that would disturb numbering or were left empty.
namespace BillHousekeeping {

// The count of bills numbered below 10; nullopt with db.lastError() on failure.
std::optional<int> countLowBillNumbers(Database &shopDb);
// True for 1 to 10 such bills: the cashier is asked to delete them (with a supervisor's approval).
bool shouldAskAboutLowBillNumbers(int count);
Question lowBillNumbersQuestion(int count);
// Deletes the bills numbered below 10 and their lines, in one transaction.
bool deleteLowBillNumbers(Database &shopDb, QString *error);

// The count of all bills, shown beside the document number.
std::optional<qint64> billCount(Database &shopDb);

// Deletes the bill rows and lines numbered 0, which were never given a number.
bool deleteUnnumberedBills(Database &shopDb, QString *error);

// Deletes the employee's bill when nothing was sold on it (no saved lines, total 0),
// as when the sales screen closes on an empty bill. True also when there was nothing to delete.
bool deleteIfEmpty(Database &shopDb, qint64 employeeId, qint64 billNumber, QString *error);

} // namespace BillHousekeeping
