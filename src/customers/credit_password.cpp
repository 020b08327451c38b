/*
 * Checks the password typed for a credit command against the employee's stored one. It also gives
 * the Thai message for a refused check. The stored value is read from Employees, and the
 * comparison itself is left to EmployeePassword::check.
 */
#include "customers/credit_password.h"

#include "data/database.h"
#include "session/employee_password.h"

using namespace Qt::StringLiterals;

namespace CreditPassword {

Match check(Database &shopDb, qint64 employeeId, const QString &typed)
{
    // An empty entry is caught before any query, so it gets its own message.
    if (typed.isEmpty())
        return Match::Empty;
    const auto stored = shopDb.scalar(u"SELECT Password FROM Employees WHERE EmployeeId = ?"_s, {employeeId});
    // A failed query, a missing employee row and a NULL password all count as Wrong.
    if (!stored || !stored->isValid())
        return Match::Wrong;
    return EmployeePassword::check(shopDb, employeeId, stored->toString(), typed) ? Match::Right : Match::Wrong;
}

QString refusalText(Match check)
{
    switch (check) {
    case Match::Empty:
        return u"คุณไม่ได้ใส่รหัสผ่าน ระบบจึงไม่สามารถทำรายการนี้ได้"_s;
    case Match::Wrong:
        return u"รหัสผ่านไม่ถูกต้อง คุณไม่สามารถทำรายการนี้ได้"_s;
    case Match::Right:
        break;
    }
    // Right, or any value outside the three cases, gives empty text.
    return {};
}

} // namespace CreditPassword
