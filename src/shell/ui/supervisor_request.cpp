/*
 * Asks a supervisor to approve a step and records the approval. requestApprover shows the dialog
 * through an injectable DialogRunner and turns the result into an optional ApproverEntry, empty on
 * cancel. decideApprover evaluates the entry against the shop database, shows any refusal, and
 * otherwise records the approval. The bool functions only test the optional returned by their
 * counterparts.
 */
#include "shell/ui/supervisor_request.h"

#include "core/failure_log.h"
#include "session/app_state.h"
#include "shell/ui/supervisor_dialog.h"
#include "widgets/prompts.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace SupervisorRequest {

bool requestSupervisorApproval(QWidget *parent, AppState &state, Prompts &prompts, qint64 documentNo, int jobCode,
                               double quantity, Money amount, const DialogRunner &showDialog)
{
    return requestApprover(parent, state, prompts, documentNo, jobCode, quantity, amount, showDialog).has_value();
}

std::optional<qint64> requestApprover(QWidget *parent, AppState &state, Prompts &prompts, qint64 documentNo,
                                      int jobCode, double quantity, Money amount, const DialogRunner &showDialog)
{
    // Without a shop database the dialog is not shown, and the decision goes down the
    // incomplete-request refusal.
    if (!state.shopDb)
        return decideApprover(state, prompts, std::nullopt, documentNo, jobCode, quantity, amount);
    SupervisorDialog dialog(*state.shopDb, parent);
    std::optional<ApproverEntry> entry;
    // A cancelled dialog leaves entry empty.
    if (showDialog(dialog))
        entry = ApproverEntry{dialog.approver(), dialog.password()};
    return decideApprover(state, prompts, entry, documentNo, jobCode, quantity, amount);
}

bool decide(AppState &state, Prompts &prompts, const std::optional<ApproverEntry> &entry, qint64 documentNo,
            int jobCode, double quantity, Money amount)
{
    return decideApprover(state, prompts, entry, documentNo, jobCode, quantity, amount).has_value();
}

std::optional<qint64> decideApprover(AppState &state, Prompts &prompts, const std::optional<ApproverEntry> &entry,
                                     qint64 documentNo, int jobCode, double quantity, Money amount)
{
    // With no database or no entry the refusal comes from incompleteRequest; otherwise the typed
    // approver and password are evaluated.
    const std::optional<Refusal> refusal =
        state.shopDb && entry ? SupervisorApproval::evaluate(*state.shopDb, entry->approver, entry->password)
                              : SupervisorApproval::incompleteRequest();
    if (refusal) {
        prompts.message(Prompts::Icon::Critical, refusal->title, refusal->text);
        return std::nullopt;
    }
    // The time stamp joins the working date with the current clock time, and the document number
    // is stored as text.
    const ApprovalRecord approval{jobCode, QString::number(documentNo), entry->approver->id, state.employee.id,
                                  QDateTime(state.workingDate(), QTime::currentTime()), quantity, amount};
    // A failed record is only logged; the approver's number is still returned, so the step goes
    // ahead.
    if (!SupervisorApproval::record(*state.shopDb, approval))
        FailureLog::record(u"Recording the approval of job %1 by employee %2"_s.arg(jobCode).arg(approval.approverId),
                           state.shopDb->lastError());
    return approval.approverId;
}

} // namespace SupervisorRequest
