#include "till/ui/held_bill_commands.h"

#include "till/bill_session.h"
#include "till/held_bills.h"
#include "till/sales_context.h"
#include "widgets/prompts.h"

namespace {

void showFailure(Prompts &prompts, const QString &error)
{
    prompts.message(Prompts::Icon::Critical, HeldBillPick::Caption, error);
}

} // namespace

namespace HeldBillCommands {

bool hold(BillSession &session, const SalesContext &context, QDate today, Prompts &prompts)
{
    QString error;
    if (HeldBills::hold(session, context, today, &error))
        return true;
    showFailure(prompts, error);
    return false;
}

qint64 recall(BillSession &session, SalesContext &context, Prompts &prompts, const HeldBillPicker &picker)
{
    QString error;
    if (session.isDirty() && !session.saveBill(&error)) {
        showFailure(prompts, error);
        return 0;
    }
    const qint64 billNumber = picker();
    if (billNumber <= 0)
        return 0;
    if (!HeldBills::recall(session, context.shopDb, billNumber, &error)) {
        showFailure(prompts, error);
        return 0;
    }
    return billNumber;
}

} // namespace HeldBillCommands
