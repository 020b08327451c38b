#pragma once

#include "core/money.h"
#include "sale/payment_way.h"
#include "session/customer_pick.h"
#include "till/bill_customer.h"
#include "till/bill_session.h"
#include "till/customer_record.h"
#include "till/sales_context.h"
#include "till/sales_screen_rules.h"
#include "till/ui/bill_list_pick.h"
#include "till/ui/bill_printing.h"
#include "till/ui/customer_list_pick.h"
#include "till/ui/held_bill_pick.h"
#include "till/ui/sales_payment_commands.h"
#include "till/ui/sales_screen_needs.h"
#include "widgets/command_actions.h"
#include "widgets/dialog_runner.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class BillEntry;
class BillFinding;
class BillGridModel;
class BillLineCommands;
class BillOpening;
class CustomerChoice;
class CustomerScreen;
class NumberKeypad;
class Prompts;
class SalesScreenForm;
class SerialNumberPanel;
class StockNoticeWindow;
class TillDevices;
class TillSettingsMenu;
class QLineEdit;
class QScreen;

// frmRIDEvi23T: the sales screen, the cashier's window. It wires its commands, its form and
// its panels to the bill on screen (BillSession); which commands are enabled, shown and ticked
// comes from SalesScreenRules over currentState(). Closing it shows the main menu again (closed()).
class SalesScreenWindow : public QMainWindow
{
    Q_OBJECT

public:
    using Command = SalesScreenRules::Command;

    // Asks a supervisor to approve step jobCode on document documentNo; true when granted.
    using ApprovalRequest = std::function<bool(QWidget *parent, qint64 documentNo, int jobCode, Money amount)>;

    // prompts and devices must outlive the window.
    SalesScreenWindow(SalesScreenNeeds needs, Prompts &prompts, TillDevices &devices, ApprovalRequest approve,
                      QWidget *parent = nullptr);
    ~SalesScreenWindow() override;

    // The opening steps; false when the work database's lines cannot be emptied (shown).
    bool start();

    BillSession &session() { return m_session; }
    // The menu item of command (or its toolbar button when it has no menu item).
    QAction *command(Command command) const { return m_commands.action(command); }
    // The menu item and toolbar buttons of command.
    QList<QAction *> commandActions(Command command) const { return m_commands.actions(command); }
    SalesScreenRules::State currentState() const;
    int rowHeightTwips() const;

    // Attaches a customer to the bill on screen (member panel, customer lists) and shows
    // its credit; refused (shown) while the bill has lines. False when refused or failed.
    bool attachCustomer(const CustomerRecord &customer, BillCustomer::ChosenFrom from);

    // Tests work the dialogs, catch the printed layouts and pick from the lists; the window
    // keeps the modal dialogs, the report job and the table search window.
    void setDialogRunner(DialogRunner runner);
    void setReportRunner(BillPrinting::ReportRunner runner);
    void setHeldBillPicker(HeldBillPicker picker) { m_pickHeldBill = std::move(picker); }
    void setBillListPicker(BillListPicker picker);
    void setCustomerPicker(CustomerPicker picker);
    // Command 1.6 opens the customer register through opener; without one it stays disabled.
    void setCustomerRegisterOpener(CustomerPick::Opener opener);

    // The customer screen, full screen on `screen`; start() puts it on the screen chosen in the
    // settings ("CustomerScreen", numbered from 1) when there is a second monitor.
    void showCustomerScreenOn(QScreen *screen);
    // nullptr while there is none.
    const CustomerScreen *customerScreen() const { return m_customerScreen; }

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildCommands();
    void addCommandAction(Command command, QAction *action);
    void chooseLayoutOnRightClick(QToolBar *toolbar, QAction *button, BillLayout layout);
    void connectForm();
    void connectGrid();
    void buildPanels();
    void setUpGridColumns();
    void run(Command command);
    bool allows(Command command) const;
    // The code box takes codes: the bill on screen may change.
    bool takesEntry() const;

    // commands
    void openNewBill();
    void openBill();
    void backToCodeBox();
    void choosePrice();
    void saveWithQuestion();
    void saveAndLeave();
    void supervisorUnlock();
    void deleteLineAsked();
    void deleteGridLine();
    void chooseSalesman();
    void showPurchaseHistory(const QModelIndex &index);

    // payment and printing
    void pay(PaymentWay way);
    void printReceipt();
    BuyerOnScreen buyerOnScreen() const;

    // held and found bills
    void holdBill();
    void recallBill();
    void findAndShow(const std::function<qint64()> &find);
    void showFoundBill(qint64 billNumber);

    // customer and serial numbers
    void buyerNameEntered();
    void addNewCustomer();
    void toggleSerialPanel();

    // entry
    void codeEntered();
    void keypadKey(const QString &key);
    void discountRateEntered();
    void discountAmountEntered();

    // showing
    void showBill();
    void showSalesman(qint64 employeeId);
    QString employeeName(qint64 employeeId);
    void showTotals();
    void placeCustomerScreen();
    void updateCustomerScreen();
    void loadShownCustomer();
    void showCustomer(const CustomerRecord &customer);
    void refreshLines(int currentSerial = 0);
    void refreshCommands();
    void applyPriceLock();
    void fail(const QString &error);
    void showRefusal(const Refusal &refusal);
    bool saveBill();
    int currentSerial() const;

    SalesScreenNeeds m_needs;
    Prompts &m_prompts;
    TillDevices &m_devices;
    ApprovalRequest m_approve;
    SalesContext m_context;
    BillSession m_session;
    CommandActions<Command> m_commands;
    // The commands whose menu items carry a check mark.
    QList<Command> m_checkable;
    BillGridModel *m_model = nullptr;
    std::unique_ptr<SalesScreenForm> m_form;
    TillSettingsMenu *m_tillSettings = nullptr;
    CustomerChoice *m_customers = nullptr;
    SerialNumberPanel *m_serialPanel = nullptr;
    NumberKeypad *m_keypad = nullptr;
    StockNoticeWindow *m_notice = nullptr;
    CustomerScreen *m_customerScreen = nullptr;
    BillEntry *m_entry = nullptr;
    CustomerRecord m_customer;
    std::unique_ptr<SalesPaymentCommands> m_payments;
    std::unique_ptr<BillLineCommands> m_lineCommands;
    std::unique_ptr<BillOpening> m_opening;
    std::unique_ptr<BillFinding> m_finding;
    HeldBillPicker m_pickHeldBill;
    CustomerPick::Opener m_openCustomerRegister;
    bool m_supervisorEdit = false;
    // The bill on screen was paid here; a cashier may not pay or print it again.
    bool m_paidOnScreen = false;
    // Paid, held or printed: the next customer may have a new bill although this one has lines.
    bool m_nextBillAllowed = false;
    // A supervisor approved bill search for a cashier (job 9).
    bool m_searchUnlocked = false;
    bool m_closing = false;
    // Bills in the shop: counted when the screen opens, then one more for each bill it opens.
    std::optional<qint64> m_billCount;
    QString m_employeeNote;
    // The employee name looked up for the bill on screen, by employee id.
    std::pair<qint64, QString> m_lastEmployeeName;
};
