#pragma once

#include "sale/payment_way.h"
#include "till/customer_record.h"
#include "till/payment_state.h"
#include "till/ui/bank_list_pick.h"
#include "till/ui/bill_printing.h"
#include "widgets/dialog_runner.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class BillSession;
class PaymentFlow;
class Prompts;
class SettingsStore;
class ShopBankDirectory;
class TillDevices;
class TillSettingsMenu;
class QWidget;
struct BillHeader;
struct PaymentResult;
struct SalesContext;
struct SalesScreenNeeds;

// The buyer as the sales screen shows it: the bill's customer and the two customer boxes.
struct BuyerOnScreen
{
    CustomerRecord customer;
    QString name;
    QString secondBox;
};

// The paying and printing commands of the sales screen (2.1 to 2.4, 2.9, 2.10 and printing
// after a payment): pays through PaymentFlow, prints through BillPrinting, opens the drawer
// and tells the customer display; the screen shows what the results hand back.
class SalesPaymentCommands
{
public:
    // Everything is borrowed; pickBank lists the banks of the card and transfer dialogs;
    // parent (the sales screen) holds the dialogs and the change window.
    SalesPaymentCommands(BillSession &session, SalesContext &context, const SalesScreenNeeds &needs,
                         Prompts &prompts, TillDevices &devices, BankListPicker pickBank, QWidget *parent);
    ~SalesPaymentCommands();

    BillPrinting &printing() { return *m_printing; }
    // Tests put in a runner that works the payment dialogs; windows keep the modal one.
    void setDialogRunner(DialogRunner runner);
    // frmChange2 goes at the next code entry, new bill or recall.
    void closeChangeWindow();
    // The customer screen shows the PromptPay code while the till does.
    void setCodeShownHandler(std::function<void(const QImage &, Money)> handler);
    // A bill comes on screen: its payment is the one stored with it.
    void billShown(const BillHeader &header);

    // Commands 2.1 (cash), 2.2 (card), 2.3 (transfer) and 2.13 (PromptPay). A settled payment has opened the
    // drawer for cash, printed when tillSettings asks for it and told the customer display.
    // totalsHeight: the screen's totals panel, which the change window keeps clear of.
    PaymentResult pay(PaymentWay way, const BuyerOnScreen &buyer, const TillSettingsMenu &tillSettings,
                      int totalsHeight);
    // Command 2.4: true when the receipt was printed and the drawer opened; an unpaid bill with
    // "PrintPayCode" set prints as the bill before payment with its PromptPay code instead, and
    // the drawer stays shut.
    bool printReceipt(const BuyerOnScreen &buyer);
    // Commands 2.9 and 2.10.
    void preview(PrintCommand command, const BuyerOnScreen &buyer);

private:
    PaymentResult askPayment(PaymentWay way, const BuyerOnScreen &buyer, int totalsHeight);
    void afterSettling(const PaymentResult &result, const BuyerOnScreen &buyer, const TillSettingsMenu &tillSettings);
    PrintRequest printRequest(const BuyerOnScreen &buyer) const;

    BillSession &m_session;
    const SalesContext &m_context;
    SettingsStore &m_settings;
    int m_companyNo;
    TillDevices &m_devices;
    std::unique_ptr<ShopBankDirectory> m_banks;
    std::unique_ptr<PaymentFlow> m_flow;
    std::unique_ptr<BillPrinting> m_printing;
    // The bill on screen's payment: as stored, then as the last payment here left it.
    PaymentState m_payment;
    std::function<bool(QWidget *parent)> m_ensureShift;
    QWidget *m_parent;
};
