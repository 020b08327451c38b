/*
 * Drives CustomerRegisterWindow end to end on a TillFixture, on every engine or on sqlite alone.
 * The Register helper builds the window from the fixture's AppState through setupOf, installs
 * placePicker and starts it. Tests queue answers in ScriptedPrompts before the command that asks
 * for them, run commands by Command or click form buttons, then read the form boxes and the shop
 * database. List pickers and report runners are replaced by lambdas that record what they are
 * given and answer fixed values, so no dialog or printer is shown. The first test reaches the
 * register from a SalesScreenWindow through its customer-register opener.
 */
#include "core/money.h"
#include "core/thai_dates.h"
#include "customers/ui/customer_register_form.h"
#include "customers/ui/customer_register_window.h"
#include "data/database.h"
#include "devices/till_devices.h"
#include "tests/till/ui/dialog_controls.h"
#include "tests/till/ui/till_fixture.h"
#include "till/ui/cash_box.h"
#include "till/ui/sales_screen.h"
#include "widgets/scripted_prompts.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using Command = CustomerRegisterRules::Command;
using Form = CustomerRegisterForm;

namespace {

const QString NewMember = u"M900"_s;
const QString NewMemberName = u"ร้านลุงมีค้าส่ง"_s;
// Answered where the window asks for a password before a credit command; the password test shows
// another employee's password, 3333, refused.
const QString CashierPassword = u"2222"_s;
// Pathum Thani and its district Khlong Luang.
const QString PathumThani = u"13"_s;
// Its first two digits are PathumThani's code, which is why the district filter lists province 13
// for a customer in this district.
const QString KhlongLuang = u"1302"_s;
const QString FishSauce = u"TH1"_s;

Money baht(double amount)
{
    return Money::fromDouble(amount);
}

// Approval callback for the till that always declines.
bool noApproval(QWidget *, qint64, int, Money)
{
    return false;
}

// The province and district lists answer with Pathum Thani and Khlong Luang.
PickedValues placePicker(const QString &, const QVariantList &, const TableSearchRequest &request)
{
    PickedValues picked;
    // A province search answers in provinceCode, a district search answers in text, and any other
    // mode gets empty PickedValues.
    if (request.mode == ProvinceSearch)
        picked.provinceCode = PathumThani;
    else if (request.mode == DistrictSearch)
        picked.text = KhlongLuang;
    return picked;
}

// What the window works with, from the state the shell keeps.
CustomerRegisterSetup setupOf(AppState &state)
{
    // workDb is passed as a raw pointer; the AppState keeps owning it.
    return {*state.shopDb, state.workDb.get(), state.employee, state.settings(), state.appPath,
            state.config.dateStyle, state.workingDate()};
}

// A register window over the fixture's shop, opened; in pick mode for a bill of billCustomerId.
struct Register
{
    // An empty billCustomerId opens the window normally; a value opens it in pick mode for that
    // bill's customer.
    Register(TillFixture &fixture, ScriptedPrompts &prompts, std::optional<QString> billCustomerId = std::nullopt)
        : window(setupOf(fixture.state), prompts, std::move(billCustomerId))
    {
        window.setListPicker(placePicker);
        // start() runs last, after the picker is set, and its result is kept so each test can stop
        // when the window failed to open.
        started = window.start();
    }

    QString text(int box) const { return window.form().text(box); }
    // Selects the box's text first so the typed text replaces it, then sends each character as a
    // key click so the box's own key handling runs as for a user.
    void type(int box, const QString &text)
    {
        QLineEdit *line = window.form().box(box);
        line->selectAll();
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }

    CustomerRegisterWindow window;
    bool started = false;
};

// Returns AmtDebit and AmtBalance; a failed query or a missing customer gives nullopt, which no
// expected pair equals.
std::optional<std::pair<Money, Money>> creditOf(Database &shop, const QString &customerId)
{
    auto row = shop.query(u"SELECT AmtDebit, AmtBalance FROM Customers WHERE CustomerId = ?"_s, {customerId});
    if (!row || !row->next())
        return std::nullopt;
    return std::pair{Money::fromVariant(row->value(0)), Money::fromVariant(row->value(1))};
}

int customerCount(Database &shop)
{
    // A failed count reads as 0.
    return shop.scalar(u"SELECT COUNT(*) FROM Customers"_s).value_or(QVariant()).toInt();
}

} // namespace

class TestCustomerRegisterWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void memberAddedAtTheTillBuysOnCreditAndIsSettled_data() { TestDatabase::addEngineRows(); }
    void memberAddedAtTheTillBuysOnCreditAndIsSettled();
    void addingHandsBackOnlyANewCustomer_data();
    void addingHandsBackOnlyANewCustomer();
    void findsMoveToTheCustomer_data();
    void findsMoveToTheCustomer();
    void districtFilterNeedsTheRowsDistrict_data();
    void districtFilterNeedsTheRowsDistrict();
    void deleteNeedsTwoRowsInView_data();
    void deleteNeedsTwoRowsInView();
    void enterWalksTheBoxesWithTheNumberRules_data();
    void enterWalksTheBoxesWithTheNumberRules();
    void savingKeepsACreditSaleMadeMeanwhile_data();
    void savingKeepsACreditSaleMadeMeanwhile();
    void idChangeAsksOnlyForAFreeId_data();
    void idChangeAsksOnlyForAFreeId();
    void creditCommandNeedsTheCashiersPassword_data();
    void creditCommandNeedsTheCashiersPassword();
    void creditResetIsForAdministrators_data();
    void creditResetIsForAdministrators();
    void purchaseHistoryLivesUntilTheNextMove_data();
    void purchaseHistoryLivesUntilTheNextMove();
    void customerListPrintsTheChosenGroup_data();
    void customerListPrintsTheChosenGroup();
    void customerListPreviewsAnIdRange_data() { TestDatabase::addEngineRows(); }
    void customerListPreviewsAnIdRange();
    void customerListTemplateIsCopiedIntoTheProgramFolder();
};

// A cashier adds a member through 1.6 with an address from the lists, sells to them on credit,
// and the owner settles the bill in the register: the member's credit is whole again.
void TestCustomerRegisterWindow::memberAddedAtTheTillBuysOnCreditAndIsSettled()
{
    QFETCH(QString, engine);
    TillFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error));
    // One bottle sells at 53.5, so the two scanned later make a 107 credit sale.
    QVERIFY(fixture.shop().exec(u"INSERT INTO Products (ProductCode, ProductName, Units, UnitCost, UnitPrice, "
                                "StockQuantity, CategoryId, Control, VatStatus) "
                                "VALUES (?, 'น้ำปลา', 'ขวด', 40, 53.5, 100, 1, 1, 2)"_s,
                                {FishSauce}));
    ScriptedPrompts prompts;
    TillDevices devices(fixture.state.settings(), u"true"_s);
    SalesScreenWindow till(salesScreenNeedsOf(fixture.state), prompts, devices, noApproval);
    // The till's report runner reports success without printing anything.
    till.setReportRunner([](const QString &, PrintRun::Target, const QString &, QString *) { return true; });
    int registerOpened = 0;
    // The opener plays the cashier in the register: it adds NewMember, types the name and a 5000
    // credit line, picks province and district through placePicker, saves, closes and hands back
    // addedCustomer to the till.
    till.setCustomerRegisterOpener([&](QWidget *, const QString &billCustomerId) {
        ++registerOpened;
        std::optional<QString> added;
        // The checks run inside an immediately called lambda returning void, because QVERIFY and
        // QCOMPARE return from their function on failure while the opener must return an optional.
        [&] {
            Register customers(fixture, prompts, billCustomerId);
            QVERIFY(customers.started);
            // Queued before AddNew because AddNew asks for the new id.
            prompts.answerInput(NewMember);
            customers.window.run(Command::AddNew);
            QVERIFY(customers.window.currentState().editing);
            customers.type(Form::NameBox, NewMemberName);
            customers.type(Form::CreditLineBox, u"5000"_s);
            // Enter in the credit-line box applies the typed line, as the Enter test shows with
            // the remaining credit.
            QTest::keyClick(customers.window.form().box(Form::CreditLineBox), Qt::Key_Return);
            customers.window.run(Command::ChooseProvince);
            customers.window.run(Command::ChooseDistrict);
            QCOMPARE(customers.text(Form::ProvinceNameBox), u"จังหวัดปทุมธานี"_s);
            QCOMPARE(customers.text(Form::DistrictNameBox), u"อำเภอคลองหลวง"_s);
            // Picking the district also filled the postal code.
            QCOMPARE(customers.text(Form::PostalCodeBox), u"12120"_s);
            customers.window.run(Command::Save);
            customers.window.close();
            added = customers.window.addedCustomer();
        }();
        return added;
    });
    QVERIFY(till.start());
    till.command(SalesScreenRules::Command::NewBill)->trigger();
    QVERIFY(till.command(SalesScreenRules::Command::NewCustomer)->isEnabled());
    till.command(SalesScreenRules::Command::NewCustomer)->trigger();
    QCOMPARE(registerOpened, 1);
    // The bill header took the id handed back by the register.
    QCOMPARE(till.session().header().customerId, NewMember);
    auto saved = fixture.shop().query(
        u"SELECT CustomerName, DistrictCode, ProvinceName, AmtCredit FROM Customers WHERE CustomerId = ?"_s,
        {NewMember});
    QVERIFY(saved && saved->next());
    QCOMPARE(saved->value(0).toString(), NewMemberName);
    QCOMPARE(saved->value(1).toString(), KhlongLuang);
    QCOMPARE(Money::fromVariant(saved->value(3)), baht(5000));

    auto *code = till.findChild<QLineEdit *>(u"txtCode"_s);
    for (int bottle = 0; bottle < 2; ++bottle) {
        QTest::keyClicks(code, FishSauce);
        QTest::keyClick(code, Qt::Key_Return);
    }
    // The bill id is kept to check its status after the settlement.
    const qint64 bill = till.session().header().refferenceId;
    // a cashier may not add another customer to a bill with lines
    prompts.clear();
    till.command(SalesScreenRules::Command::NewCustomer)->trigger();
    // The refusal is the only prompt, and the register is not opened a second time.
    QCOMPARE(prompts.shown().size(), 1);
    QCOMPARE(prompts.shown().constFirst().title, u"ห้ามเปลี่ยนลูกค้า / สมาชิก"_s);
    QCOMPARE(registerOpened, 1);
    // The payment dialog is confirmed by clicking its cmdOK button.
    till.setDialogRunner([](QDialog &dialog) {
        DialogControls::click(dialog, u"cmdOK"_s);
        return dialog.result() == QDialog::Accepted;
    });
    till.command(SalesScreenRules::Command::PayCash)->trigger();
    // Debit 107 is two bottles at 53.5, and the balance is 5000 minus 107, giving 4893.
    QCOMPARE(creditOf(fixture.shop(), NewMember), (std::pair{baht(107), baht(4893)}));

    // The owner's window opens without a bill, so it is not in pick mode.
    Register owner(fixture, prompts);
    QVERIFY(owner.window.moveTo(NewMember));
    owner.window.run(Command::SettleOne);
    // SettleOne first shows the date frame; the work happens only when its OK is clicked.
    QVERIFY(owner.window.form().dateFrame->isVisibleTo(&owner.window));
    prompts.answerInput(CashierPassword);
    prompts.answerConfirm(true);
    // The password and confirmation are queued before the shown-prompt record is cleared, and the
    // settled credit below shows they were still answered, so only the done message is recorded.
    prompts.clear();
    owner.window.form().dateOk->click();
    QCOMPARE(prompts.messageTexts(), QStringList{u"ประมวลผลเสร็จแล้ว"_s});
    QCOMPARE(creditOf(fixture.shop(), NewMember), (std::pair{baht(0), baht(5000)}));
    // Settling set the bill's status to 2.
    QCOMPARE(fixture.shop().scalar(u"SELECT Status FROM SaleOrder WHERE RefferenceId = ?"_s, {bill})->toInt(), 2);
    // Moving to the member again reloads the boxes from the database.
    QVERIFY(owner.window.moveTo(NewMember));
    QCOMPARE(owner.text(Form::CreditLeftBox), u"5000.00"_s);
    QCOMPARE(owner.text(Form::CreditUsedBox), u"0.00"_s);
}

void TestCustomerRegisterWindow::addingHandsBackOnlyANewCustomer_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<std::optional<QString>>("handedBack");
    QTest::addColumn<QString>("current");
    const std::optional<QString> none;
    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s, new id", qPrintable(engine))
            << engine << u" N1 "_s << QString() << std::optional(u"N1"_s) << u"N1"_s;
        QTest::addRow("%s, id of one character", qPrintable(engine))
            << engine << u"7"_s << QString() << std::optional(u"7"_s) << u"7"_s;
        QTest::addRow("%s, id taken", qPrintable(engine))
            << engine << u"C001"_s << u"รหัสลูกค้าซ้ำ"_s << none << u"000"_s;
        QTest::addRow("%s, nothing typed", qPrintable(engine)) << engine << u"  "_s << QString() << none << u"000"_s;
    }
}

// In pick mode the register opens at the bill's customer and hands back only a customer added.
void TestCustomerRegisterWindow::addingHandsBackOnlyANewCustomer()
{
    QFETCH(QString, engine);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(std::optional<QString>, handedBack);
    QFETCH(QString, current);
    TillFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error));
    ScriptedPrompts prompts;
    // Opened in pick mode for the walk-in 000, so the window starts on that row.
    Register customers(fixture, prompts, u"000"_s);
    QVERIFY(customers.started);
    QCOMPARE(customers.window.currentCustomerId(), u"000"_s);
    const int before = customerCount(fixture.shop());

    prompts.answerInput(typed);
    customers.window.run(Command::AddNew);
    QCOMPARE(customers.window.addedCustomer(), handedBack);
    QCOMPARE(customers.window.currentCustomerId(), current);
    QCOMPARE(customerCount(fixture.shop()), before + (handedBack ? 1 : 0));
    // The first shown prompt is the id question; anything after it is a message.
    const QList<ShownPrompt> messages = prompts.shown().mid(1);
    QCOMPARE(messages.isEmpty(), refusal.isEmpty());
    if (!refusal.isEmpty())
        QCOMPARE(messages.constFirst().title, refusal);
    if (handedBack)
        QCOMPARE(customers.text(Form::NameBox), u"ป้อนชื่อลูกค้าใหม่ตรงนี้"_s);
}

void TestCustomerRegisterWindow::findsMoveToTheCustomer_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("current");
    QTest::newRow("search picks from the rows") << int(Command::Search) << QString() << u"C003"_s << u"C003"_s;
    // The typed number is padded; the picker answers C002 and the window moves there.
    QTest::newRow("telephone lists and picks") << int(Command::FindByPhone) << u" 0898 "_s << u"C002"_s << u"C002"_s;
    // Two digits are refused before any list is shown, so the window stays on 000 although the
    // picker would answer C002.
    QTest::newRow("telephone of two digits") << int(Command::FindByPhone) << u"08"_s << u"C002"_s << u"000"_s;
    // A name find does not use the picker, which answers nothing here, yet reaches C002 by itself.
    QTest::newRow("name") << int(Command::FindByName) << u"สมศรี"_s << QString() << u"C002"_s;
    QTest::newRow("name of one letter") << int(Command::FindByName) << u"ส"_s << QString() << u"000"_s;
}

// Each find moves to the customer found, or stays where it was; the bill's customer is never
// handed back by a find.
void TestCustomerRegisterWindow::findsMoveToTheCustomer()
{
    QFETCH(int, command);
    QFETCH(QString, typed);
    QFETCH(QString, picked);
    QFETCH(QString, current);
    TillFixture fixture(u"sqlite"_s);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error));
    ScriptedPrompts prompts;
    // Pick mode for C010 lets the last check show that a find never hands back a customer.
    Register customers(fixture, prompts, u"C010"_s);
    QVERIFY(customers.started);
    QList<TableSearchRequest> requests;
    customers.window.setListPicker([&](const QString &, const QVariantList &, const TableSearchRequest &request) {
        requests << request;
        PickedValues values;
        values.customerId = picked;
        return values;
    });
    // Starting from 000 makes a find that stays put visible.
    QVERIFY(customers.window.moveTo(u"000"_s));
    prompts.answerInput(typed);
    customers.window.run(Command(command));
    QCOMPARE(customers.window.currentCustomerId(), current);
    // Every list request was a customer search; for name finds there are none and the loop checks
    // nothing.
    for (const TableSearchRequest &request : requests)
        QCOMPARE(request.mode, int(CustomerSearch));
    QCOMPARE(customers.window.addedCustomer(), std::nullopt);
}

void TestCustomerRegisterWindow::districtFilterNeedsTheRowsDistrict_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("messages");
    for (const QString &engine : TestDatabase::engines()) {
        // C001 and C002 share district 1302, so filtering from C001 leaves two rows; C004 has no
        // district, so the filter is refused with one message and all 13 rows stay.
        QTest::addRow("%s, a customer with a district", qPrintable(engine)) << engine << u"C001"_s << 2 << 0;
        QTest::addRow("%s, a customer without one", qPrintable(engine)) << engine << u"C004"_s << 13 << 1;
    }
}

// The district list is the province of the current customer's district; the filter keeps the
// customers of the district picked there.
void TestCustomerRegisterWindow::districtFilterNeedsTheRowsDistrict()
{
    QFETCH(QString, engine);
    QFETCH(QString, from);
    QFETCH(int, rows);
    QFETCH(int, messages);
    TillFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error));
    // Only C001, C002 and C003 get districts; every other customer gets an empty code.
    QVERIFY(fixture.shop().exec(u"UPDATE Customers SET DistrictCode = CASE CustomerId WHEN 'C001' THEN '1302' "
                                "WHEN 'C002' THEN '1302' WHEN 'C003' THEN '1301' ELSE '' END"_s));
    ScriptedPrompts prompts;
    Register customers(fixture, prompts);
    QVERIFY(customers.started);
    QVariantList listed;
    customers.window.setListPicker([&](const QString &, const QVariantList &values, const TableSearchRequest &) {
        listed = values;
        PickedValues picked;
        picked.text = KhlongLuang;
        return picked;
    });
    QVERIFY(customers.window.moveTo(from));
    customers.window.run(Command::FilterByDistrict);
    QCOMPARE(customers.window.rowCount(), rows);
    QCOMPARE(prompts.messageTexts().size(), messages);
    QCOMPARE(customers.window.action(Command::FilterByDistrict)->isChecked(), messages == 0);
    // The list was given the province part of the current customer's district, 13 from 1302, and
    // no list was shown at all when the filter was refused.
    QCOMPARE(listed, messages == 0 ? QVariantList{PathumThani} : QVariantList());
}

void TestCustomerRegisterWindow::deleteNeedsTwoRowsInView_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("membersOfGroup");
    QTest::addColumn<bool>("deleted");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s, one row in view", qPrintable(engine)) << engine << 1 << false;
        QTest::addRow("%s, two rows in view", qPrintable(engine)) << engine << 2 << true;
    }
}

void TestCustomerRegisterWindow::deleteNeedsTwoRowsInView()
{
    QFETCH(QString, engine);
    QFETCH(int, membersOfGroup);
    QFETCH(bool, deleted);
    TillFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error));
    // Puts the first membersOfGroup customers other than the walk-in 000 into group 7.
    QVERIFY(fixture.shop().exec(u"UPDATE Customers SET GroupId = '7' WHERE CustomerId IN (SELECT CustomerId FROM "
                                "Customers WHERE CustomerId <> '000' ORDER BY CustomerId LIMIT ?)"_s,
                                {membersOfGroup}));
    ScriptedPrompts prompts;
    Register customers(fixture, prompts);
    QVERIFY(customers.started);
    // The group id is queued before FilterByGroup, which asks for it.
    prompts.answerInput(u"7"_s);
    customers.window.run(Command::FilterByGroup);
    QCOMPARE(customers.window.rowCount(), membersOfGroup);
    QVERIFY(customers.window.action(Command::FilterByGroup)->isChecked());
    QVERIFY(!customers.window.action(Command::ShowAll)->isChecked());
    // Delete is enabled only with two rows in view, as in the rules tests.
    QCOMPARE(customers.window.action(Command::Delete)->isEnabled(), deleted);
    const QString id = customers.window.currentCustomerId();
    prompts.clear();
    prompts.answerConfirm(true);
    customers.window.run(Command::Delete);
    // With one row in view no confirmation is even shown, and the row stays.
    QCOMPARE(prompts.shown().size(), deleted ? 1 : 0);
    QCOMPARE(fixture.shop().scalar(u"SELECT COUNT(*) FROM Customers WHERE CustomerId = ?"_s, {id})->toInt(),
             deleted ? 0 : 1);
    QCOMPARE(customers.window.rowCount(), membersOfGroup - (deleted ? 1 : 0));
}

void TestCustomerRegisterWindow::enterWalksTheBoxesWithTheNumberRules_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("nextBox");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("creditLeft");

    const int enter = Qt::Key_Return;
    // Box numbers are form box indices; each row types into one box, presses a key and expects
    // focus in nextBox, the box text and the remaining credit.
    QTest::newRow("name to branch") << 1 << u"ก"_s << enter << 22 << u"ก"_s << u"1500.00"_s;
    QTest::newRow("postal code to taxpayer id") << 8 << u"12120"_s << enter << 18 << u"12120"_s << u"1500.00"_s;
    // Enter in box 16 goes back to box 1.
    QTest::newRow("discount rate back to the name") << 16 << u"5"_s << enter << 1 << u"5"_s << u"1500.00"_s;
    // Letters in the group box become "0" when Enter is pressed.
    QTest::newRow("group of letters becomes 0") << 10 << u"ab"_s << enter << 21 << u"0"_s << u"1500.00"_s;
    // C001 has a debit of 500, so a 3,000 line leaves 2500.00; the box keeps the typed "3,000".
    QTest::newRow("credit line sets the remaining credit")
        << 12 << u"3,000"_s << enter << 13 << u"3,000"_s << u"2500.00"_s;
    // A line of letters becomes 0, leaving 0 minus 500, which is -500.00.
    QTest::newRow("credit line of letters becomes 0") << 12 << u"x"_s << enter << 13 << u"0"_s << u"-500.00"_s;
    QTest::newRow("up from the contact") << 2 << u"ก"_s << int(Qt::Key_Up) << 22 << u"ก"_s << u"1500.00"_s;
    QTest::newRow("down from the group") << 10 << u"3"_s << int(Qt::Key_Down) << 21 << u"3"_s << u"1500.00"_s;
    // Down in box 21 keeps the focus there.
    QTest::newRow("no down beyond the discount rate")
        << 21 << u"3"_s << int(Qt::Key_Down) << 21 << u"3"_s << u"1500.00"_s;
}

void TestCustomerRegisterWindow::enterWalksTheBoxesWithTheNumberRules()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, nextBox);
    QFETCH(QString, left);
    QFETCH(QString, creditLeft);
    TillFixture fixture(u"sqlite"_s);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error));
    QVERIFY(fixture.shop().exec(
        u"UPDATE Customers SET AmtCredit = 2000, AmtDebit = 500, AmtBalance = 1500 WHERE CustomerId = 'C001'"_s));
    ScriptedPrompts prompts;
    Register customers(fixture, prompts);
    QVERIFY(customers.started);
    QVERIFY(customers.window.moveTo(u"C001"_s));
    // The window is shown and made active because the focus checks need a focused window.
    customers.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&customers.window));
    customers.window.run(Command::Edit);
    QLineEdit *line = customers.window.form().box(box);
    // Focus is put in the box before typing so the key presses reach it and the focus change can
    // be measured from there.
    line->setFocus();
    customers.type(box, typed);
    QTest::keyClick(line, Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), customers.window.form().box(nextBox));
    QCOMPARE(customers.text(box), left);
    QCOMPARE(customers.text(Form::CreditLeftBox), creditLeft);
}

void TestCustomerRegisterWindow::savingKeepsACreditSaleMadeMeanwhile_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("creditLine");
    QTest::addColumn<Money>("line");
    QTest::addColumn<Money>("left");
    for (const QString &engine : TestDatabase::engines()) {
        // The sale made meanwhile brings the debit to 600, so the remaining credit is the line
        // minus 600: 2000 gives 1400 and 3000 gives 2400.
        QTest::addRow("%s, credit line kept", qPrintable(engine)) << engine << QString() << baht(2000) << baht(1400);
        QTest::addRow("%s, credit line raised", qPrintable(engine))
            << engine << u"3000"_s << baht(3000) << baht(2400);
    }
}

// A till sells 100 on credit to the customer while the register edits them: saving keeps the sale.
void TestCustomerRegisterWindow::savingKeepsACreditSaleMadeMeanwhile()
{
    QFETCH(QString, engine);
    QFETCH(QString, creditLine);
    QFETCH(Money, line);
    QFETCH(Money, left);
    TillFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error));
    Database &shop = fixture.shop();
    // a contact longer than its box (70) keeps whole
    const QString contact = QString(90, u'ก');
    QVERIFY(shop.exec(u"UPDATE Customers SET AmtCredit = 2000, AmtDebit = 500, AmtBalance = 1500, ContactName = ? "
                      "WHERE CustomerId = 'C001'"_s,
                      {contact}));
    ScriptedPrompts prompts;
    Register customers(fixture, prompts);
    QVERIFY(customers.started);
    QVERIFY(customers.window.moveTo(u"C001"_s));
    customers.window.run(Command::Edit);
    customers.type(Form::NameBox, u"ร้านป้าแดง"_s);
    // Price option 3 is stored as UsePrice 3.
    customers.window.form().priceOptions->button(3)->click();
    if (!creditLine.isEmpty())
        customers.type(Form::CreditLineBox, creditLine);
    // The till's sale is simulated between Edit and Save: debit goes from 500 to 600 and balance
    // from 1500 to 1400.
    QVERIFY(shop.exec(u"UPDATE Customers SET AmtDebit = AmtDebit + 100, AmtBalance = AmtBalance - 100 "
                      "WHERE CustomerId = 'C001'"_s));
    customers.window.run(Command::Save);
    auto row = shop.query(u"SELECT CustomerName, AmtCredit, AmtDebit, AmtBalance, ContactName, UsePrice "
                          "FROM Customers WHERE CustomerId = 'C001'"_s);
    QVERIFY(row && row->next());
    QCOMPARE(row->value(4).toString(), contact);
    QCOMPARE(row->value(5).toInt(), 3);
    QCOMPARE(row->value(0).toString(), u"ร้านป้าแดง"_s);
    QCOMPARE(Money::fromVariant(row->value(1)), line);
    // The debit saved is 600, so Save did not write back the 500 loaded when editing began.
    QCOMPARE(Money::fromVariant(row->value(2)), baht(600));
    QCOMPARE(Money::fromVariant(row->value(3)), left);
    QVERIFY(!customers.window.currentState().editing);
    // After saving, the boxes show the debit read back from the database.
    QCOMPARE(customers.text(Form::CreditUsedBox), u"600.00"_s);
}

void TestCustomerRegisterWindow::idChangeAsksOnlyForAFreeId_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("newId");
    QTest::addColumn<bool>("changed");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s, free id", qPrintable(engine)) << engine << u"C900"_s << true;
        // 000 is the walk-in's id, so it is always taken.
        QTest::addRow("%s, id taken", qPrintable(engine)) << engine << u"000"_s << false;
    }
}

void TestCustomerRegisterWindow::idChangeAsksOnlyForAFreeId()
{
    QFETCH(QString, engine);
    QFETCH(QString, newId);
    QFETCH(bool, changed);
    TillFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error));
    ScriptedPrompts prompts;
    Register customers(fixture, prompts);
    QVERIFY(customers.started);
    QVERIFY(customers.window.moveTo(u"C001"_s));
    prompts.answerInput(newId);
    prompts.answerConfirm(true);
    customers.window.run(Command::ChangeId);
    const QList<ShownPrompt> shown = prompts.shown();
    // Exactly two prompts: the id question, then a confirmation for a free id or a message for a
    // taken one.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(1).kind, changed ? ShownPrompt::Kind::Confirm : ShownPrompt::Kind::Message);
    if (!changed)
        QVERIFY(shown.at(1).text.startsWith(u"รหัสลูกค้า/สมาชิก "_s + newId + u"\nมีอยู่ในฐานข้อมูล"_s));
    QCOMPARE(customers.window.currentCustomerId(), changed ? newId : u"C001"_s);
    QCOMPARE(fixture.shop().scalar(u"SELECT COUNT(*) FROM Customers WHERE CustomerId = 'C001'"_s)->toInt(),
             changed ? 0 : 1);
}

void TestCustomerRegisterWindow::creditCommandNeedsTheCashiersPassword_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<std::optional<QString>>("typed");
    QTest::addColumn<QString>("refusal");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s, cancelled", qPrintable(engine))
            << engine << std::optional<QString>() << u"คุณไม่ได้ใส่รหัสผ่าน ระบบจึงไม่สามารถทำรายการนี้ได้"_s;
        QTest::addRow("%s, another employee's password", qPrintable(engine))
            << engine << std::optional<QString>(u"3333"_s) << u"รหัสผ่านไม่ถูกต้อง คุณไม่สามารถทำรายการนี้ได้"_s;
    }
}

// A refused password stops the recompute before any customer changes.
void TestCustomerRegisterWindow::creditCommandNeedsTheCashiersPassword()
{
    QFETCH(QString, engine);
    QFETCH(std::optional<QString>, typed);
    QFETCH(QString, refusal);
    TillFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error));
    QVERIFY(fixture.shop().exec(
        u"UPDATE Customers SET AmtCredit = 2000, AmtDebit = 500, AmtBalance = 1500 WHERE CustomerId = 'C001'"_s));
    ScriptedPrompts prompts;
    Register customers(fixture, prompts);
    QVERIFY(customers.started);
    // RecomputeAll first shows the date frame; the password is asked only when OK is clicked, so
    // it is queued in between.
    customers.window.run(Command::RecomputeAll);
    prompts.answerInput(typed);
    customers.window.form().dateOk->click();
    QCOMPARE(prompts.messageTexts(), QStringList{refusal});
    // C001 still has its seeded debit of 500 and balance of 1500.
    QCOMPARE(creditOf(fixture.shop(), u"C001"_s), (std::pair{baht(500), baht(1500)}));
}

void TestCustomerRegisterWindow::creditResetIsForAdministrators_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("administrator");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s, cashier", qPrintable(engine))
            << engine << false << u"2222"_s << u"คุณไม่ใช่ ผู้ดูแลระบบ\nไม่มีสิทธิ์ใช้คำสั่งนี้..!"_s;
        QTest::addRow("%s, administrator, wrong password", qPrintable(engine))
            << engine << true << u"2222"_s << u"รหัสผ่านไม่ถูกต้อง\nไม่มีสิทธิ์ใช้รายการปรับยอดวงเงินเครดิต..!"_s;
        QTest::addRow("%s, administrator", qPrintable(engine)) << engine << true << u"admin1"_s << QString();
    }
}

// The reset gives back the whole line to the customers in view only, for an administrator.
void TestCustomerRegisterWindow::creditResetIsForAdministrators()
{
    QFETCH(QString, engine);
    QFETCH(bool, administrator);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    TillFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error));
    if (administrator) {
        // The administrator cases log in as employee 1 at SupervisorLevel.
        fixture.state.employee.id = 1;
        fixture.state.employee.right = SupervisorLevel;
    }
    // Every customer gets a 2000 line with 500 used; only C001 goes into group 7.
    QVERIFY(fixture.shop().exec(u"UPDATE Customers SET AmtCredit = 2000, AmtDebit = 500, AmtBalance = 1500, "
                                "GroupId = CASE WHEN CustomerId = 'C001' THEN '7' ELSE '1' END"_s));
    ScriptedPrompts prompts;
    Register customers(fixture, prompts);
    QVERIFY(customers.started);
    // Filtering to group 7 leaves only C001 in view.
    prompts.answerInput(u"7"_s);
    customers.window.run(Command::FilterByGroup);
    prompts.answerInput(typed);
    prompts.answerConfirm(true);
    customers.window.run(Command::CreditReset);
    QCOMPARE(prompts.messageTexts(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
    const auto reset = std::pair{baht(0), baht(2000)};
    const auto kept = std::pair{baht(500), baht(1500)};
    // A reset C001 has no debit and the whole 2000 line left; C002, outside the view, is never
    // touched.
    QCOMPARE(creditOf(fixture.shop(), u"C001"_s), refusal.isEmpty() ? reset : kept);
    QCOMPARE(creditOf(fixture.shop(), u"C002"_s), kept);
}

void TestCustomerRegisterWindow::purchaseHistoryLivesUntilTheNextMove_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("fromBill");
    QTest::addColumn<QString>("layout");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s, from the main menu", qPrintable(engine)) << engine << false << u"SaleCustReport4.rpt"_s;
        // Opened from a bill, the history prints with a different layout file.
        QTest::addRow("%s, from a bill", qPrintable(engine)) << engine << true << u"SaleCust_tm02.rpt"_s;
    }
}

// The purchase summary of a member with one bill shows its caption, can be previewed and is
// gone at the next move; a date command while it is shown only hides it.
void TestCustomerRegisterWindow::purchaseHistoryLivesUntilTheNextMove()
{
    QFETCH(QString, engine);
    QFETCH(bool, fromBill);
    QFETCH(QString, layout);
    TillFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error));
    const QString today = ThaiDates::dateKey(fixture.state.workingDate());
    // One bill of 250 for C001 on the working date, so the caption reports one bill and 250.00.
    QVERIFY(fixture.shop().exec(u"INSERT INTO SaleOrder (RefferenceId, SaleDate, IssueDate, CustomerId, EmployeeId, "
                                "Saleman, SumTotal, NetAmount, PayAmount, VatRate, VatStatus, Status, Payby) "
                                "VALUES (690200001, ?, ?, 'C001', 2, 2, 250, 250, 0, 7, 2, 0, 2)"_s,
                                {today, today}));
    ScriptedPrompts prompts;
    Register customers(fixture, prompts, fromBill ? std::optional(u"C001"_s) : std::nullopt);
    QVERIFY(customers.started);
    QStringList runs;
    customers.window.setReportRunner(
        [&runs](const QString &path, Database &, ReportJob::Destination destination, const QString &printer, QString *) {
            runs << QFileInfo(path).fileName() + u' ' + QString::number(int(destination)) + u' ' + printer;
            return true;
        });
    QVERIFY(customers.window.moveTo(u"C001"_s));
    const CustomerRegisterForm &form = customers.window.form();
    customers.window.run(Command::PurchaseSummary);
    form.dateOk->click();
    QVERIFY(form.historyPanel->isVisibleTo(&customers.window));
    QVERIFY2(form.historyCaption->text().startsWith(u"รวม 1 บิล    จำนวนเงิน 250.00 บาท"_s),
             qPrintable(form.historyCaption->text()));
    QCOMPARE(form.billGrid->model()->rowCount(), 1);
    QVERIFY(customers.window.action(Command::PreviewReport)->isEnabled());
    customers.window.run(Command::PreviewReport);
    // The printer is queued before PrintReport; the preview runs with destination 0 and no
    // printer, the print with destination 1 and PDF.
    prompts.answerPrinter(u"PDF"_s);
    customers.window.run(Command::PrintReport);
    QCOMPARE(runs, (QStringList{layout + u" 0 "_s, layout + u" 1 PDF"_s}));
    QCOMPARE(customers.window.addedCustomer(), std::nullopt);

    // A date command while the history is shown hides the panel and does not open the date frame.
    customers.window.run(Command::PurchaseDetails);
    QVERIFY(!form.historyPanel->isVisibleTo(&customers.window));
    QVERIFY(!form.dateFrame->isVisibleTo(&customers.window));
    // The next PurchaseDetails does open the date frame, and OK shows the panel with its line
    // grid.
    customers.window.run(Command::PurchaseDetails);
    form.dateOk->click();
    QVERIFY(form.historyPanel->isVisibleTo(&customers.window));
    QVERIFY(form.lineGrid->isVisibleTo(&customers.window));
    // Moving to a row hides the history and disables printing it.
    customers.window.moveToRow(0);
    QVERIFY(!form.historyPanel->isVisibleTo(&customers.window));
    QVERIFY(!customers.window.action(Command::PrintReport)->isEnabled());
}

void TestCustomerRegisterWindow::customerListPrintsTheChosenGroup_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("group");
    QTest::addColumn<std::optional<QString>>("printer");
    QTest::addColumn<QStringList>("runs");
    for (const QString &engine : TestDatabase::engines()) {
        // Group 7 holds only C001 and prints one run; a cancelled printer, an empty group or a
        // group of letters prints nothing.
        QTest::addRow("%s, group with members", qPrintable(engine))
            << engine << u"7"_s << std::optional<QString>(u"PDF"_s) << QStringList{u"Customer01.rpt 1 PDF"_s};
        QTest::addRow("%s, printer dialog cancelled", qPrintable(engine))
            << engine << u"7"_s << std::optional<QString>() << QStringList();
        QTest::addRow("%s, group without members", qPrintable(engine))
            << engine << u"8"_s << std::optional<QString>(u"PDF"_s) << QStringList();
        QTest::addRow("%s, group of letters", qPrintable(engine))
            << engine << u"ab"_s << std::optional<QString>(u"PDF"_s) << QStringList();
    }
}

void TestCustomerRegisterWindow::customerListPrintsTheChosenGroup()
{
    QFETCH(QString, engine);
    QFETCH(QString, group);
    QFETCH(std::optional<QString>, printer);
    QFETCH(QStringList, runs);
    TillFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error));
    QVERIFY(fixture.shop().exec(u"UPDATE Customers SET GroupId = '7' WHERE CustomerId = 'C001'"_s));
    ScriptedPrompts prompts;
    Register customers(fixture, prompts);
    QVERIFY(customers.started);
    QStringList printed;
    customers.window.setReportRunner([&printed](const QString &path, Database &workDb, ReportJob::Destination destination,
                                                const QString &printerName, QString *) {
        // A run counts only when the work database's Customers holds exactly one row, the single
        // member of group 7.
        if (workDb.scalar(u"SELECT COUNT(*) FROM Customers"_s).value_or(0).toInt() != 1)
            return false;
        printed << QFileInfo(path).fileName() + u' ' + QString::number(int(destination)) + u' ' + printerName;
        return true;
    });
    customers.window.run(Command::PrintList);
    const CustomerRegisterForm &form = customers.window.form();
    QVERIFY(form.printFrame->isVisibleTo(&customers.window));
    // The print button stays disabled until an option is chosen.
    QVERIFY(!form.printButton->isEnabled());
    // The group and the printer are queued before option 2 is clicked, since that option asks for
    // them.
    prompts.answerInput(group);
    prompts.answerPrinter(printer);
    form.printOptions->button(2)->click();
    QCOMPARE(printed, runs);
    // Option 4 hides the print frame.
    form.printOptions->button(4)->click();
    QVERIFY(!form.printFrame->isVisibleTo(&customers.window));
}

// The preview of an id range waits for its first and last customer, then shows them all.
void TestCustomerRegisterWindow::customerListPreviewsAnIdRange()
{
    QFETCH(QString, engine);
    TillFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error));
    ScriptedPrompts prompts;
    Register customers(fixture, prompts);
    QVERIFY(customers.started);
    QStringList ends = {u"C001"_s, u"C003"_s};
    // The picker answers C001 at its first call and C003 at its second, matching the first and
    // last buttons.
    customers.window.setListPicker([&ends](const QString &, const QVariantList &, const TableSearchRequest &) {
        PickedValues picked;
        picked.customerId = ends.takeFirst();
        return picked;
    });
    int listed = 0;
    QStringList runs;
    customers.window.setReportRunner([&](const QString &path, Database &workDb, ReportJob::Destination destination,
                                         const QString &, QString *) {
        // Counts the customers copied into the work database for the report: C001 to C003 give 3.
        listed = workDb.scalar(u"SELECT COUNT(*) FROM Customers"_s).value_or(0).toInt();
        runs << QFileInfo(path).fileName() + u' ' + QString::number(int(destination));
        return true;
    });
    customers.window.run(Command::PreviewList);
    const CustomerRegisterForm &form = customers.window.form();
    // Option 0 is the id range, which needs both ends before printing, as in the reports rules.
    form.printOptions->button(0)->click();
    QVERIFY(!form.printButton->isEnabled());
    form.firstCustomerButton->click();
    QVERIFY(!form.printButton->isEnabled());
    form.lastCustomerButton->click();
    QVERIFY(form.printButton->isEnabled());
    form.printButton->click();
    QCOMPARE(runs, QStringList{u"Customer01.rpt 0"_s});
    QCOMPARE(listed, 3);
    // Choosing a range and previewing shows no prompt.
    QVERIFY(prompts.shown().isEmpty());
}

// A right click on "Prints" takes a layout into the program folder, asking before it replaces one.
void TestCustomerRegisterWindow::customerListTemplateIsCopiedIntoTheProgramFolder()
{
    TillFixture fixture(u"sqlite"_s);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error));
    QTemporaryDir program;
    QTemporaryDir elsewhere;
    // The program folder is a temporary directory so the copy can be inspected.
    fixture.state.appPath = program.path();
    const QString chosen = QDir(elsewhere.path()).filePath(u"cust_big.rpt"_s);
    // The chosen file holds "new" and the program folder's copy holds "old", so an overwrite can
    // be told from a refusal.
    for (const QString &path : {chosen, QDir(program.path()).filePath(u"cust_big.rpt"_s)}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(path == chosen ? "new" : "old");
    }
    ScriptedPrompts prompts;
    Register customers(fixture, prompts);
    QVERIFY(customers.started);
    auto *toolbar = customers.window.findChild<QToolBar *>(u"tbToolBar"_s);
    QWidget *prints = toolbar->widgetForAction(customers.window.findChild<QAction *>(u"Prints"_s));
    const QString setting = QDir(program.path()).filePath(u"cust_big.rpt"_s);

    // First the overwrite is declined and the old file and an empty setting stay; then it is
    // accepted, the new file is copied and its path is stored under Settings/CustList.
    for (const bool overwrite : {false, true}) {
        prompts.answerFile(chosen);
        prompts.answerConfirm(overwrite);
        // The context-menu signal is emitted directly instead of right-clicking the toolbar
        // button.
        Q_EMIT prints->customContextMenuRequested(QPoint());
        QFile copied(setting);
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), QByteArray(overwrite ? "new" : "old"));
        QCOMPARE(fixture.state.settings().text(u"Settings"_s, u"CustList"_s), overwrite ? setting : QString());
    }
    // The last prompt is the overwrite question, which names the file.
    QCOMPARE(prompts.shown().constLast().text,
             u"ไฟล์รูปแบบรายชื่อลูกค้า ชื่อ \ncust_big.rpt\nมีอยู่ใน Folder ของโปรแกรมแล้ว\n"
             "คุณต้องการนำไฟล์ใหม่มาบันทึกทับหรือไม่..."_s);
}

// QTEST_MAIN builds a full application object, which these widget tests need.
QTEST_MAIN(TestCustomerRegisterWindow)
#include "tst_customer_register_window.moc"
