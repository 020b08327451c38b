#pragma once

#include "bill_customer.h"
#include "bill_session.h"
#include "money.h"
#include "sales_context.h"

#include <QMainWindow>
#include <QMap>

#include <functional>

class BillGridModel;
class DeviceCommands;
class NumberKeypad;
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

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *addCommand(QMenu *menu, const QString &name, const QString &caption, const QKeySequence &shortcut,
                        void (SalesScreenWindow::*slot)());
    void buildMenus();
    void buildToolbars();
    void buildHeader(QWidget *area);
    void buildGrid(QWidget *area);
    void buildTotals(QWidget *area);
    void buildCardPanel(QWidget *area);
    void buildStatusBar();
    void applyFonts();
    void readSettings();
    void applyRights();
    void checkLowBillNumbers();

    // commands
    void openNewBill();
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

    // entry
    void codeEntered();
    void handleEntry(const EntryOutcome &outcome);
    void pickFromList(const EntryOutcome &outcome);
    void lineEntered(const EntryOutcome &outcome);
    bool editLine(int serialNo, LineField field, const QString &text);
    void keypadKey(const QString &key);
    void showShortage(const std::optional<StockShortage> &shortage);
    void discountRateEntered();
    void discountAmountEntered();

    // showing
    void showBill();
    void showTotals();
    void loadShownCustomer();
    void showCredit(const CustomerCredit &credit);
    void refreshLines(int currentSerial = 0);
    void refreshCommands();
    void fail(const QString &error);
    void showRefusal(const Refusal &refusal);
    bool saveBill();
    void setDrawerMode(int mode);
    void showDrawerChecks();
    void applyRowHeight();
    void applyPriceLock();
    int currentSerial() const;
    QLineEdit *field(int index) const { return m_fields.value(index); }

    AppState &m_state;
    Prompts &m_prompts;
    DeviceCommands &m_devices;
    ApprovalRequest m_approve;
    SalesContext m_context;
    BillSession m_session;
    QMap<QString, QAction *> m_commands;
    QMap<int, QLineEdit *> m_fields;
    QToolBar *m_toolbar = nullptr;
    QToolBar *m_toolbar2 = nullptr;
    QLineEdit *m_code = nullptr;
    QLineEdit *m_qty = nullptr;
    QLineEdit *m_invNo = nullptr;
    QLineEdit *m_grand = nullptr;
    QLineEdit *m_car = nullptr;
    QLineEdit *m_customerName = nullptr;
    QDateEdit *m_saleDate = nullptr;
    QDateEdit *m_dueDate = nullptr;
    QLabel *m_dueLabel = nullptr;
    QLabel *m_gridCaption = nullptr;
    QWidget *m_cardPanel = nullptr;
    QList<QLabel *> m_creditPanels;
    QTableView *m_grid = nullptr;
    BillGridModel *m_model = nullptr;
    NumberKeypad *m_keypad = nullptr;
    StockNoticeWindow *m_notice = nullptr;
    QAction *m_deleteButton = nullptr;
    QAction *m_saveButton = nullptr;
    QAction *m_addNewButton = nullptr;
    bool m_supervisorEdit = false;
    bool m_viewingPastBill = false;
    bool m_closing = false;
    Money m_defaultDiscountRate;
    int m_rowHeightTwips = 340;
    int m_savedDateStyle = 0;
    QString m_employeeNote;
};
