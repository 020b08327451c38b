/*
 * Checks which shift window commands the rules enable in each situation, and whether the
 * over/short is shown. Enabled commands are compared as an ordered list, and each State is four
 * flags given by position, as the row names describe.
 */
#include "shift/shift_window_rules.h"

#include <QTest>

using namespace ShiftWindowRules;
using Commands = QList<Command>;

Q_DECLARE_METATYPE(State)

// The shift window's commands by situation, and the blind count's result.
class TestShiftWindowRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rulesBySituation_data();
    void rulesBySituation();
};

void TestShiftWindowRules::rulesBySituation_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<Commands>("enabled");
    QTest::addColumn<bool>("overShortShown");

    QTest::newRow("no shift on the till") << State{false, false, false, false}
                                          << Commands{Command::OpenShift, Command::ShiftList, Command::Exit} << false;
    // Closing needs a count: without one, CloseShift stays off and the over/short stays hidden.
    QTest::newRow("own shift, not counted")
        << State{true, true, false, false}
        << Commands{Command::CashIn, Command::CashOut, Command::XReading, Command::ShiftList, Command::Exit} << false;
    QTest::newRow("own shift, counted")
        << State{true, true, true, false}
        << Commands{Command::CashIn, Command::CashOut, Command::XReading, Command::CloseShift, Command::ShiftList, Command::Exit} << true;
    QTest::newRow("another cashier's shift") << State{true, false, false, false} << Commands{Command::ShiftList, Command::Exit} << false;
    // A count typed on another cashier's shift neither enables anything nor shows the over/short.
    QTest::newRow("another cashier's shift, a count typed anyway")
        << State{true, false, true, false} << Commands{Command::ShiftList, Command::Exit} << false;
    // With the shift closed here, its over/short stays shown while OpenShift comes back.
    QTest::newRow("closed here: its Z on show")
        << State{false, true, true, true} << Commands{Command::OpenShift, Command::ShiftList, Command::Exit} << true;
}

void TestShiftWindowRules::rulesBySituation()
{
    QFETCH(State, state);
    QFETCH(Commands, enabled);
    QFETCH(bool, overShortShown);
    const CommandStates<Command> states = rules(state);
    QCOMPARE(states.enabled(), enabled);
    QCOMPARE(states.isShown(Command::OverShort), overShortShown);
}

QTEST_GUILESS_MAIN(TestShiftWindowRules)
#include "tst_shift_window_rules.moc"
