/*
 * Checks the sales screen's command rules as tables. Each data row names the State flags that are
 * set, stateOf turns those names into a State, and the test compares what SalesScreenRules reports
 * against expected lists built by adding up the named command groups below. Three slots cover the
 * enabled and hidden commands, the check marks driven by drawerMode and the settings flags, and
 * which input boxes the screen may edit. Expected enabled and hidden lists pass through sorted
 * before comparison, so the rules must return enabled() and hidden() sorted and without repeats
 * for equality to hold.
 */
#include "till/sales_screen_rules.h"

#include <QTest>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;
using enum SalesScreenRules::Command;

using Command = SalesScreenRules::Command;
using State = SalesScreenRules::State;
using Commands = QList<Command>;

namespace QTest {

// QTest uses this specialisation to print a Command in a failed comparison, as its integer value;
// QTest takes ownership of the qstrdup copy and frees it.
template <>
char *toString(const SalesScreenRules::Command &command)
{
    return qstrdup(QByteArray::number(int(command)).constData());
}

} // namespace QTest

namespace {

// Enabled in every state of the screen.
const Commands Always = {BackToCodeBox, Exit,          RecallBill,  ThankMessage,   StandbyMessage, CopyPrinter,
                         SupervisorUnlock, DefaultDiscount, DrawerPort, DrawerMode1, DrawerMode2,  DrawerMode3,
                         DrawerMode4,   ReceiptPrinter, PrintWhenPaid, PrintTwoCopies, DisplayPort, DisplayOn,
                         ShowToolbar,   DueDate,       LinesPerPage, RowHeight};
// Groups that the data rows add together to spell out each expected enabled list; sorted merges
// the sum, so the order in which groups are added does not matter.
const Commands Paying = {PayCash, PayByCard, PayByTransfer, PrintReceipt};
const Commands Customer = {MemberCode, CustomerByCode, CustomerByName, ChooseFromCustomers};
const Commands Finding = {FindAll, FindBill, SearchRecentBills};
const Commands Previews = {PreviewInvoice, PreviewReceipt};
const Commands LineWork = {ChoosePrice, DeleteLine, SerialNumbers};
const Commands Saving = {Save, SaveAndLeave};
// Hidden from a cashier who has not logged in with a maintenance code.
const Commands CashierHidden = {PreviewInvoice, PreviewReceipt, CopyPrinter, DefaultDiscount};
// Expected for a supervisor, and for a cashier on a bill unlocked by a supervisor; the maintenance
// login row expects only DefaultDiscount hidden.
const Commands SupervisorHidden = {CopyPrinter, DefaultDiscount};

using Flag = bool State::*;

// Maps each flag name a row may use to a pointer to a bool member of State, so rows list flags as
// strings and stateOf sets them through the pointer. A name missing from this list cannot be set,
// and stateOf rejects any row that uses it.
const QList<std::pair<QString, Flag>> FlagNames = {
    {u"billShown"_s, &State::billShown},
    {u"billOpen"_s, &State::billOpen},
    {u"hasLines"_s, &State::hasLines},
    {u"unsavedChanges"_s, &State::unsavedChanges},
    {u"balanceDue"_s, &State::balanceDue},
    {u"positiveNet"_s, &State::positiveNet},
    {u"paidOnScreen"_s, &State::paidOnScreen},
    {u"nextBillAllowed"_s, &State::nextBillAllowed},
    {u"supervisorEdit"_s, &State::supervisorEdit},
    {u"searchUnlocked"_s, &State::searchUnlocked},
    {u"supervisor"_s, &State::supervisor},
    {u"maintenanceLogin"_s, &State::maintenanceLogin},
    {u"drawerOpenAnyTime"_s, &State::drawerOpenAnyTime},
    {u"customerRegister"_s, &State::customerRegister},
    // the settings of menu 3 that tick an item of their own
    {u"displayOn"_s, &State::displayOn},
    {u"printWhenPaid"_s, &State::printWhenPaid},
    {u"printTwoCopies"_s, &State::printTwoCopies},
    {u"priceEditing"_s, &State::priceEditing},
    {u"showToolbar"_s, &State::showToolbar},
};

// The state with the named flags set; nullopt when a name is misspelt.
std::optional<State> stateOf(const QStringList &flags)
{
    // Every member listed in FlagNames is overwritten below, so only members outside it, such as
    // drawerMode, keep their default-constructed values.
    State state;
    // known counts the names that matched a flag. A misspelt name or a repeat leaves it short of
    // flags.size(): {"billShown", "billOpen", "hasLine"} sets two flags, so known is 2 against a
    // size of 3 and nullopt comes back; {"billShown", "billShown"} gives 1 against 2.
    qsizetype known = 0;
    for (const auto &[name, flag] : FlagNames) {
        state.*flag = flags.contains(name);
        known += state.*flag ? 1 : 0;
    }
    if (known != flags.size())
        return std::nullopt;
    return state;
}

// std::unique removes only adjacent repeats, so sorting first is what makes it drop every repeat;
// the result is ordered by the enum's underlying values.
Commands sorted(Commands commands)
{
    std::sort(commands.begin(), commands.end());
    commands.erase(std::unique(commands.begin(), commands.end()), commands.end());
    return commands;
}

} // namespace

class TestSalesScreenRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enablingRules_data();
    void enablingRules();
    void checkMarks_data();
    void checkMarks();
    void boxAccess_data();
    void boxAccess();
};

void TestSalesScreenRules::enablingRules_data()
{
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<Commands>("enabled");
    QTest::addColumn<Commands>("hidden");

    // sellingBill extends openBill with lines, unsaved changes and a balance due. paidBill and
    // foundBill lack billOpen, so rows built on them expect no LineWork unless supervisorEdit is
    // added.
    const QStringList openBill = {u"billShown"_s, u"billOpen"_s};
    const QStringList sellingBill = openBill + QStringList{u"hasLines"_s, u"unsavedChanges"_s, u"balanceDue"_s};
    const QStringList paidBill = {u"billShown"_s, u"hasLines"_s, u"paidOnScreen"_s, u"nextBillAllowed"_s};
    const QStringList foundBill = {u"billShown"_s, u"hasLines"_s};

    // With no flags at all, a cashier gets only the Always group plus NewBill.
    QTest::newRow("cashier, no bill yet") << QStringList() << Always + Commands{NewBill} << CashierHidden;
    QTest::newRow("cashier, a new empty bill")
        << openBill << Always + Commands{NewBill} + Customer + Previews << CashierHidden;
    QTest::newRow("cashier, a bill with unsaved lines")
        << sellingBill << Always + LineWork + Paying + Customer + Previews + Saving + Commands{HoldBill}
        << CashierHidden;
    QTest::newRow("cashier, a bill with saved lines")
        << openBill + QStringList{u"hasLines"_s, u"balanceDue"_s}
        << Always + LineWork + Paying + Customer + Previews + Commands{HoldBill} << CashierHidden;
    // PayByPromptPay is expected only in rows that also expect Paying and set positiveNet. The
    // found bill below has positiveNet but no Paying and gets no PayByPromptPay, and the selling
    // rows without positiveNet get none either.
    QTest::newRow("cashier, a bill with a net above 0.00 offers PromptPay")
        << openBill + QStringList{u"hasLines"_s, u"balanceDue"_s, u"positiveNet"_s}
        << Always + LineWork + Paying + Customer + Previews + Commands{HoldBill, PayByPromptPay} << CashierHidden;
    QTest::newRow("cashier, a found bill with a net above 0.00")
        << foundBill + QStringList{u"positiveNet"_s} << Always + Previews + Commands{NewBill} << CashierHidden;
    // On a bill paid on screen, a supervisor still gets Paying, Finding and PriceEditing, where a
    // cashier gets only Previews and NewBill.
    QTest::newRow("supervisor, a bill with a net paid on screen")
        << paidBill + QStringList{u"supervisor"_s, u"positiveNet"_s}
        << Always + Previews + Paying + Finding + Commands{NewBill, PriceEditing, PayByPromptPay} << SupervisorHidden;
    QTest::newRow("cashier, a bill with lines printed")
        << sellingBill + QStringList{u"nextBillAllowed"_s}
        << Always + LineWork + Paying + Customer + Previews + Saving + Commands{HoldBill, NewBill} << CashierHidden;
    // customerRegister adds NewCustomer only in rows that expect the Customer group; on the paid
    // bill below it adds nothing. The extra check in enablingRules enforces the same tie to
    // MemberCode.
    QTest::newRow("cashier, a new empty bill, customer register at hand")
        << openBill + QStringList{u"customerRegister"_s} << Always + Commands{NewBill, NewCustomer} + Customer + Previews
        << CashierHidden;
    QTest::newRow("cashier, a bill paid on screen, customer register at hand")
        << paidBill + QStringList{u"customerRegister"_s} << Always + Previews + Commands{NewBill} << CashierHidden;
    QTest::newRow("cashier, a bill paid on screen")
        << paidBill << Always + Previews + Commands{NewBill} << CashierHidden;
    QTest::newRow("supervisor, a bill paid on screen")
        << paidBill + QStringList{u"supervisor"_s}
        << Always + Previews + Paying + Finding + Commands{NewBill, PriceEditing} << SupervisorHidden;
    QTest::newRow("cashier, a found bill")
        << foundBill << Always + Previews + Commands{NewBill} << CashierHidden;
    // supervisorEdit on a found bill opens line work, paying, customer and finding, and switches
    // the hidden list to SupervisorHidden, but it does not enable PriceEditing.
    QTest::newRow("cashier, a found bill unlocked by a supervisor")
        << foundBill + QStringList{u"supervisorEdit"_s}
        << Always + Previews + LineWork + Paying + Customer + Finding + Commands{NewBill} << SupervisorHidden;
    // balanceDue on a found bill adds only HoldBill.
    QTest::newRow("cashier, a found held bill with a balance")
        << foundBill + QStringList{u"balanceDue"_s} << Always + Previews + Commands{NewBill, HoldBill}
        << CashierHidden;
    QTest::newRow("cashier, search unlocked by a supervisor")
        << QStringList{u"searchUnlocked"_s} << Always + Finding + Commands{NewBill} << CashierHidden;
    QTest::newRow("supervisor, no bill yet")
        << QStringList{u"supervisor"_s} << Always + Finding + Commands{NewBill, PriceEditing} << SupervisorHidden;
    // Enabled and hidden are separate lists, so DefaultDiscount is enabled through Always here and
    // hidden at the same time.
    QTest::newRow("maintenance login, no bill yet")
        << QStringList{u"maintenanceLogin"_s} << Always + Finding + Commands{NewBill, PriceEditing}
        << Commands{DefaultDiscount};
    // drawerOpenAnyTime enables OpenDrawer even before any bill exists.
    QTest::newRow("cashier, drawer may open at any time")
        << QStringList{u"drawerOpenAnyTime"_s} << Always + Commands{NewBill, OpenDrawer} << CashierHidden;
}

void TestSalesScreenRules::enablingRules()
{
    QFETCH(QStringList, flags);
    QFETCH(Commands, enabled);
    QFETCH(Commands, hidden);

    // A misspelt flag fails the row here and prints the list, instead of testing a State that
    // silently lacks the flag.
    const std::optional<State> state = stateOf(flags);
    QVERIFY2(state, qPrintable(flags.join(u", ")));
    const CommandStates<Command> states = SalesScreenRules::rules(*state);
    // Both lists are compared whole, so an extra command that the rules enable or hide fails the
    // row just as a missing one does.
    QCOMPARE(states.enabled(), sorted(enabled));
    QCOMPARE(states.hidden(), sorted(hidden));
    // 1.6 needs the customer register; 1.12 waits for a window still to be built
    QCOMPARE(states.isEnabled(NewCustomer), flags.contains(u"customerRegister"_s) && states.isEnabled(MemberCode));
    QVERIFY(!states.isEnabled(SpecialMission));
}

void TestSalesScreenRules::checkMarks_data()
{
    QTest::addColumn<int>("drawerMode");
    QTest::addColumn<QStringList>("ticks");
    QTest::addColumn<Commands>("checked");

    // checkedCommands is compared without sorted, so each expected list gives the exact order the
    // rules must return, with the drawer item first, as the every-setting row spells out. Modes 1
    // to 4 tick the matching DrawerMode item, and 0 ticks none.
    QTest::newRow("drawer never opens, nothing else set") << 1 << QStringList() << Commands{DrawerMode1};
    QTest::newRow("drawer opens on payment, display on")
        << 2 << QStringList{u"displayOn"_s} << Commands{DrawerMode2, DisplayOn};
    QTest::newRow("drawer through the printer, bills printed twice when paid")
        << 3 << QStringList{u"printWhenPaid"_s, u"printTwoCopies"_s}
        << Commands{DrawerMode3, PrintWhenPaid, PrintTwoCopies};
    QTest::newRow("drawer through the printer's form, prices editable, toolbar shown")
        << 4 << QStringList{u"priceEditing"_s, u"showToolbar"_s} << Commands{DrawerMode4, PriceEditing, ShowToolbar};
    QTest::newRow("every setting on") << 2 << QStringList{u"displayOn"_s, u"printWhenPaid"_s, u"printTwoCopies"_s,
                                                          u"priceEditing"_s, u"showToolbar"_s}
                                      << Commands{DrawerMode2, PrintWhenPaid, PrintTwoCopies, DisplayOn, PriceEditing,
                                                  ShowToolbar};
    QTest::newRow("a drawer mode out of range ticks no drawer item") << 0 << QStringList{u"displayOn"_s}
                                                                      << Commands{DisplayOn};
}

void TestSalesScreenRules::checkMarks()
{
    QFETCH(int, drawerMode);
    QFETCH(QStringList, ticks);
    QFETCH(Commands, checked);

    std::optional<State> state = stateOf(ticks);
    QVERIFY2(state, qPrintable(ticks.join(u", ")));
    // drawerMode is an int and is not in FlagNames, so it is set on the parsed state afterwards.
    state->drawerMode = drawerMode;
    QCOMPARE(SalesScreenRules::checkedCommands(*state), checked);
    // the ticks change no command's enabling
    QCOMPARE(SalesScreenRules::rules(*state), SalesScreenRules::rules(State()));
}

void TestSalesScreenRules::boxAccess_data()
{
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<bool>("entry");
    QTest::addColumn<bool>("saleDate");
    QTest::addColumn<bool>("vatRate");
    QTest::addColumn<bool>("cardPanel");

    // A supervisor on a found bill may edit only the sale date; only supervisorEdit opens all four
    // boxes, and a cashier's open bill opens only entry.
    const QStringList foundBill = {u"billShown"_s, u"hasLines"_s};
    QTest::newRow("cashier, no bill yet") << QStringList() << false << false << false << false;
    QTest::newRow("cashier, an open bill") << QStringList{u"billShown"_s, u"billOpen"_s} << true << false << false
                                           << false;
    QTest::newRow("cashier, a found bill") << foundBill << false << false << false << false;
    QTest::newRow("supervisor, a found bill") << foundBill + QStringList{u"supervisor"_s} << false << true << false
                                              << false;
    QTest::newRow("a found bill unlocked by a supervisor")
        << foundBill + QStringList{u"supervisorEdit"_s} << true << true << true << true;
}

void TestSalesScreenRules::boxAccess()
{
    QFETCH(QStringList, flags);
    QFETCH(bool, entry);
    QFETCH(bool, saleDate);
    QFETCH(bool, vatRate);
    QFETCH(bool, cardPanel);

    const std::optional<State> state = stateOf(flags);
    QVERIFY2(state, qPrintable(flags.join(u", ")));
    // Each of the four booleans is checked on its own, so a row fails on exactly the box that
    // differs.
    const SalesScreenRules::BoxAccess access = SalesScreenRules::boxAccess(*state);
    QCOMPARE(access.entry, entry);
    QCOMPARE(access.saleDate, saleDate);
    QCOMPARE(access.vatRate, vatRate);
    QCOMPARE(access.cardPanel, cardPanel);
}

QTEST_APPLESS_MAIN(TestSalesScreenRules)
#include "tst_sales_screen_rules.moc"
