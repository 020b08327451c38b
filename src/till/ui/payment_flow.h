#pragma once

#include "core/money.h"
#include "sale/payment_way.h"
#include "till/change_notice.h"
#include "till/customer_credit.h"
#include "till/payment_state.h"
#include "widgets/dialog_runner.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class BankDirectory;
class BillSession;
class ChangeWindow;
class Prompts;
class SettingsStore;
class Settlement;
struct SalesContext;
struct SettlementOutcome;

// What one payment command came to, for the sales screen to go on with (display, drawer,
// printing, disabling the paying commands, a new bill).
struct PaymentResult
{
    enum class Status {
        Cancelled,  // the dialog was cancelled; nothing written, the bill stays open
        Refused,    // the amount received was not valid; the warning was shown
        Failed,     // saving or settling failed; the failure was shown
        Settled,    // paid and written; the change window is on show
    };

    Status status = Status::Cancelled;
    PaymentWay way = PaymentWay::Cash;
    ChangeNotice notice;
    // The member's credit after a sale on credit (also set into the session).
    std::optional<CustomerCredit> credit;
    // The bill's payment after settling (amount received, change, note); the one handed in otherwise.
    PaymentState payment;

    bool settled() const { return status == Status::Settled; }
};

// Runs the paying commands of the sales screen end to end: saves the bill, asks for the
// payment in its dialog, settles it through Settlement and shows the change window.
class PaymentFlow
{
public:
    // Everything is borrowed; parent (the sales screen) holds the change window and must
    // outlive the flow.
    PaymentFlow(BillSession &session, SalesContext &context, Prompts &prompts, BankDirectory &banks,
                SettingsStore &settings, QWidget *parent);
    ~PaymentFlow();

    // Tests put in a runner that works the dialogs; windows keep the modal one.
    void setDialogRunner(DialogRunner runner) { m_runDialog = std::move(runner); }
    // Told when a PromptPay code goes up, with the amount it asks, and when it comes down
    // (a null image), so that the customer screen shows it while the till does.
    using CodeShown = std::function<void(const QImage &code, Money amount)>;
    void setCodeShownHandler(CodeShown handler) { m_codeShown = std::move(handler); }
    // The height of the screen's totals panel, which the change window keeps clear of.
    void setTotalsHeight(int pixels) { m_totalsHeight = pixels; }
    // frmChange2; the screen closes it at the next code entry, new bill or recall.
    ChangeWindow &changeWindow() { return *m_changeWindow; }

    // Command 2.1 (F5): cash with change, or the member's credit with nothing received.
    // payment: the bill's payment as the screen holds it; credit: the customer's account as shown.
    PaymentResult payCash(const PaymentState &payment, const CustomerCredit &credit);
    // Command 2.2 (F6): by credit card.
    PaymentResult payByCard(const PaymentState &payment);
    // Command 2.3 (F7): by bank transfer.
    PaymentResult payByTransfer(const PaymentState &payment);
    // Command 2.13 (F9): the bill's PromptPay code, made afresh from its net amount, confirmed
    // by the cashier. Refused with a message when the shop has no PromptPay id or the net is
    // 0.00 or less.
    PaymentResult payByPromptPay(const PaymentState &payment);

private:
    PaymentResult payByBank(PaymentWay way, const PaymentState &payment);
    // Settles in this till's name, so that the bill joins the till's open shift.
    Settlement settlement() const;
    bool saveBill();
    PaymentResult finish(const SettlementOutcome &outcome, const PaymentState &payment);

    BillSession &m_session;
    SalesContext &m_context;
    Prompts &m_prompts;
    BankDirectory &m_banks;
    QWidget *m_parent;
    std::unique_ptr<ChangeWindow> m_changeWindow;
    DialogRunner m_runDialog = DialogRunners::modal();
    CodeShown m_codeShown;
    int m_totalsHeight = 0;
};
