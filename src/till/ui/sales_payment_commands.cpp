/*
 * Carries out the sales screen's paying and printing commands for the bill in BillSession. It
 * keeps the bill's PaymentState in m_payment. billShown() resets it from the bill's stored header,
 * and a settled payment replaces it. pay() first asks for the payment through PaymentFlow, which
 * may be turned down by the shift check. Only a settled result then opens the drawer, prints and
 * updates the customer display. Every print goes through printRequest(), which snapshots the
 * session, the buyer, m_payment and the shop settings.
 */
#include "till/ui/sales_payment_commands.h"

#include "core/number_format.h"
#include "core/settings_store.h"
#include "devices/cash_drawer.h"
#include "devices/customer_display.h"
#include "devices/till_devices.h"
#include "till/bill_session.h"
#include "till/sales_context.h"
#include "till/ui/change_window.h"
#include "till/ui/payment_flow.h"
#include "till/ui/sales_screen_needs.h"
#include "till/ui/shop_bank_directory.h"
#include "till/ui/till_settings_menu.h"

using namespace Qt::StringLiterals;

namespace {

// Every amount sent to the customer display uses this one pattern, e.g. 1500 becomes "1,500.00".
QString money(Money value)
{
    return NumberFormat::withPattern(value, u"##,##0.00"_s);
}

// The sales screen prints its dates in style 1 when the shop chose none.
int printedDateStyle(const SystemConfig &config)
{
    // A stored style of 0 means none was chosen and becomes 1; any other value, e.g. 3, is used as
    // is.
    return config.dateStyle == 0 ? 1 : config.dateStyle;
}

} // namespace

// m_banks is declared before m_flow, so it exists when PaymentFlow is given a reference to it;
// swapping those declarations would hand PaymentFlow an unconstructed directory.
SalesPaymentCommands::SalesPaymentCommands(BillSession &session, SalesContext &context, const SalesScreenNeeds &needs,
                                           Prompts &prompts, TillDevices &devices, BankListPicker pickBank,
                                           QWidget *parent)
    : m_session(session)
    , m_context(context)
    , m_settings(needs.settings)
    , m_companyNo(needs.shop.companyNo)
    , m_devices(devices)
    , m_banks(std::make_unique<ShopBankDirectory>(needs.shopDb, prompts, std::move(pickBank)))
    , m_flow(std::make_unique<PaymentFlow>(session, context, prompts, *m_banks, needs.settings, parent))
    , m_printing(std::make_unique<BillPrinting>(needs.workDb, needs.shopDb, needs.settings, needs.programFolder,
                                                prompts, parent))
    , m_ensureShift(needs.ensureShift)
    , m_parent(parent)
{
}

SalesPaymentCommands::~SalesPaymentCommands() = default;

void SalesPaymentCommands::setDialogRunner(DialogRunner runner)
{
    m_flow->setDialogRunner(std::move(runner));
}

void SalesPaymentCommands::setCodeShownHandler(std::function<void(const QImage &, Money)> handler)
{
    m_flow->setCodeShownHandler(std::move(handler));
}

void SalesPaymentCommands::closeChangeWindow()
{
    m_flow->changeWindow().close();
}

void SalesPaymentCommands::billShown(const BillHeader &header)
{
    // Replaces any payment left over from the previous bill, so pay and print start from the
    // stored state of the bill now on screen.
    m_payment = PaymentState::forShownBill(header);
}

PaymentResult SalesPaymentCommands::pay(PaymentWay way, const BuyerOnScreen &buyer,
                                        const TillSettingsMenu &tillSettings, int totalsHeight)
{
    // Printing and devices wait until the payment settles; a cancelled or refused payment returns
    // untouched.
    const PaymentResult result = askPayment(way, buyer, totalsHeight);
    if (result.settled())
        afterSettling(result, buyer, tillSettings);
    return result;
}

PaymentResult SalesPaymentCommands::askPayment(PaymentWay way, const BuyerOnScreen &buyer, int totalsHeight)
{
    // An empty m_ensureShift skips the check. A refusal returns a result that carries only the way
    // and the current payment, so nothing is settled.
    if (m_ensureShift && !m_ensureShift(m_parent)) {
        PaymentResult cancelled;
        cancelled.way = way;
        cancelled.payment = m_payment;
        return cancelled;
    }
    const QString net = money(m_session.header().netAmount);
    // Cash shows the total on the customer display and runs the change window. That window is
    // placed clear of the totals panel, and the buyer's credit is handed to the cash flow.
    if (way == PaymentWay::Cash) {
        m_devices.display().showTotal(net);
        m_flow->setTotalsHeight(totalsHeight);
        return m_flow->payCash(m_payment, buyer.customer.credit);
    }
    // Every non-cash way shows the card-waiting message first.
    m_devices.display().showCardWait(net);
    switch (way) {
    case PaymentWay::Card:
        return m_flow->payByCard(m_payment);
    case PaymentWay::PromptPay:
        return m_flow->payByPromptPay(m_payment);
    // Cash has already returned above. Credit, like Transfer, ends in payByTransfer after the
    // switch.
    case PaymentWay::Cash:
    case PaymentWay::Credit:
    case PaymentWay::Transfer:
        break;
    }
    return m_flow->payByTransfer(m_payment);
}

void SalesPaymentCommands::afterSettling(const PaymentResult &result, const BuyerOnScreen &buyer,
                                         const TillSettingsMenu &tillSettings)
{
    // Stored first, so the print request and the cash-result display below use the payment just
    // made.
    m_payment = result.payment;
    // the printed bill shows the member's credit after this sale
    BuyerOnScreen printed = buyer;
    // When the payment changed the member's credit, only the printed copy takes the new figure;
    // buyer itself is left unchanged.
    if (result.credit)
        printed.customer.credit = *result.credit;
    // The drawer opens only for ways that paidThroughBank does not count as bank payments.
    if (!paidThroughBank(result.way))
        m_devices.drawer().openAutomatically();
    if (tillSettings.printWhenPaid())
        m_printing->afterPayment(printRequest(printed), tillSettings.printTwoCopies(),
                                 m_context.config.creditTwoSlips == 1);
    if (paidThroughBank(result.way))
        m_devices.display().showCardResult(money(m_session.header().netAmount));
    else
        m_devices.display().showCashResult(money(m_payment.received), money(m_payment.change));
}

bool SalesPaymentCommands::printReceipt(const BuyerOnScreen &buyer)
{
    const BillHeader &bill = m_session.header();
    // A bill still owing money, with the PrintPayCode setting on, prints as a pay-code bill and
    // leaves the drawer shut.
    if (bill.payAmount < bill.netAmount && m_settings.flag(SettingsStore::SettingsSection, u"PrintPayCode"_s))
        return m_printing->printPayBill(m_session, printRequest(buyer));
    if (!m_printing->runCommand(PrintCommand::PrintReceipt, m_session, printRequest(buyer)))
        return false;
    // The drawer opens only after the receipt command succeeds.
    m_devices.drawer().openAutomatically();
    return true;
}

void SalesPaymentCommands::preview(PrintCommand command, const BuyerOnScreen &buyer)
{
    m_printing->runCommand(command, m_session, printRequest(buyer));
}

PrintRequest SalesPaymentCommands::printRequest(const BuyerOnScreen &buyer) const
{
    PrintRequest request;
    request.bill = m_session.header();
    request.totals = m_session.totals();
    request.customer = buyer.customer;
    request.payment = m_payment;
    request.employeeId = m_context.employeeId;
    request.employeeName = m_context.employeeName;
    request.buyerName = buyer.name;
    request.secondCustomerBox = buyer.secondBox;
    request.companyNo = m_companyNo;
    request.dateStyle = printedDateStyle(m_context.config);
    request.config = m_context.config;
    // Lines per printed page come from the settings, falling back to PrintData::DefaultPerPage.
    request.perPage = m_settings.number(SettingsStore::SettingsSection, u"PerPage"_s, PrintData::DefaultPerPage);
    return request;
}
