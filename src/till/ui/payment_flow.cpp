/*
 * Runs each payment command in the same steps: save the bill, run the payment's dialog through
 * m_runDialog, settle a copy of the PaymentState through Settlement, and hand the outcome to
 * finish. Exits before settling go through ended, which returns the payment unchanged. finish
 * shows a refusal or failure, or closes the bill, records any credit in the session, and shows the
 * change window. PromptPay first loads the shop's receiver and builds the charge, and tells
 * m_codeShown when its code goes up and comes down.
 */
#include "till/ui/payment_flow.h"

#include "promptpay/promptpay_setting.h"
#include "till/bill_claims.h"
#include "till/bill_session.h"
#include "till/entry_bounds.h"
#include "till/sales_context.h"
#include "till/promptpay_charge.h"
#include "till/settlement.h"
#include "till/ui/bank_payment_dialog.h"
#include "till/ui/cash_box.h"
#include "till/ui/change_window.h"
#include "till/ui/promptpay_dialog.h"
#include "widgets/prompts.h"

using namespace Qt::StringLiterals;

namespace {

const QString SaveFailedTitle = u"SaveBill"_s;

// Fills the dialog's starting values from the bill header's stored bank details: spare1, bankCode,
// spare2 and spare3.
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
PaymentResult ended(PaymentResult::Status status, PaymentWay way, const PaymentState &payment)
{
    PaymentResult result;
    result.status = status;
    result.way = way;
    result.payment = payment;
    return result;
}

} // namespace

PaymentFlow::PaymentFlow(BillSession &session, SalesContext &context, Prompts &prompts, BankDirectory &banks,
                         SettingsStore &settings, QWidget *parent)
    : m_session(session)
    , m_context(context)
    , m_prompts(prompts)
    , m_banks(banks)
    , m_parent(parent)
    , m_changeWindow(std::make_unique<ChangeWindow>(settings, parent))
{
}

PaymentFlow::~PaymentFlow() = default;

PaymentResult PaymentFlow::payCash(const PaymentState &payment, const CustomerCredit &credit)
{
    // Cash saves only a changed bill; the bank and PromptPay payments always save before their
    // dialog.
    if (m_session.isDirty() && !saveBill())
        return ended(PaymentResult::Status::Failed, PaymentWay::Cash, payment);
    // The cash box gets the net amount to pay and the largest amount the entry bounds allow.
    CashBox box(m_session.header().netAmount, m_parent, EntryBounds::fromConfig(m_context.config).maxAmount);
    if (!m_runDialog(box))
        return ended(PaymentResult::Status::Cancelled, PaymentWay::Cash, payment);
    // The settlement works on a copy, so a refused or failed outcome returns the caller's payment
    // untouched.
    PaymentState settled = payment;
    const SettlementOutcome outcome = settlement().settleCash(
        m_session.editableHeader(), settled, box.received(), credit, m_context.employeeName);
    return finish(outcome, outcome.status == SettlementOutcome::Status::Settled ? settled : payment);
}

Settlement PaymentFlow::settlement() const
{
    // Gives the Settlement the till taken from the work database by BillClaims::tillOf.
    return Settlement(m_context.shopDb, BillClaims::tillOf(m_context.workDb));
}

PaymentResult PaymentFlow::payByCard(const PaymentState &payment)
{
    return payByBank(PaymentWay::Card, payment);
}

PaymentResult PaymentFlow::payByTransfer(const PaymentState &payment)
{
    return payByBank(PaymentWay::Transfer, payment);
}

PaymentResult PaymentFlow::payByBank(PaymentWay way, const PaymentState &payment)
{
    if (!saveBill())
        return ended(PaymentResult::Status::Failed, way, payment);
    const BillHeader &header = m_session.header();
    BankPaymentDialog dialog(way, header.netAmount, storedPayment(header, way), m_banks, m_parent);
    // An accepted dialog that holds no payment counts as cancelled too.
    if (!m_runDialog(dialog) || !dialog.payment())
        return ended(PaymentResult::Status::Cancelled, way, payment);
    PaymentState settled = payment;
    const SettlementOutcome outcome =
        settlement().settleByBank(m_session.editableHeader(), settled, *dialog.payment());
    return finish(outcome, outcome.status == SettlementOutcome::Status::Settled ? settled : payment);
}

PaymentResult PaymentFlow::payByPromptPay(const PaymentState &payment)
{
    if (!saveBill())
        return ended(PaymentResult::Status::Failed, PaymentWay::PromptPay, payment);
    std::optional<PromptPayReceiver> receiver;
    QString error;
    // A receiver that can't be loaded is a failure (critical message); a charge that can't be
    // built is a refusal (warning).
    if (!PromptPaySetting::load(m_context.shopDb, &receiver, &error)) {
        m_prompts.message(Prompts::Icon::Critical, u"PromptPay"_s, error);
        return ended(PaymentResult::Status::Failed, PaymentWay::PromptPay, payment);
    }
    const std::optional<PromptPayCharge> charge = PromptPayCharge::forBill(receiver, m_session.header(), &error);
    if (!charge) {
        m_prompts.message(Prompts::Icon::Warning, u"PromptPay"_s, error);
        return ended(PaymentResult::Status::Refused, PaymentWay::PromptPay, payment);
    }
    PromptPayDialog dialog(*charge, m_parent);
    // The customer screen gets the code before the modal dialog runs, and gets a null image
    // afterwards whether the cashier confirmed or cancelled.
    if (m_codeShown)
        m_codeShown(dialog.code(), m_session.header().netAmount);
    const bool received = m_runDialog(dialog);
    if (m_codeShown)
        m_codeShown({}, m_session.header().netAmount);
    if (!received)
        return ended(PaymentResult::Status::Cancelled, PaymentWay::PromptPay, payment);
    PaymentState settled = payment;
    // The code payment is recorded as a bank payment in the PromptPay way, carrying the receiver
    // text.
    const BankPayment paidByCode{PaymentWay::PromptPay, charge->receiverText, 0, u"PromptPay"_s, {}};
    const SettlementOutcome outcome =
        Settlement(m_context.shopDb).settleByBank(m_session.editableHeader(), settled, paidByCode);
    return finish(outcome, outcome.status == SettlementOutcome::Status::Settled ? settled : payment);
}

bool PaymentFlow::saveBill()
{
    QString error;
    if (m_session.saveBill(&error))
        return true;
    // Save failures appear under the SaveBill title.
    m_prompts.message(Prompts::Icon::Critical, SaveFailedTitle, error);
    return false;
}

PaymentResult PaymentFlow::finish(const SettlementOutcome &outcome, const PaymentState &payment)
{
    PaymentResult result;
    result.way = outcome.way;
    result.payment = payment;
    switch (outcome.status) {
    // A refused or failed outcome leaves the bill open and shows no change window.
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
    // Only a settled payment closes the bill. The session's credit changes only when the outcome
    // has credit.
    m_session.setBillOpen(false);
    if (outcome.credit)
        m_session.setCredit(outcome.credit->limit, outcome.credit->remaining);
    // The change window is placed so that it keeps clear of the totals panel, whose height the
    // screen set.
    m_changeWindow->showNotice(outcome.notice, m_totalsHeight);
    return result;
}
