#pragma once

#include <QString>

#include <optional>

class Database;

// Routines of the bill series and of the bill lines kept in the work database.
namespace BillRoutines {

// Highest bill number of the nine-digit series yearCode (two digits) + employee
// (two digits) + running number; 0 when the series is empty, nullopt on failure.
std::optional<qint64> findLastBillNumber(Database &shopDb, int employeeId, const QString &billYearCode);

// Sets Quantity = factor × Weight on every work-database line of the given kind;
// true when at least one line changed.
bool scaleSetLines(Database &workDb, int lineKind, double factor);

} // namespace BillRoutines
