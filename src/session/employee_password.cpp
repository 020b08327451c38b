/*
 * Checks a typed password against an employee's stored one. Stored hashes are verified. A matching
 * clear-text password is upgraded to a hash in place, and the login succeeds whether or not the
 * upgrade is written.
 */
#include "session/employee_password.h"

#include "core/failure_log.h"
#include "core/password_hash.h"
#include "data/database.h"

using namespace Qt::StringLiterals;

namespace {

void replaceByHash(Database &db, qint64 employeeId, const QString &stored, const QString &password)
{
    const QString hash = PasswordHash::hash(password);
    // An empty hash is taken as a hashing failure; the clear text stays stored, so the next login
    // tries again.
    if (hash.isEmpty()) {
        FailureLog::record(u"Hashing the password of employee %1"_s.arg(employeeId), u"out of memory"_s);
        return;
    }
    // Matching the untrimmed stored value means the row is updated only if its password has not
    // changed since it was read.
    db.execOrLog(u"UPDATE Employees SET Password = ? WHERE EmployeeId = ? AND Password = ?"_s,
                 {hash, employeeId, stored}, u"Replacing the clear-text password of employee %1"_s.arg(employeeId));
}

} // namespace

namespace EmployeePassword {

bool check(Database &db, qint64 employeeId, const QString &stored, const QString &typed)
{
    // Trimming tolerates padded fields; both the hash test and the clear-text comparison use the
    // trimmed value.
    const QString trimmed = stored.trimmed();
    if (trimmed.isEmpty() || typed.isEmpty())
        return false;
    if (PasswordHash::isHash(trimmed))
        return PasswordHash::verify(trimmed, typed);
    // Clear text must match exactly, including case.
    if (trimmed != typed)
        return false;
    replaceByHash(db, employeeId, stored, typed);
    return true;
}

} // namespace EmployeePassword
