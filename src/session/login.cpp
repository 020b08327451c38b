/*
 * Decides a login from the typed password. A maintenance code short-circuits to a synthetic
 * exclusive-level employee. Otherwise the Employees row is read and its password checked, and the
 * outcome kind then picks the refusal message. The database is touched only on the second path.
 * Checking the password may rewrite the row, so the row's query is finished before the check runs.
 */
#include "session/login.h"

#include "data/database.h"
#include "session/employee_password.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace {

bool flagOf(const QSqlQuery &row, const QString &field)
{
    // Only exactly 1 counts; null or any other value gives false.
    return row.value(field).toInt() == 1;
}

// accRight2 is not read and keeps its default.
EmployeeRights rightsOf(const QSqlQuery &row)
{
    EmployeeRights rights;
    rights.purRight1 = flagOf(row, u"PurRight1"_s);
    rights.purRight2 = flagOf(row, u"PurRight2"_s);
    rights.saleRight1 = flagOf(row, u"SaleRight1"_s);
    rights.saleRight2 = flagOf(row, u"SaleRight2"_s);
    rights.posRight1 = flagOf(row, u"POSRight1"_s);
    rights.posRight2 = flagOf(row, u"POSRight2"_s);
    rights.posRight3 = flagOf(row, u"POSRight3"_s);
    rights.invRight1 = flagOf(row, u"InvRight1"_s);
    rights.invRight2 = flagOf(row, u"InvRight2"_s);
    rights.accRight1 = flagOf(row, u"AccRight1"_s);
    return rights;
}

// The id is always 1, and posRight1 is the only flag set, which mayRun needs for Sales and
// PosOriginal.
LoginOutcome maintenanceLogin(const AccessCodes &codes, const QString &chosenName, const QString &password)
{
    LoginOutcome outcome;
    outcome.kind = LoginOutcome::LoggedIn;
    outcome.employee.id = 1;
    outcome.employee.name = chosenName;
    outcome.employee.right = ExclusiveLevel;
    outcome.employee.rights.posRight1 = true;
    // A day-code login leaves usedMaintenanceCode false.
    outcome.employee.usedMaintenanceCode = codes.isFixedMaintenanceCode(password);
    // A password that is both a maintenance code and the delete code also allows deleting.
    outcome.employee.mayDeleteInSearch = codes.isDeleteAccessCode(password);
    return outcome;
}

} // namespace

namespace Login {

QString refusalTitle(const LoginOutcome &outcome, const QString &chosenName)
{
    switch (outcome.kind) {
    // An unknown employee's message is titled with the chosen name.
    case LoginOutcome::UnknownEmployee:
        return chosenName;
    case LoginOutcome::WrongPassword:
        return u"รหัสผ่านผิดพลาด"_s;
    case LoginOutcome::Failed:
        return u"คนอื่นกำลังใช้งาน Database"_s;
    case LoginOutcome::LoggedIn:
        break;
    }
    return {};
}

QString refusalText(const LoginOutcome &outcome)
{
    switch (outcome.kind) {
    case LoginOutcome::UnknownEmployee:
        return u"ไม่พบเจ้าหน้าที่ตามชื่อที่ระบุ "_s;
    case LoginOutcome::WrongPassword:
        return u"รหัสผ่านไม่ถูกต้อง, พยายามอีกครั้ง! \nIncorrect Password, Try Again, Please."_s;
    case LoginOutcome::Failed:
        // For Failed, the text is either the engine's error or the not-ready message set in logIn.
        return outcome.error;
    case LoginOutcome::LoggedIn:
        break;
    }
    return {};
}

LoginOutcome logIn(Database *shop, const AccessCodes &codes, qint64 employeeId, const QString &chosenName,
                   const QString &password, QDate today)
{
    // Checked before the shop is used, so a maintenance login works with no shop open.
    if (codes.isMaintenanceCode(password, today))
        return maintenanceLogin(codes, chosenName, password);

    // The default kind is Failed, so every early return below that only sets error reports Failed.
    LoginOutcome outcome;
    if (!shop) {
        outcome.error = u"Not Ready...!\nโปรดเลือกฐานข้อมูลก่อนเข้าสู่ระบบ (choose the shop database first)"_s;
        return outcome;
    }
    auto row = shop->query(u"SELECT * FROM Employees WHERE EmployeeId = ?"_s, {employeeId});
    if (!row) {
        outcome.error = shop->lastError();
        return outcome;
    }
    // No row for the id means UnknownEmployee, not a failure.
    if (!row->next()) {
        outcome.kind = LoginOutcome::UnknownEmployee;
        return outcome;
    }
    const QString stored = row->value(u"Password"_s).toString();
    const QString name = row->value(u"EmployeeName"_s).toString();
    const int right = row->value(u"Right"_s).toInt();
    const EmployeeRights rights = rightsOf(*row);
    // Releases the result set before check may run an UPDATE on the same database.
    row->finish();
    if (!EmployeePassword::check(*shop, employeeId, stored, password)) {
        outcome.kind = LoginOutcome::WrongPassword;
        return outcome;
    }
    outcome.kind = LoginOutcome::LoggedIn;
    outcome.employee.id = employeeId;
    outcome.employee.name = name;
    outcome.employee.right = right;
    outcome.employee.rights = rights;
    // An ordinary employee whose password equals the delete code also gets delete rights in the
    // search windows.
    outcome.employee.mayDeleteInSearch = codes.isDeleteAccessCode(password);
    return outcome;
}

} // namespace Login
