#pragma once

#include <QString>

class Database;

// Checks a typed password against an Employees row.
namespace EmployeePassword {

// True when `typed` is the employee's password: a stored hash is verified; a clear-text
// password of an older database must match exactly and is then replaced by its hash
// (a failed replacement is logged, the login still succeeds). An empty stored password never matches.
bool check(Database &db, qint64 employeeId, const QString &stored, const QString &typed);

} // namespace EmployeePassword
