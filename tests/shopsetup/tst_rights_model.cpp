/*
 * Checks which main-menu commands an employee can open from access level, three POS flags and the
 * maintenance code, and whether the register's rights panel shows. A command counts only when
 * MainMenuRules::rules enables it and mayRun allows it for that employee.
 */
#include "session/logged_in_employee.h"
#include "shell/main_menu_rules.h"
#include "shopsetup/employee_level_rules.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Which access level and flag opens which main-menu command and which register rights.
class TestRightsModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menuAndRegisterByLevelAndFlag_data();
    void menuAndRegisterByLevelAndFlag();
};

namespace {

// Bits of the flags column, each mapped to one of posRight1 to posRight3.
enum Flag { None = 0, Pos1 = 1, Pos2 = 2, Pos3 = 4 };

using Command = MainMenuRules::Command;

const QList<Command> &checkedCommands()
{
    static const QList<Command> commands = {
        Command::Sales,    Command::TaxInvoice,     Command::SalesReport, Command::ItemList,
        Command::Employees, Command::Compact,       Command::BackUp,      Command::SystemDefaults,
        Command::Background, Command::OpenDrawer,   Command::MyStore,     Command::SpecialMission};
    return commands;
}

// The commands an employee can open: enabled by the main menu's rules, every window given,
// and passing the check when chosen.
QList<Command> opened(const LoggedInEmployee &employee)
{
    // Every checked command is given a window, so only the employee's level, flags and maintenance
    // code decide the result.
    MainMenuRules::State state;
    state.right = employee.right;
    state.usedMaintenanceCode = employee.usedMaintenanceCode;
    for (Command command : checkedCommands())
        state.withWindow.insert(command);
    const CommandStates<Command> states = MainMenuRules::rules(state);
    QList<Command> commands;
    for (Command command : checkedCommands()) {
        if (states.isEnabled(command) && MainMenuRules::mayRun(command, employee))
            commands << command;
    }
    return commands;
}

} // namespace

void TestRightsModel::menuAndRegisterByLevelAndFlag_data()
{
    using M = Command;
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("maintenance");
    QTest::addColumn<QList<Command>>("commands");
    QTest::addColumn<bool>("rightsPanel");
    const QList<M> administration = {M::ItemList, M::Employees, M::Compact, M::BackUp, M::SystemDefaults,
                                     M::Background, M::OpenDrawer, M::MyStore};
    // For a user, each flag opens exactly one command: Pos1 opens Sales, Pos2 SalesReport and Pos3
    // TaxInvoice.
    QTest::newRow("no level, no flag") << 0 << int(None) << false << QList<M>() << false;
    QTest::newRow("user with sales") << 2 << int(Pos1) << false << QList<M>{M::Sales} << false;
    QTest::newRow("user with report") << 2 << int(Pos2) << false << QList<M>{M::SalesReport} << false;
    QTest::newRow("user with invoices") << 2 << int(Pos3) << false << QList<M>{M::TaxInvoice} << false;
    // Levels 1 and 3 open the administration commands without any flag, and level 3 also gets
    // SalesReport without its flag.
    QTest::newRow("supervisor without flags") << 1 << int(None) << false << administration << true;
    QTest::newRow("supervisor with sales")
        << 1 << int(Pos1 | Pos2 | Pos3) << false
        << QList<M>{M::Sales, M::TaxInvoice, M::SalesReport} + administration << true;
    QTest::newRow("exclusive without report flag")
        << 3 << int(None) << false << QList<M>{M::SalesReport} + administration << true;
    // The maintenance code adds SpecialMission; here Pos1 gives Sales, but TaxInvoice stays closed
    // without Pos3.
    QTest::newRow("maintenance code")
        << 3 << int(Pos1) << true
        << QList<M>{M::Sales, M::SalesReport} + administration + QList<M>{M::SpecialMission} << true;
}

void TestRightsModel::menuAndRegisterByLevelAndFlag()
{
    QFETCH(int, right);
    QFETCH(int, flags);
    QFETCH(bool, maintenance);
    QFETCH(QList<Command>, commands);
    QFETCH(bool, rightsPanel);
    LoggedInEmployee employee;
    employee.right = right;
    employee.rights.posRight1 = flags & Pos1;
    employee.rights.posRight2 = flags & Pos2;
    employee.rights.posRight3 = flags & Pos3;
    employee.usedMaintenanceCode = maintenance;
    QList<Command> expected = commands;
    // Both lists are sorted because opened() follows the order of checkedCommands and the table
    // does not.
    std::sort(expected.begin(), expected.end());
    QList<Command> actual = opened(employee);
    std::sort(actual.begin(), actual.end());
    QCOMPARE(actual, expected);
    QCOMPARE(EmployeeLevelRules::showsRightsPanel(right), rightsPanel);
}

QTEST_GUILESS_MAIN(TestRightsModel)
#include "tst_rights_model.moc"
