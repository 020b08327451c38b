/*
 * Takes the bill on screen through payment in cash, by card or by transfer. Each way saves the
 * bill, runs a dialog for the amount received or the bank details, and hands the result to
 * Settlement. finish turns the settlement outcome into a PaymentResult: it shows a warning or
 * error box, or on success closes the bill, updates the customer's credit and shows the change
 * window. Saving comes before settling so that the settlement works on the bill as it is stored.
 */
#include "payment_flow.h"

#include "bank_payment_dialog.h"
#include "bill_session.h"
#include "cash_box.h"
#include "change_window.h"
#include "prompts.h"
#include "sales_context.h"
#include "settlement.h"

using namespace Qt::StringLiterals;

namespace {

// The title of the error box when saving the bill fails.
const QString SaveFailedTitle = u"SaveBill"_s;

// Bank details from an earlier payment are kept in the header's spare fields (number, bank name,
// expiry) and fill in the dialog again.
BankPayment storedPayment(const BillHeader &header, PaymentWay way)
{
    BankPayment stored;
    stored.way = way;
    stored.number = header.spare1;
    stored.bankCode = header.bankCode;
    stored.bankName = header.spare2;
    stored.expiry = header.spare3;
    return stored;
}

// A payment that ended before anything was settled.
PaymentResult ended(PaymentResult::Status status, PaymentWay way)
{
    PaymentResult result;
    result.status = status;
    result.way = way;
    return result;
}

} // namespace

PaymentFlow::PaymentFlow(BillSession &session, SalesContext &context, PaymentState &payment, Prompts &prompts,
                         BankDirectory &banks, SettingsStore &settings, QWidget *parent)
    : m_session(session)
    , m_context(context)
    , m_payment(payment)
    , m_prompts(prompts)
    , m_banks(banks)
    , m_parent(parent)
    , m_changeWindow(std::make_unique<ChangeWindow>(settings, parent))
{
}

PaymentFlow::~PaymentFlow() = default;

PaymentResult PaymentFlow::payCash(const CustomerCredit &credit)
{
    // Cash saves only when the bill has unsaved changes; payByBank saves every time.
    if (m_session.isDirty() && !saveBill())
        return ended(PaymentResult::Status::Failed, PaymentWay::Cash);
    CashBox box(m_session.header().netAmount, m_parent);
    // Closing the cash box without confirming ends the payment with nothing settled.
    if (!m_runDialog(box))
        return ended(PaymentResult::Status::Cancelled, PaymentWay::Cash);
    const SettlementOutcome outcome = Settlement(m_context.shopDb).settleCash(
        m_session.editableHeader(), m_payment, box.received(), credit, m_context.employeeName);
    return finish(outcome);
}

PaymentResult PaymentFlow::payByCard()
{
    return payByBank(PaymentWay::Card);
}

PaymentResult PaymentFlow::payByTransfer()
{
    return payByBank(PaymentWay::Transfer);
}

PaymentResult PaymentFlow::payByBank(PaymentWay way)
{
    if (!saveBill())
        return ended(PaymentResult::Status::Failed, way);
    const BillHeader &header = m_session.header();
    BankPaymentDialog dialog(way, header.netAmount, storedPayment(header, way), m_banks, m_parent);
    // A dialog that closes without a payment counts as cancelled too.
    if (!m_runDialog(dialog) || !dialog.payment())
        return ended(PaymentResult::Status::Cancelled, way);
    const SettlementOutcome outcome =
        Settlement(m_context.shopDb).settleByBank(m_session.editableHeader(), m_payment, *dialog.payment());
    return finish(outcome);
}

bool PaymentFlow::saveBill()
{
    QString error;
    if (m_session.saveBill(&error))
        return true;
    m_prompts.message(Prompts::Icon::Critical, SaveFailedTitle, error);
    return false;
}

PaymentResult PaymentFlow::finish(const SettlementOutcome &outcome)
{
    PaymentResult result;
    result.way = outcome.way;
    switch (outcome.status) {
    case SettlementOutcome::Status::Refused:
        m_prompts.message(Prompts::Icon::Warning, outcome.refusal->title, outcome.refusal->text);
        result.status = PaymentResult::Status::Refused;
        return result;
    case SettlementOutcome::Status::Failed:
        m_prompts.message(Prompts::Icon::Critical, u"Payment"_s, outcome.error);
        result.status = PaymentResult::Status::Failed;
        return result;
    case SettlementOutcome::Status::Settled:
        break;
    }
    result.status = PaymentResult::Status::Settled;
    result.notice = outcome.notice;
    result.credit = outcome.credit;
    // On success the bill is closed and the credit shown is updated before the change notice
    // appears.
    m_session.setBillOpen(false);
    if (outcome.credit)
        m_session.setCredit(outcome.credit->limit, outcome.credit->remaining);
    m_changeWindow->showNotice(outcome.notice, m_totalsHeight);
    return result;
}
