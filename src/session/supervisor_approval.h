#pragma once

#include "core/money.h"
#include "core/sales_checks.h"

#include <QDateTime>
#include <QString>

#include <optional>

class Database;

// The employee who approves a request at the till.
struct Approver
{
    qint64 id = 0;
    QString name;
    int right = 0;
    QString storedPassword;
};

// One approval as the owner later reads it in LogFile.
struct ApprovalRecord
{
    int jobCode = 0;
    QString documentNo;   // RefferenceId of the bill or invoice; "0" when there is none
    qint64 approverId = 0;
    qint64 employeeId = 0; // the logged-in employee who asked
    QDateTime at;
    double quantity = 0;
    Money amount;
};

// The supervisor's approval of a step the logged-in employee may not take alone.
namespace SupervisorApproval {

// Job code 0 is taken as 3.
int effectiveJobCode(int jobCode);

// nullopt when there is no such employee or the register cannot be read.
std::optional<Approver> findApprover(Database &db, qint64 approverId);

// The refusal of a request that was cancelled or whose password did not match.
Refusal incompleteRequest();

// Why the approval is refused, or nullopt when it is granted: the password must match
// exactly and the approver must be a supervisor (1) or exclusive (3).
std::optional<Refusal> evaluate(Database &db, const std::optional<Approver> &approver, const QString &typedPassword);

// Appends the approval to LogFile with the next serial number; false with db.lastError().
bool record(Database &db, const ApprovalRecord &approval);

} // namespace SupervisorApproval
