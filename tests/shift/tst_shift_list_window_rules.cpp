/*
 * Checks that the shift list window's rules enable Show only while the first date is not after the
 * last, and Exit in both cases. The enabled commands are compared as an ordered list.
 */
#include "shift/shift_list_window_rules.h"

#include <QTest>

using namespace ShiftListWindowRules;
using Commands = QList<Command>;

Q_DECLARE_METATYPE(State)

// The shift list window's commands by situation.
class TestShiftListWindowRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rulesBySituation_data();
    void rulesBySituation();
};

void TestShiftListWindowRules::rulesBySituation_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<Commands>("enabled");

    QTest::newRow("dates in order") << State{true} << Commands{Command::Show, Command::Exit};
    QTest::newRow("first date after the last") << State{false} << Commands{Command::Exit};
}

void TestShiftListWindowRules::rulesBySituation()
{
    QFETCH(State, state);
    QFETCH(Commands, enabled);
    QCOMPARE(rules(state).enabled(), enabled);
}

QTEST_GUILESS_MAIN(TestShiftListWindowRules)
#include "tst_shift_list_window_rules.moc"
