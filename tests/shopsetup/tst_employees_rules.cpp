/*
 * Checks EmployeesRules::rules as a table: each row gives a window State, the full list of
 * commands expected enabled, and whether the rights panel shows. Search, RightsPanel and Close are
 * enabled in every row, and the editing commands appear only in rows where the viewer may edit the
 * current employee.
 */
#include "shopsetup/employees_rules.h"

#include <QTest>

using namespace EmployeesRules;
using C = Command;

// The employee register's enabling rules, as a table of window states.
class TestEmployeesRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enablesByLevelAndRow_data();
    void enablesByLevelAndRow();
};

void TestEmployeesRules::enablesByLevelAndRow_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<QList<Command>>("enabled");
    QTest::addColumn<bool>("panelShown");
    const QList<C> always = {C::Search, C::RightsPanel, C::Close};
    const QList<C> editing = {C::Save, C::Delete, C::Image, C::SetPassword};
    // Navigation follows the row position in the names: a middle row enables all four moves, a
    // first row only Next and Last, a last row only First and Previous.
    QTest::newRow("supervisor on a user, middle row")
        << State{1, false, 3, 1, 2}
        << QList<C>{C::AddNew, C::ChooseLevel, C::First, C::Previous, C::Next, C::Last} + editing + always << true;
    QTest::newRow("supervisor with an exclusive in the register")
        << State{1, true, 3, 0, 2} << QList<C>{C::AddNew, C::Next, C::Last} + editing + always << true;
    QTest::newRow("supervisor on the exclusive's row")
        << State{1, true, 3, 2, 3} << QList<C>{C::AddNew, C::First, C::Previous} + always << true;
    QTest::newRow("exclusive on the exclusive's row")
        << State{3, true, 3, 2, 3}
        << QList<C>{C::AddNew, C::ChooseLevel, C::First, C::Previous} + editing + always << true;
    QTest::newRow("user") << State{2, false, 3, 1, 2}
                          << QList<C>{C::First, C::Previous, C::Next, C::Last} + always << false;
    // With an empty register only AddNew and the always-on commands stay enabled.
    QTest::newRow("supervisor, empty register") << State{1, false, 0, -1, 0} << QList<C>{C::AddNew} + always
                                                << true;
}

void TestEmployeesRules::enablesByLevelAndRow()
{
    QFETCH(State, state);
    QFETCH(QList<Command>, enabled);
    QFETCH(bool, panelShown);
    // Sorted so the table can list commands in any order; states.enabled() must then come back in
    // ascending order for the lists to match.
    std::sort(enabled.begin(), enabled.end());
    const CommandStates<Command> states = rules(state);
    QCOMPARE(states.enabled(), enabled);
    QCOMPARE(states.isShown(C::RightsPanel), panelShown);
}

QTEST_GUILESS_MAIN(TestEmployeesRules)
#include "tst_employees_rules.moc"
