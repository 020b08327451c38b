#pragma once

#include "bill_customer.h"
#include "bill_list_pick.h"
#include "bill_printing.h"
#include "bill_session.h"
#include "customer_list_pick.h"
#include "customer_record.h"
#include "dialog_runner.h"
#include "held_bill_commands.h"
#include "money.h"
#include "payment_state.h"
#include "sales_context.h"

#include <QMainWindow>
#include <QMap>

#include <functional>

class BillGridModel;
class DeviceCommands;
class CustomerChoice;
class NumberKeypad;
class PaymentFlow;
class SerialNumberPanel;
class ShopBankDirectory;
class Prompts;
class QAction;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;
class QToolBar;
class StockNoticeWindow;
struct AppState;
struct EntryOutcome;
struct LineEditOutcome;
struct PaymentResult;

// frmRIDEvi23T: the sales screen, the cashier's window. It opens bills, takes codes into
// txtCode, shows the lines and totals of the bill on screen and keeps the bill saved; the
// bill's rules live in BillSession. Closing it shows the main menu again (closed()).
class SalesScreenWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Asks a supervisor to approve step jobCode on document documentNo; true when granted.
    using ApprovalRequest = std::function<bool(QWidget *parent, qint64 documentNo, int jobCode, Money amount)>;

    // state, prompts and devices must outlive the window.
    SalesScreenWindow(AppState &state, Prompts &prompts, DeviceCommands &devices, ApprovalRequest approve,
                      QWidget *parent = nullptr);
    ~SalesScreenWindow() override;

    // The opening steps; false when the work database's lines cannot be emptied (shown).
    bool start();

    BillSession &session() { return m_session; }
    // The menu command by its menu name ("mnuFileNew", ...).
    QAction *command(const QString &name) const { return m_commands.value(name); }
    int rowHeightTwips() const { return m_rowHeightTwips; }

    // Attaches a customer to the bill on screen (member panel, customer lists) and shows
    // its credit; refused (shown) while the bill has lines. False when refused or failed.
    bool attachCustomer(const CustomerRecord &customer, BillCustomer::ChosenFrom from);

    // Tests work the payment dialogs, catch the printed layouts and pick from the lists;
    // the window keeps the modal dialogs, the report job and the table search window.
    void setDialogRunner(DialogRunner runner);
    void setReportRunner(BillPrinting::ReportRunner runner);
    void setHeldBillPicker(HeldBillPicker picker) { m_pickHeldBill = std::move(picker); }
    void setBillListPicker(BillListPicker picker) { m_pickBill = std::move(picker); }
    void setCustomerPicker(CustomerPicker picker);

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *addCommand(QMenu *menu, const QString &name, const QString &caption, const QKeySequence &shortcut,
                        void (SalesScreenWindow::*slot)());
    QAction *addButton(QToolBar *toolbar, const QString &key, const QString &text, void (SalesScreenWindow::*slot)());
    void chooseLayoutOnRightClick(const QString &key, BillLayout layout);
    void buildMenus();
    void buildToolbars();
    void buildHeader(QWidget *area);
    void buildGrid(QWidget *area);
    void buildTotals(QWidget *area);
    void buildCardPanel(QWidget *area);
    void buildStatusBar();
    void buildPanels();
    void applyFonts();
    void readSettings();
    void applyRights();
    void checkLowBillNumbers();

    // commands
    void openNewBill();
    void openBill();
    void backToCodeBox();
    void choosePrice();
    void saveWithQuestion();
    void saveAndLeave();
    void showThanks();
    void showStandby();
    void supervisorUnlock();
    void setDefaultDiscount();
    void editDrawerPort();
    void drawerMode1();
    void drawerMode2();
    void drawerMode3();
    void drawerMode4();
    void openDrawer();
    void togglePrintTime();
    void togglePrint2Copies();
    void editDisplayPort();
    void toggleDisplay();
    void toggleFrontEdit();
    void toggleToolbar();
    void toggleDueDate();
    void setPerPage();
    void setRowHeight();
    void deleteLineAsked();
    void chooseSalesman();
    void closeCommand();

    // payment and printing
    void payInCash();
    void payByCard();
    void payByTransfer();
    void finishPayment(const PaymentResult &result);
    void printReceipt();
    void previewInvoice();
    void previewReceipt();
    void printAfterPayment();
    PrintRequest printRequest() const;
    void chooseReceiptPrinter();
    void chooseCopyPrinter();

    // held and found bills
    void holdBill();
    void recallBill();
    void findBill();
    void findAllBills();
    void searchRecentBills();
    void pickFromBillList(const BillListQuery &query);
    void showFoundBill(qint64 billNumber);

    // customer and serial numbers
    void toggleMemberPanel();
    void chooseCustomerByCode();
    void chooseCustomerByName();
    void chooseFromAllCustomers();
    void buyerNameEntered();
    void toggleSerialPanel();

    // entry
    void codeEntered();
    void handleEntry(const EntryOutcome &outcome);
    void pickFromList(const EntryOutcome &outcome);
    void lineEntered(const EntryOutcome &outcome);
    bool editLine(int serialNo, LineField field, const QString &text);
    void keypadKey(const QString &key);
    void showShortage(const std::optional<StockShortage> &shortage);
    void showLineOnDisplay(int serialNo);
    void discountRateEntered();
    void discountAmountEntered();

    // showing
    void showBill();
    void showTotals();
    void loadShownCustomer();
    void showCustomer(const CustomerRecord &customer);
    void showCredit(const CustomerCredit &credit);
    void refreshLines(int currentSerial = 0);
    void refreshCommands();
    void enable(const QStringList &commands, const QStringList &buttons, bool on);
    void fail(const QString &error);
    void showRefusal(const Refusal &refusal);
    bool saveBill();
    void setDrawerMode(int mode);
    void showDrawerChecks();
    void applyRowHeight();
    void applyPriceLock();
    int currentSerial() const;
    bool moveFromCustomerBox(QLineEdit *box, int key);
    QLineEdit *field(int index) const { return m_fields.value(index); }
    QAction *button(const QString &key) const { return m_buttons.value(key); }

    AppState &m_state;
    Prompts &m_prompts;
    DeviceCommands &m_devices;
    ApprovalRequest m_approve;
    SalesContext m_context;
    BillSession m_session;
    QMap<QString, QAction *> m_commands;
    QMap<QString, QAction *> m_buttons;
    QMap<int, QLineEdit *> m_fields;
    QToolBar *m_toolbar = nullptr;
    QToolBar *m_toolbar2 = nullptr;
    QLineEdit *m_code = nullptr;
    QLineEdit *m_qty = nullptr;
    QLineEdit *m_invNo = nullptr;
    QLineEdit *m_grand = nullptr;
    QLineEdit *m_car = nullptr;
    QLineEdit *m_customerName = nullptr;
    QLineEdit *m_customerAddress = nullptr;
    QList<QLineEdit *> m_creditBoxes;
    QDateEdit *m_saleDate = nullptr;
    QDateEdit *m_dueDate = nullptr;
    QLabel *m_dueLabel = nullptr;
    QLabel *m_gridCaption = nullptr;
    QWidget *m_cardPanel = nullptr;
    QWidget *m_totalsPanel = nullptr;
    QList<QLabel *> m_creditPanels;
    CustomerChoice *m_customers = nullptr;
    SerialNumberPanel *m_serialPanel = nullptr;
    QTableView *m_grid = nullptr;
    BillGridModel *m_model = nullptr;
    NumberKeypad *m_keypad = nullptr;
    StockNoticeWindow *m_notice = nullptr;
    CustomerRecord m_customer;
    PaymentState m_payment;
    std::unique_ptr<ShopBankDirectory> m_banks;
    std::unique_ptr<PaymentFlow> m_paymentFlow;
    std::unique_ptr<BillPrinting> m_printing;
    HeldBillPicker m_pickHeldBill;
    BillListPicker m_pickBill;
    bool m_supervisorEdit = false;
    // The bill on screen was paid here; a cashier may not pay or print it again.
    bool m_paidOnScreen = false;
    // Paid, held or printed: the next customer may have a new bill although this one has lines.
    bool m_nextBillAllowed = false;
    // A supervisor approved bill search for a cashier (job 9).
    bool m_searchUnlocked = false;
    bool m_closing = false;
    Money m_defaultDiscountRate;
    int m_rowHeightTwips = 340;
    // Bills in the shop: counted when the screen opens, then one more for each bill it opens.
    std::optional<qint64> m_billCount;
    int m_savedDateStyle = 0;
    QString m_employeeNote;
};
