#include "customers/credit_password.h"

#include "data/database.h"
#include "session/employee_password.h"

using namespace Qt::StringLiterals;

namespace CreditPassword {

Check check(Database &shopDb, qint64 employeeId, const QString &typed)
{
    if (typed.isEmpty())
        return Check::Empty;
    const auto stored = shopDb.scalar(u"SELECT Password FROM Employees WHERE EmployeeId = ?"_s, {employeeId});
    if (!stored || !stored->isValid())
        return Check::Wrong;
    return EmployeePassword::check(shopDb, employeeId, stored->toString(), typed) ? Check::Right : Check::Wrong;
}

QString refusalText(Check check)
{
    switch (check) {
    case Check::Empty:
        return u"คุณไม่ได้ใส่รหัสผ่าน ระบบจึงไม่สามารถทำรายการนี้ได้"_s;
    case Check::Wrong:
        return u"รหัสผ่านไม่ถูกต้อง คุณไม่สามารถทำรายการนี้ได้"_s;
    case Check::Right:
        break;
    }
    return {};
}

} // namespace CreditPassword
