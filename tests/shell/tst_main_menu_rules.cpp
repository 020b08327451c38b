/*
 * Tests MainMenuRules as plain functions. rules(State) gives each command's shown, enabled and
 * checked state. mayRun(command, employee) is the rights check made when an item is chosen, and
 * itemOf maps a big button to its menu item. itemPicture turns a CommandStates into one letter per
 * item in enum order, so a whole menu can be compared as a string. everyWindow marks every item as
 * having a window, so only rights and settings decide availability.
 */
#include "shell/main_menu_rules.h"

#include <QTest>

using namespace MainMenuRules;
using namespace Qt::StringLiterals;

// The main menu's items, big buttons and check marks as a table of situations.
class TestMainMenuRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemsFollowLevelAndWindows_data();
    void itemsFollowLevelAndWindows();
    void bigButtons_data();
    void bigButtons();
    void checkMarksFollowTheSettings_data();
    void checkMarksFollowTheSettings();
    void choosingChecksTheFlags_data();
    void choosingChecksTheFlags();
};

namespace {

// This counts the enum values 0 through Shift. Any values after Shift are left out of the
// pictures, out of everyWindow and out of the mayRun loop.
constexpr int ItemCount = int(Command::Shift) + 1;

// "v" shown and enabled, "d" shown but disabled, "h" hidden; one letter per item in enum order:
// 1.1 1.2 1.3 1.4 1.5 X 2.2 2.3 2.4 2.5 2.6 2.7 2.8 2.9 2.10 2.11 1.6 2.12 1.7
QString itemPicture(const CommandStates<Command> &states)
{
    QString picture;
    for (int value = 0; value < ItemCount; ++value) {
        const auto command = static_cast<Command>(value);
        // Hidden is tested first, so a hidden item reads 'h' whether or not it is enabled.
        picture += !states.isShown(command) ? u'h' : states.isEnabled(command) ? u'v' : u'd';
    }
    return picture;
}

QSet<Command> everyWindow()
{
    QSet<Command> commands;
    for (int value = 0; value < ItemCount; ++value)
        commands.insert(static_cast<Command>(value));
    return commands;
}

} // namespace

void TestMainMenuRules::itemsFollowLevelAndWindows_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("maintenance");
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QString>("expected");
    // With right 1, every item is enabled except 2.11, and 1.6, 2.12 and 1.7 are enabled as well.
    QTest::newRow("supervisor") << 1 << false << true << u"vvvvvvvvvvvvvvvdvvv"_s;
    QTest::newRow("user: administration closed, 2.8 and 2.9 hidden") << 2 << false << true << u"vvvdvvddddvvhhddddv"_s;
    QTest::newRow("exclusive") << 3 << false << true << u"vvvvvvvvvvvvvvvdvvv"_s;
    // Compared with the plain right-3 row, 1.5 is hidden and 2.11 becomes enabled.
    QTest::newRow("maintenance code: query tool open, 1.5 hidden") << 3 << true << true << u"vvvvhvvvvvvvvvvvvvv"_s;
    QTest::newRow("user with a maintenance code: item list and store open") << 2 << true << true
                                                                            << u"vvvvhvddddvvhhvvddv"_s;
    // Without withWindow, items that need a window are disabled. The remaining 'v's are 1.5, X,
    // 2.3, 2.4, 2.6, 2.7 and 2.8.
    QTest::newRow("no windows given: only the menu's own commands") << 1 << false << false << u"ddddvvdvvdvvvdddddd"_s;
}

void TestMainMenuRules::itemsFollowLevelAndWindows()
{
    QFETCH(int, right);
    QFETCH(bool, maintenance);
    QFETCH(bool, windows);
    QFETCH(QString, expected);
    State state;
    state.right = right;
    state.usedMaintenanceCode = maintenance;
    if (windows)
        state.withWindow = everyWindow();
    // Fields of State that are not set here keep their default values.
    QCOMPARE(itemPicture(rules(state)), expected);
}

void TestMainMenuRules::bigButtons_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("shopOpen");
    QTest::addColumn<bool>("buttonRunning");
    QTest::addColumn<QList<Command>>("enabled");
    // The expected list is compared in order, so enabled() must report the four buttons in this
    // sequence.
    const QList<Command> all = {Command::SalesButton, Command::TaxInvoiceButton, Command::SalesReportButton,
                                Command::ExitButton};
    QTest::newRow("shop open") << 1 << true << false << all;
    QTest::newRow("shop not opened again: only exit") << 1 << false << false << QList<Command>{Command::ExitButton};
    QTest::newRow("a button's command running: only exit") << 1 << true << true
                                                            << QList<Command>{Command::ExitButton};
    QTest::newRow("user: buttons as the items") << 2 << true << false << all;
}

void TestMainMenuRules::bigButtons()
{
    QFETCH(int, right);
    QFETCH(bool, shopOpen);
    QFETCH(bool, buttonRunning);
    QFETCH(QList<Command>, enabled);
    State state;
    state.right = right;
    state.withWindow = everyWindow();
    state.shopOpen = shopOpen;
    state.buttonRunning = buttonRunning;
    const CommandStates<Command> states = rules(state);
    QList<Command> buttons;
    // This relies on itemOf returning an item unchanged, so only button commands pass the filter.
    // Sales is enabled but is not in the expected list.
    for (Command command : states.enabled()) {
        if (itemOf(command) != command)
            buttons.append(command);
    }
    QCOMPARE(buttons, enabled);
    // The Sales item stays enabled even when its button is off, because the shopOpen and
    // buttonRunning flags gate only the buttons.
    QCOMPARE(states.isEnabled(Command::Sales), true);
}

void TestMainMenuRules::checkMarksFollowTheSettings_data()
{
    QTest::addColumn<bool>("defaultFont");
    QTest::addColumn<bool>("autoNewBill");
    QTest::addColumn<QList<Command>>("checked");
    QTest::newRow("both on") << true << true << QList<Command>{Command::DefaultFont, Command::AutoBill};
    QTest::newRow("default font off") << false << true << QList<Command>{Command::AutoBill};
    QTest::newRow("both off") << false << false << QList<Command>{};
}

void TestMainMenuRules::checkMarksFollowTheSettings()
{
    QFETCH(bool, defaultFont);
    QFETCH(bool, autoNewBill);
    QFETCH(QList<Command>, checked);
    State state;
    state.useDefaultFont = defaultFont;
    state.autoNewBill = autoNewBill;
    const CommandStates<Command> states = rules(state);
    // checked() lists the checked commands in enum order, so DefaultFont comes before AutoBill.
    QCOMPARE(states.checked(), checked);
    // hasCheckMark tells which items can carry a check at all, whatever their current state.
    QVERIFY(states.hasCheckMark(Command::DefaultFont));
    QVERIFY(states.hasCheckMark(Command::AutoBill));
    QVERIFY(!states.hasCheckMark(Command::Sales));
}

void TestMainMenuRules::choosingChecksTheFlags_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("posRight1");
    QTest::addColumn<bool>("posRight2");
    QTest::addColumn<bool>("posRight3");
    QTest::addColumn<QList<Command>>("refused");
    // These are the six commands refused to a right-2 user with no flags set.
    const QList<Command> flagged = {Command::Sales, Command::TaxInvoice, Command::SalesReport, Command::PosOriginal,
                                    Command::Backups, Command::Shift};
    QTest::newRow("user without flags") << 2 << false << false << false << flagged;
    QTest::newRow("user who sells") << 2 << true << false << false
                                    << QList<Command>{Command::TaxInvoice, Command::SalesReport, Command::Backups};
    QTest::newRow("exclusive opens the report without its flag")
        << 3 << false << false << true << QList<Command>{Command::Sales, Command::PosOriginal};
    QTest::newRow("every flag, back-ups for administrators only") << 2 << true << true << true
                                                                  << QList<Command>{Command::Backups};
}

void TestMainMenuRules::choosingChecksTheFlags()
{
    QFETCH(int, right);
    QFETCH(bool, posRight1);
    QFETCH(bool, posRight2);
    QFETCH(bool, posRight3);
    QFETCH(QList<Command>, refused);
    LoggedInEmployee employee;
    employee.right = right;
    employee.rights.posRight1 = posRight1;
    employee.rights.posRight2 = posRight2;
    employee.rights.posRight3 = posRight3;
    QList<Command> actual;
    for (int value = 0; value < ItemCount; ++value) {
        if (!mayRun(static_cast<Command>(value), employee))
            actual.append(static_cast<Command>(value));
    }
    QCOMPARE(actual, refused);
}

QTEST_GUILESS_MAIN(TestMainMenuRules)
#include "tst_main_menu_rules.moc"
