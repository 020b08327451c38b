#pragma once

#include "core/money.h"
#include "session/supervisor_approval.h"
#include "widgets/dialog_runner.h"

#include <QString>

#include <optional>

class Prompts;
class QWidget;
struct AppState;

// What the approver typed in frmAllowMe; nullopt when the dialog was cancelled.
struct ApproverEntry
{
    std::optional<Approver> approver;
    QString password;
};

// RequestSupervisorApproval: asks a supervisor at the till to approve a step.
namespace SupervisorRequest {

// Shows frmAllowMe through showDialog and decides. `documentNo` is the bill or invoice being
// changed (0 for none); job code 0 is taken as 3; quantity and amount are recorded with the approval.
bool requestSupervisorApproval(QWidget *parent, AppState &state, Prompts &prompts, qint64 documentNo, int jobCode,
                               double quantity, Money amount,
                               const DialogRunner &showDialog = DialogRunners::modal());

// As requestSupervisorApproval; the approver's employee number when granted, nullopt otherwise.
std::optional<qint64> requestApprover(QWidget *parent, AppState &state, Prompts &prompts, qint64 documentNo,
                                      int jobCode, double quantity, Money amount,
                                      const DialogRunner &showDialog = DialogRunners::modal());

// The decision on what was typed: a refusal is shown, an approval recorded in LogFile.
bool decide(AppState &state, Prompts &prompts, const std::optional<ApproverEntry> &entry, qint64 documentNo,
            int jobCode, double quantity, Money amount);
// As decide; the approver's employee number when granted.
std::optional<qint64> decideApprover(AppState &state, Prompts &prompts, const std::optional<ApproverEntry> &entry,
                                     qint64 documentNo, int jobCode, double quantity, Money amount);

} // namespace SupervisorRequest
