/*
 * Runs the whole sales screen of a demo shop against the database engines, with scripted prompts
 * and an approval callback instead of dialogs. Most tests open the screen through OpenTill,
 * trigger its commands by SalesScreenRules::Command and type product codes into txtCode. They then
 * check the bill session, the grid model, named widgets, stored settings and SaleOrder rows.
 * Several tests read the shop database directly to confirm what was or was not written.
 */
#include "core/thai_dates.h"
#include "devices/till_devices.h"
#include "tests/till/ui/till_fixture.h"
#include "till/customer_lists.h"
#include "till/ui/bill_grid_columns.h"
#include "till/ui/sales_screen.h"
#include "widgets/scripted_prompts.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

using namespace Qt::StringLiterals;
using Command = SalesScreenRules::Command;

namespace {

// The default approval callback refuses every supervisor request.
bool noApproval(QWidget *, qint64, int, Money)
{
    return false;
}

// Cashier 2's sales screen over a demo shop, with scripted answers; made by start().
class OpenTill
{
public:
    // The fixture is built before the devices that read its settings, as the member order
    // requires. The window waits for start(), so a test can change the fixture's state first.
    explicit OpenTill(const QString &engine)
        : fixture(engine)
        , devices(fixture.state.settings(), u"true"_s)
    {
    }

    // Opens the screen after the state was set up; false with error() when it cannot open.
    bool start(SalesScreenWindow::ApprovalRequest approve = noApproval, const DisplayFont &font = {})
    {
        // An unready fixture leaves window null, so every test checks start() before touching the
        // window.
        if (!fixture.isReady())
            return false;
        SalesScreenNeeds needs = salesScreenNeedsOf(fixture.state);
        // The given display font replaces whatever the state supplied, so the font test can pass
        // its own.
        needs.displayFont = font;
        window = std::make_unique<SalesScreenWindow>(needs, prompts, devices, std::move(approve));
        return window->start();
    }
    QString error() const { return fixture.error; }

    // Tests unpack these four public members, in this order, with structured bindings as till,
    // prompts, devices and window. Reordering or adding data members breaks those bindings.
    TillFixture fixture;
    ScriptedPrompts prompts;
    TillDevices devices;
    std::unique_ptr<SalesScreenWindow> window;
};

// Types a code into txtCode and presses Return, which enters it on the open bill.
void typeCode(SalesScreenWindow &window, const QString &code)
{
    auto *box = window.findChild<QLineEdit *>(u"txtCode"_s);
    QTest::keyClicks(box, code);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

class TestSalesScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cashierSellsSavesAndFindsTheBill_data();
    void cashierSellsSavesAndFindsTheBill();
    void perPageIsAtLeastFive_data();
    void perPageIsAtLeastFive();
    void rowHeightTakesLargeAnswersOnly_data();
    void rowHeightTakesLargeAnswersOnly();
    void settingItemsTickAndStore_data();
    void settingItemsTickAndStore();
    void drawerModeItemsTickOneAtATime_data();
    void drawerModeItemsTickOneAtATime();
    void closingWithUnsavedChangesAsks_data();
    void closingWithUnsavedChangesAsks();
    void statusBarOnlyWhenCreditIsShown_data();
    void statusBarOnlyWhenCreditIsShown();
    void creditPanelsFollowTheBillsCustomer_data();
    void creditPanelsFollowTheBillsCustomer();
    void cardPanelOnlyAfterSupervisorUnlock_data();
    void cardPanelOnlyAfterSupervisorUnlock();
    void emptyBillQuestionHasThreeAnswers_data();
    void customerComesFromEveryList_data();
    void customerComesFromEveryList();
    void emptyBillQuestionHasThreeAnswers();
    void customerAndTotalsBoxesTakeTheirFonts_data();
    void customerAndTotalsBoxesTakeTheirFonts();
    void unknownCodeIsAskedUntilDecided_data();
    void unknownCodeIsAskedUntilDecided();
    void newLinesShowTheBillNumber_data() { TestDatabase::addEngineRows(); }
    void newLinesShowTheBillNumber();
};

namespace {

// Reads status-bar panels 2 to 4 in order. With C001 at AmtDebit 1500 and AmtBalance 18500 they
// show 20,000.00, 1,500.00 and 18,500.00; with no customer each shows 0.00.
QStringList creditPanels(const SalesScreenWindow &window)
{
    QStringList texts;
    for (int panel = 2; panel <= 4; ++panel)
        texts << window.findChild<QLabel *>(u"sbBarPanel%1"_s.arg(panel))->text();
    return texts;
}

} // namespace

void TestSalesScreen::cashierSellsSavesAndFindsTheBill_data()
{
    TestDatabase::addEngineRows();
}

// Sells, edits, saves and closes a bill on one window, then shows the bill again on a second
// window and compares lines, totals and stock. The inner scope destroys the first window before
// the second is built.
void TestSalesScreen::cashierSellsSavesAndFindsTheBill()
{
    QFETCH(QString, engine);
    TillFixture till(engine);
    QVERIFY2(till.isReady(), qPrintable(till.error));
    ScriptedPrompts prompts;
    TillDevices devices(till.state.settings(), u"true"_s);
    const QStringList codes = till.demoCodes();
    QCOMPARE(codes.size(), 2);
    const double stockA = till.stockOf(codes.at(0));
    const double stockB = till.stockOf(codes.at(1));
    // The scale product's stock is read too, to prove that deleting its line before saving leaves
    // its stock unchanged.
    const double stockScale = till.stockOf(u"00123"_s);

    qint64 billNumber = 0;
    Money netAmount;
    {
        SalesScreenWindow window(salesScreenNeedsOf(till.state), prompts, devices, noApproval);
        QVERIFY(window.start());
        QAction *newBill = window.command(Command::NewBill);
        QCOMPARE(newBill->text(), u"1.1 เปิดบิลใหม่ Add New"_s);
        QCOMPARE(newBill->shortcut(), QKeySequence(Qt::Key_F1));
        newBill->trigger();
        QVERIFY(window.session().isBillOpen());
        billNumber = window.session().header().refferenceId;
        QVERIFY(billNumber > 0);

        typeCode(window, codes.at(0));
        typeCode(window, codes.at(1));
        // The repeated first code adds to its existing line, so three lines remain and the first
        // has quantity 2.
        typeCode(window, codes.at(0));
        typeCode(window, u"2200123012500"_s); // 1.250 kg of product 00123
        auto *grid = window.findChild<QTableView *>(u"grdDataGrid"_s);
        QAbstractItemModel *lines = grid->model();
        QCOMPARE(lines->rowCount(), 3);
        QCOMPARE(lines->index(0, BillGridColumns::Quantity).data(Qt::EditRole).toString(), u"2"_s);
        QCOMPARE(lines->index(2, BillGridColumns::ProductCode).data().toString(), u"00123"_s);
        QCOMPARE(lines->index(2, BillGridColumns::Quantity).data(Qt::EditRole).toString(), u"1.25"_s);

        QVERIFY(lines->setData(lines->index(1, BillGridColumns::Quantity), u"3"_s));
        QCOMPARE(lines->index(1, BillGridColumns::Quantity).data(Qt::EditRole).toString(), u"3"_s);

        // Deleting takes the scale line as current and one confirmation, after which two lines
        // remain.
        grid->setCurrentIndex(lines->index(2, BillGridColumns::SerialNo));
        prompts.answerConfirm(true);
        window.command(Command::DeleteLine)->trigger();
        QCOMPARE(lines->rowCount(), 2);

        // Save also asks once. Afterwards the session is clean, so closing shows no prompt.
        prompts.answerConfirm(true);
        window.command(Command::Save)->trigger();
        QVERIFY(!window.session().isDirty());
        netAmount = window.session().header().netAmount;
        QVERIFY(netAmount > Money());
        // The grand total box groups thousands with commas, which are removed before comparing
        // with the net amount's plain text.
        QCOMPARE(window.findChild<QLineEdit *>(u"txtGrand"_s)->text().remove(u','),
                 netAmount.toString());
        prompts.clear();
        QVERIFY(window.close());
        QVERIFY(prompts.shown().isEmpty());
    }

    SalesScreenWindow again(salesScreenNeedsOf(till.state), prompts, devices, noApproval);
    QVERIFY(again.start());
    QString error;
    // The bill is read back from the database: quantities 2 and 3, the same net, and stock down by
    // exactly those quantities.
    QVERIFY2(again.session().showBill(billNumber, &error), qPrintable(error));
    const std::optional<QList<BillLine>> lines = again.session().lines().all();
    QVERIFY(lines);
    QCOMPARE(lines->size(), 2);
    QCOMPARE(lines->at(0).productCode, codes.at(0));
    QCOMPARE(lines->at(0).quantity, 2.0);
    QCOMPARE(lines->at(1).productCode, codes.at(1));
    QCOMPARE(lines->at(1).quantity, 3.0);
    QCOMPARE(again.session().header().netAmount, netAmount);
    QCOMPARE(till.stockOf(codes.at(0)), stockA - 2);
    QCOMPARE(till.stockOf(codes.at(1)), stockB - 3);
    QCOMPARE(till.stockOf(u"00123"_s), stockScale);
}

// Lines per page raises 3 to 5 and keeps 40. The menu text then ends with two spaces and the
// stored value.
void TestSalesScreen::perPageIsAtLeastFive_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("stored");
    const QString engine = TestDatabase::engines().constFirst();
    QTest::newRow("3 is raised to 5") << engine << u"3"_s << 5;
    QTest::newRow("40 is kept") << engine << u"40"_s << 40;
}

void TestSalesScreen::perPageIsAtLeastFive()
{
    QFETCH(QString, engine);
    QFETCH(QString, answer);
    QFETCH(int, stored);
    OpenTill open(engine);
    QVERIFY2(open.start(), qPrintable(open.error()));
    auto &[till, prompts, devices, window] = open;

    prompts.answerInput(answer);
    window->command(Command::LinesPerPage)->trigger();
    QCOMPARE(till.state.settings().number(SettingsStore::SettingsSection, u"PerPage"_s), stored);
    QVERIFY(window->command(Command::LinesPerPage)->text().endsWith(u"  "_s + QString::number(stored)));
}

// Each row first sets the row height to 500, then tries a second answer. 50 leaves 500, 200 gives
// 340, and a cancelled prompt changes nothing.
void TestSalesScreen::rowHeightTakesLargeAnswersOnly_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("height");
    const QString engine = TestDatabase::engines().constFirst();
    QTest::newRow("50 changes nothing") << engine << QStringList{u"500"_s, u"50"_s} << 500;
    QTest::newRow("200 becomes 340") << engine << QStringList{u"500"_s, u"200"_s} << 340;
    QTest::newRow("cancel changes nothing") << engine << QStringList{u"500"_s, QString()} << 500;
}

void TestSalesScreen::rowHeightTakesLargeAnswersOnly()
{
    QFETCH(QString, engine);
    QFETCH(QStringList, answers);
    QFETCH(int, height);
    OpenTill open(engine);
    QVERIFY2(open.start(), qPrintable(open.error()));
    auto &[till, prompts, devices, window] = open;

    for (const QString &answer : answers) {
        // A null QString is turned into nullopt, which scripts the input box being cancelled.
        prompts.answerInput(answer.isNull() ? std::nullopt : std::optional<QString>(answer));
        window->command(Command::RowHeight)->trigger();
    }
    QCOMPARE(window->rowHeightTwips(), height);
}

// Each row names a checkable command and the section, key and text it stores. The display switch
// goes to the properties section, the others to the settings section, and the stored spellings
// differ: "0", "True" and "1".
void TestSalesScreen::settingItemsTickAndStore_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<Command>("item");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    const QString engine = TestDatabase::engines().constFirst();
    const QString settings = SettingsStore::SettingsSection;
    QTest::newRow("3.8 untick printing when paid") << engine << Command::PrintWhenPaid << settings << u"PrintTime"_s
                                                   << u"0"_s;
    QTest::newRow("3.9 tick two copies") << engine << Command::PrintTwoCopies << settings << u"Bill2C"_s
                                         << u"True"_s;
    QTest::newRow("3.11 switch the display on") << engine << Command::DisplayOn << SettingsStore::PropertiesSection
                                                << u"ShowDSP"_s << u"1"_s;
    QTest::newRow("3.13 hide the toolbar") << engine << Command::ShowToolbar << settings << u"FToolbar"_s << u"0"_s;
}

// Each item turns its setting over, stores it and shows its tick from the setting; twice turns it back.
void TestSalesScreen::settingItemsTickAndStore()
{
    QFETCH(QString, engine);
    QFETCH(Command, item);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    OpenTill open(engine);
    QVERIFY2(open.start(), qPrintable(open.error()));
    auto &[till, prompts, devices, window] = open;
    QAction *action = window->command(item);
    QVERIFY(action->isCheckable());
    const bool before = action->isChecked();

    action->trigger();
    QCOMPARE(action->isChecked(), !before);
    QCOMPARE(till.state.settings().text(section, key), stored);
    // Whichever item was triggered, the toolbar's visibility must still match the screen state's
    // showToolbar flag.
    QCOMPARE(window->currentState().showToolbar, !window->findChild<QToolBar *>(u"tbToolBar"_s)->isHidden());

    action->trigger();
    QCOMPARE(action->isChecked(), before);
    // The second trigger only has to store something other than the first value, not one
    // particular text.
    QVERIFY(till.state.settings().text(section, key) != stored);
}

// The four drawer modes store OpenDrawer as 1 to 4 and tick as one exclusive choice.
void TestSalesScreen::drawerModeItemsTickOneAtATime_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<Command>("item");
    QTest::addColumn<int>("mode");
    const QString engine = TestDatabase::engines().constFirst();
    QTest::newRow("3.2 never opens") << engine << Command::DrawerMode1 << 1;
    QTest::newRow("3.3 opens on payment") << engine << Command::DrawerMode2 << 2;
    QTest::newRow("3.4 through the printer") << engine << Command::DrawerMode3 << 3;
    QTest::newRow("3.5 through the printer's form") << engine << Command::DrawerMode4 << 4;
}

void TestSalesScreen::drawerModeItemsTickOneAtATime()
{
    QFETCH(QString, engine);
    QFETCH(Command, item);
    QFETCH(int, mode);
    OpenTill open(engine);
    QVERIFY2(open.start(), qPrintable(open.error()));
    auto &[till, prompts, devices, window] = open;

    // Ticking mode 4 and then mode 1 makes every row start from mode 1. The mode-1 row then checks
    // that triggering the already ticked item keeps it ticked.
    for (Command other : {Command::DrawerMode4, Command::DrawerMode1})
        window->command(other)->trigger();
    window->command(item)->trigger();
    for (Command each : {Command::DrawerMode1, Command::DrawerMode2, Command::DrawerMode3, Command::DrawerMode4})
        QCOMPARE(window->command(each)->isChecked(), each == item);
    QCOMPARE(till.state.settings().number(SettingsStore::SettingsSection, u"OpenDrawer"_s), mode);
}

void TestSalesScreen::closingWithUnsavedChangesAsks_data()
{
    TestDatabase::addEngineRows();
}

void TestSalesScreen::closingWithUnsavedChangesAsks()
{
    QFETCH(QString, engine);
    OpenTill open(engine);
    QVERIFY2(open.start(), qPrintable(open.error()));
    auto &[till, prompts, devices, window] = open;
    window->command(Command::NewBill)->trigger();
    typeCode(*window, till.demoCodes().constFirst());
    QVERIFY(window->session().isDirty());
    const qint64 billNumber = window->session().header().refferenceId;

    prompts.clear();
    // Answering No to the save question still lets the window close, after exactly one confirm
    // prompt.
    prompts.answerConfirm(false);
    QVERIFY(window->close());
    QCOMPARE(prompts.shown().size(), 1);
    QCOMPARE(prompts.shown().constFirst().kind, ShownPrompt::Kind::Confirm);
    QCOMPARE(prompts.shown().constFirst().title, u"จัดเก็บข้อมูล"_s);
    QCOMPARE(prompts.shown().constFirst().text,
             u"ข้อมูลถูกเปลี่ยแปลง\nคุณต้องการบันทึกข้อมูล ก่อนปิดโปรแกรมหรือไม่..."_s);
    // nothing was saved on the bill, so it goes with the screen
    QCOMPARE(till.shop().scalar(u"SELECT COUNT(*) FROM SaleOrder WHERE RefferenceId = ?"_s, {billNumber})->toInt(), 0);
}

void TestSalesScreen::statusBarOnlyWhenCreditIsShown_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("showCustomerCredit");
    QTest::addColumn<bool>("shown");
    const QString engine = TestDatabase::engines().constFirst();
    QTest::newRow("credit shown") << engine << 1 << true;
    QTest::newRow("credit not shown") << engine << 0 << false;
}

void TestSalesScreen::statusBarOnlyWhenCreditIsShown()
{
    QFETCH(QString, engine);
    QFETCH(int, showCustomerCredit);
    QFETCH(bool, shown);
    OpenTill open(engine);
    // The config is set before start(), which builds the window from the fixture's state.
    open.fixture.state.config.showCustomerCredit = showCustomerCredit;
    QVERIFY2(open.start(), qPrintable(open.error()));
    auto &[till, prompts, devices, window] = open;

    QCOMPARE(window->findChild<QStatusBar *>(u"sbBar"_s)->isHidden(), !shown);
    QCOMPARE(creditPanels(*window), (QStringList{u"0.00"_s, u"0.00"_s, u"0.00"_s}));
}

void TestSalesScreen::creditPanelsFollowTheBillsCustomer_data()
{
    TestDatabase::addEngineRows();
}

// Gives C001 a debit of 1500 and a balance of 18500, attaches it to a fresh bill from the panel
// and checks the credit panels. Once a line is on the bill, changing the customer is refused with
// one prompt. Saving and leaving, then opening a new bill, returns to the default code 000 with
// zeroed panels.
void TestSalesScreen::creditPanelsFollowTheBillsCustomer()
{
    QFETCH(QString, engine);
    OpenTill open(engine);
    open.fixture.state.config.showCustomerCredit = 1;
    QVERIFY2(open.start(), qPrintable(open.error()));
    auto &[till, prompts, devices, window] = open;
    QVERIFY(till.shop().exec(u"UPDATE Customers SET AmtDebit = ?, AmtBalance = ? WHERE CustomerId = ?"_s,
                             {u"1500"_s, u"18500"_s, u"C001"_s}));
    window->command(Command::NewBill)->trigger();
    QString error;
    const std::optional<CustomerRecord> customer = CustomerLists::find(till.shop(), u"C001"_s, &error);
    QVERIFY2(customer, qPrintable(error));

    QVERIFY(window->attachCustomer(*customer, BillCustomer::ChosenFrom::Panel));
    QCOMPARE(creditPanels(*window), (QStringList{u"20,000.00"_s, u"1,500.00"_s, u"18,500.00"_s}));
    QCOMPARE(window->findChild<QLineEdit *>(u"txtFields1"_s)->text(), u"C001"_s);

    typeCode(*window, till.demoCodes().constFirst());
    prompts.clear();
    QVERIFY(!window->attachCustomer(*customer, BillCustomer::ChosenFrom::Panel));
    QCOMPARE(prompts.shown().size(), 1);
    QCOMPARE(prompts.shown().constFirst().title, u"ห้ามเปลี่ยนลูกค้า / สมาชิก"_s);

    prompts.answerConfirm(true);
    window->command(Command::SaveAndLeave)->trigger();
    window->command(Command::NewBill)->trigger();
    // The stored customer id is trimmed before comparing, so padding around 000 does not matter.
    QCOMPARE(window->session().header().customerId.trimmed(), u"000"_s);
    QCOMPARE(creditPanels(*window), (QStringList{u"0.00"_s, u"0.00"_s, u"0.00"_s}));
}

// Supervisor unlock asks the approval callback once, with job 7. The hidden card panel PicCredit
// appears only when the request is granted.
void TestSalesScreen::cardPanelOnlyAfterSupervisorUnlock_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("granted");
    const QString engine = TestDatabase::engines().constFirst();
    QTest::newRow("supervisor approves") << engine << true;
    QTest::newRow("approval refused") << engine << false;
}

void TestSalesScreen::cardPanelOnlyAfterSupervisorUnlock()
{
    QFETCH(QString, engine);
    QFETCH(bool, granted);
    QList<int> jobs;
    // Records each job number asked for and answers with the row's granted flag.
    const auto approve = [&jobs, granted](QWidget *, qint64, int job, Money) {
        jobs << job;
        return granted;
    };
    OpenTill open(engine);
    QVERIFY2(open.start(approve), qPrintable(open.error()));
    auto &[till, prompts, devices, window] = open;
    window->command(Command::NewBill)->trigger();
    auto *cardPanel = window->findChild<QWidget *>(u"PicCredit"_s);
    QVERIFY(cardPanel->isHidden());

    window->command(Command::SupervisorUnlock)->trigger();
    QCOMPARE(jobs, QList<int>{7});
    QCOMPARE(cardPanel->isHidden(), !granted);
    if (!granted)
        return;
    // A card number typed into txtFields13 goes straight into the header's spare1.
    QTest::keyClicks(window->findChild<QLineEdit *>(u"txtFields13"_s), u"4111222233334444"_s);
    QCOMPARE(window->session().header().spare1, u"4111222233334444"_s);
    prompts.answerAsk(Prompts::Answer::No); // the unlocked bill is still empty
    // Opening a new bill hides the card panel again.
    window->command(Command::NewBill)->trigger();
    QVERIFY(cardPanel->isHidden());
}

// A 20-point bold display font reaches only the buyer name and customer code boxes, which show its
// family in bold at 16 points. The six totals boxes stay at 14 points in another family and are
// not bold.
void TestSalesScreen::customerAndTotalsBoxesTakeTheirFonts_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("programFont");
    QTest::newRow("buyer name") << u"txtCustomer0"_s << 16 << true;
    QTest::newRow("customer code") << u"txtFields1"_s << 16 << true;
    for (int index : {2, 3, 4, 6, 8, 9})
        QTest::addRow("totals box %d", index) << u"txtFields%1"_s.arg(index) << 14 << false;
}

void TestSalesScreen::customerAndTotalsBoxesTakeTheirFonts()
{
    QFETCH(QString, box);
    QFETCH(int, pointSize);
    QFETCH(bool, programFont);
    OpenTill open(TestDatabase::engines().constFirst());
    QVERIFY2(open.start(noApproval, DisplayFont{u"Loma"_s, 20, true}), qPrintable(open.error()));
    auto &[till, prompts, devices, window] = open;

    const QFont font = window->findChild<QLineEdit *>(box)->font();
    QCOMPARE(font.pointSize(), pointSize);
    QCOMPARE(font.family() == u"Loma"_s, programFont);
    QCOMPARE(font.bold(), programFont);
}

// With an empty bill already open, New Bill asks once. Yes keeps selling on it, No opens the next
// number and Cancel changes nothing. billsAfter counts the empty bill plus any new one, and
// numberStep is how far the open bill number moves.
void TestSalesScreen::emptyBillQuestionHasThreeAnswers_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<Prompts::Answer>("answer");
    QTest::addColumn<int>("billsAfter");
    QTest::addColumn<int>("numberStep");
    const QString engine = TestDatabase::engines().constFirst();
    QTest::newRow("Yes sells on the empty bill") << engine << Prompts::Answer::Yes << 1 << 0;
    QTest::newRow("No opens a new bill") << engine << Prompts::Answer::No << 2 << 1;
    QTest::newRow("Cancel opens nothing") << engine << Prompts::Answer::Cancel << 1 << 0;
}

void TestSalesScreen::emptyBillQuestionHasThreeAnswers()
{
    QFETCH(QString, engine);
    QFETCH(Prompts::Answer, answer);
    QFETCH(int, billsAfter);
    QFETCH(int, numberStep);
    OpenTill open(engine);
    QVERIFY2(open.start(), qPrintable(open.error()));
    auto &[till, prompts, devices, window] = open;
    window->command(Command::NewBill)->trigger();
    const qint64 empty = window->session().header().refferenceId;
    // Counts every SaleOrder row, with the empty bill already among them; hence the check adds 1.
    // For No, (N + 1) - N + 1 = 2.
    const auto billCount = [&till] { return till.shop().scalar(u"SELECT COUNT(*) FROM SaleOrder"_s)->toInt(); };
    const int before = billCount();

    prompts.clear();
    prompts.answerAsk(answer);
    window->command(Command::NewBill)->trigger();
    QCOMPARE(prompts.shown().size(), 1);
    QCOMPARE(prompts.shown().constFirst().kind, ShownPrompt::Kind::Ask);
    QCOMPARE(prompts.shown().constFirst().title, u"มีบิลเปล่า..ถูกเปิดทิ้งไว้"_s);
    QCOMPARE(billCount() - before + 1, billsAfter);
    QCOMPARE(window->session().header().refferenceId, empty + numberStep);
    QVERIFY(window->session().isBillOpen());
    // The invoice number box ends with "[of N]", where N is the bill count after the answer.
    QVERIFY(window->findChild<QLineEdit *>(u"txtInvNo"_s)->text().endsWith(u"[of %1]"_s.arg(billCount())));
}

// Every way of choosing a customer must open the list once and take C003: the Member command, part
// of a code, a name, or "." or "/" plus a name in the buyer box. With a line already on the bill,
// the choice is refused before any list opens, leaving the default 000.
void TestSalesScreen::customerComesFromEveryList_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("inBuyerBox");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("withLine");
    QTest::addColumn<QString>("customer");
    const QString engine = TestDatabase::engines().constFirst();
    const Command fromAll = Command::ChooseFromCustomers;
    QTest::newRow("toolbar Member") << engine << fromAll << false << QString() << false << u"C003"_s;
    QTest::newRow("1.7 part of a code")
        << engine << Command::CustomerByCode << false << u"00"_s << false << u"C003"_s;
    QTest::newRow("1.8 a name") << engine << Command::CustomerByName << false << u"ทองดี"_s << false << u"C003"_s;
    QTest::newRow("buyer name '.'") << engine << fromAll << true << u"."_s << false << u"C003"_s;
    QTest::newRow("buyer name '/' and a name") << engine << fromAll << true << u"/ทองดี"_s << false << u"C003"_s;
    QTest::newRow("refused with a line on the bill") << engine << fromAll << false << QString() << true << u"000"_s;
}

// C003 is "บริษัท ทองดี ก่อสร้าง จำกัด" with a payment term of "45 วัน".
void TestSalesScreen::customerComesFromEveryList()
{
    QFETCH(QString, engine);
    QFETCH(Command, command);
    QFETCH(bool, inBuyerBox);
    QFETCH(QString, typed);
    QFETCH(bool, withLine);
    QFETCH(QString, customer);
    OpenTill open(engine);
    QVERIFY2(open.start(), qPrintable(open.error()));
    auto &[till, prompts, devices, window] = open;
    int lists = 0;
    // The picker stands in for the customer list: it counts its calls and always picks C003.
    window->setCustomerPicker([&lists](const CustomerListQuery &) {
        ++lists;
        return u"C003"_s;
    });
    window->command(Command::NewBill)->trigger();
    if (withLine)
        typeCode(*window, till.demoCodes().constFirst());
    prompts.clear();

    auto *buyer = window->findChild<QLineEdit *>(u"txtCustomer0"_s);
    // The buyer box gets the typed text and a Return, while the commands get it as the scripted
    // input answer.
    if (inBuyerBox) {
        buyer->setText(typed);
        QTest::keyClick(buyer, Qt::Key_Return);
    } else {
        prompts.answerInput(typed);
        window->command(command)->trigger();
    }
    QCOMPARE(window->session().header().customerId, customer);
    QCOMPARE(lists, withLine ? 0 : 1);
    if (withLine) {
        QCOMPARE(prompts.shown().constLast().title, u"ห้ามเปลี่ยนลูกค้า / สมาชิก"_s);
        return;
    }
    // After the choice, the buyer box shows the name, txtCustomer1 shows the first 15 characters
    // of the address, and the due date is the working date plus the 45-day term.
    QCOMPARE(buyer->text(), u"บริษัท ทองดี ก่อสร้าง จำกัด"_s);
    QCOMPARE(window->findChild<QLineEdit *>(u"txtCustomer1"_s)->text(), u"88 ถนนรังสิต-นครนายก"_s.left(15));
    QCOMPARE(window->session().header().dueDate,
             ThaiDates::dateKey(till.state.workingDate().addDays(45)));
}

// An unknown code asks "No Product Found" until the answer is Yes or No. Yes adds the line, No
// drops it, and each Cancel asks again, so the prompt count equals the number of scripted answers.
void TestSalesScreen::unknownCodeIsAskedUntilDecided_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QList<Prompts::Answer>>("answers");
    QTest::addColumn<int>("lines");
    using Answer = Prompts::Answer;
    const QString engine = TestDatabase::engines().constFirst();
    QTest::newRow("Yes puts it on the bill") << engine << QList<Answer>{Answer::Yes} << 1;
    QTest::newRow("No drops it") << engine << QList<Answer>{Answer::No} << 0;
    QTest::newRow("Cancel asks again until Yes") << engine << QList<Answer>{Answer::Cancel, Answer::Cancel, Answer::Yes}
                                                 << 1;
    QTest::newRow("Cancel asks again until No") << engine << QList<Answer>{Answer::Cancel, Answer::No} << 0;
}

void TestSalesScreen::unknownCodeIsAskedUntilDecided()
{
    QFETCH(QString, engine);
    QFETCH(QList<Prompts::Answer>, answers);
    QFETCH(int, lines);
    OpenTill open(engine);
    QVERIFY2(open.start(), qPrintable(open.error()));
    auto &[till, prompts, devices, window] = open;
    window->command(Command::NewBill)->trigger();

    prompts.clear();
    // The answers are queued before typing because the question comes while the code is being
    // entered.
    for (Prompts::Answer answer : answers)
        prompts.answerAsk(answer);
    typeCode(*window, u"NO-SUCH-CODE"_s);
    QCOMPARE(prompts.shown().size(), answers.size());
    for (const ShownPrompt &shown : prompts.shown()) {
        QCOMPARE(shown.kind, ShownPrompt::Kind::Ask);
        QCOMPARE(shown.icon, Prompts::Icon::Warning);
        QCOMPARE(shown.title, u"No Product Found"_s);
    }
    QCOMPARE(window->findChild<QTableView *>(u"grdDataGrid"_s)->model()->rowCount(), lines);
}

// A known product's line and an unknown code accepted with Yes both carry the open bill's number
// in the RefferenceId column.
void TestSalesScreen::newLinesShowTheBillNumber()
{
    QFETCH(QString, engine);
    OpenTill open(engine);
    QVERIFY2(open.start(), qPrintable(open.error()));
    auto &[till, prompts, devices, window] = open;
    window->command(Command::NewBill)->trigger();
    const qint64 billNumber = window->session().header().refferenceId;

    typeCode(*window, till.demoCodes().constFirst());
    prompts.answerAsk(Prompts::Answer::Yes);
    typeCode(*window, u"NO-SUCH-CODE"_s);
    const QAbstractItemModel *lines = window->findChild<QTableView *>(u"grdDataGrid"_s)->model();
    QCOMPARE(lines->rowCount(), 2);
    for (int row = 0; row < lines->rowCount(); ++row)
        QCOMPARE(lines->index(row, BillGridColumns::RefferenceId).data().toString(), QString::number(billNumber));
}

QTEST_MAIN(TestSalesScreen)
#include "tst_sales_screen.moc"
