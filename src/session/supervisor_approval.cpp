/*
 * Decides and records supervisor approvals at the till. findApprover reads the approver's level
 * and stored password. evaluate then checks the typed password through EmployeePassword and allows
 * only levels 1 and 3. record appends the granted approval to LogFile. The refusals carry a title
 * and message lines for the till to show.
 */
#include "session/supervisor_approval.h"

#include "core/job_codes.h"
#include "core/thai_dates.h"
#include "data/database.h"
#include "session/employee_password.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

Refusal notAdministrator(const Approver &approver)
{
    // The refusal names the approver's number and name, so the cashier sees who was refused.
    const QStringList lines = {
        u"รหัส : "_s + QString::number(approver.id),
        u"ชื่อ : "_s + approver.name,
        u"ไม่ใช่ผู้ดูแลระบบ... "_s,
        u"จึงไม่อนุญาตให้ท่านทำรายการ"_s,
    };
    return {u"ไม่มีสิทธิอนุญาตทำรายการ"_s, lines.join(u'\n')};
}

} // namespace

namespace SupervisorApproval {

Refusal incompleteRequest()
{
    const QStringList lines = {
        u" Your request is not complete...! "_s, u" Do Not Allow to Edit "_s, u" การร้องขอไม่สมบูรณ์...! "_s,
        u" ไม่อนุญาตให้แก้ไขเอกสาร"_s,        u"หรือ ปฎิบัติงานตามที่ท่านร้องขอ"_s,
    };
    return {u"No Complete...!"_s, lines.join(u'\n')};
}

int effectiveJobCode(int jobCode)
{
    // Only 0 is replaced by JobCode::Approval. Any other code, say 5, is kept as 5.
    return jobCode == 0 ? JobCode::Approval : jobCode;
}

std::optional<Approver> findApprover(Database &db, qint64 approverId)
{
    // The column Right is quoted through the dialect, because RIGHT is an SQL keyword.
    auto row = db.query(u"SELECT EmployeeId, EmployeeName, %1, Password FROM Employees WHERE EmployeeId = ?"_s.arg(
                            db.dialect().quoteName(u"Right"_s)),
                        {approverId});
    if (!row || !row->next())
        return std::nullopt;
    return Approver{row->value(0).toLongLong(), row->value(1).toString(), row->value(2).toInt(),
                    row->value(3).toString()};
}

std::optional<Refusal> evaluate(Database &db, const std::optional<Approver> &approver, const QString &typedPassword)
{
    // The typed password is trimmed before the check. A missing approver gets the same refusal as
    // a wrong password.
    const QString typed = typedPassword.trimmed();
    if (!approver || !EmployeePassword::check(db, approver->id, approver->storedPassword, typed))
        return incompleteRequest();
    // Any other level, for example 2, gets the not-an-administrator refusal.
    if (approver->right == 1 || approver->right == 3)
        return std::nullopt;
    return notAdministrator(*approver);
}

bool record(Database &db, const ApprovalRecord &approval)
{
    // The serial is computed inside the insert as the largest serial plus 1, which is 1 in an
    // empty LogFile. The time is kept to the minute.
    return db.exec(u"INSERT INTO LogFile (JobCode, OnDate, OnTime, Serial, RefferenceId, EmployeeId, Approver, "
                   "Quantity, Amount) VALUES (?, ?, ?, (SELECT COALESCE(MAX(Serial), 0) + 1 FROM LogFile), "
                   "?, ?, ?, ?, ?)"_s,
                   {effectiveJobCode(approval.jobCode), ThaiDates::dateKey(approval.at.date()),
                    approval.at.time().toString(u"HH:mm"_s), approval.documentNo, approval.employeeId,
                    approval.approverId, approval.quantity, approval.amount.toSqlValue()});
}

} // namespace SupervisorApproval
