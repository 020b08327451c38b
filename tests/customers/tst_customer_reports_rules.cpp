/*
 * Checks CustomerReportsRules::rules for each three-flag State. The first flag alone enables both
 * pick buttons, PrintRange also needs the other two, and no row hides anything.
 */
#include "customers/customer_reports_rules.h"

#include <QTest>

using Command = CustomerReportsRules::Command;
using State = CustomerReportsRules::State;

// Which buttons of the customer list's print frame each state offers.
class TestCustomerReportsRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enabledCommands_data();
    void enabledCommands();
};

void TestCustomerReportsRules::enabledCommands_data()
{
    const QList<Command> ends{Command::PickFirstCustomer, Command::PickLastCustomer};
    QTest::addColumn<State>("state");
    QTest::addColumn<QList<Command>>("enabled");
    QTest::newRow("frame just shown") << State{false, false, false} << QList<Command>();
    // The last two flags set without the first enable nothing, so ends kept from an earlier
    // id-range choice do not count.
    QTest::newRow("another option, ends kept from before") << State{false, true, true} << QList<Command>();
    QTest::newRow("id range chosen") << State{true, false, false} << ends;
    QTest::newRow("first customer picked") << State{true, true, false} << ends;
    QTest::newRow("last customer picked") << State{true, false, true} << ends;
    // Only when all three flags are set does PrintRange join the two pick buttons.
    QTest::newRow("both ends picked") << State{true, true, true} << ends + QList{Command::PrintRange};
}

void TestCustomerReportsRules::enabledCommands()
{
    QFETCH(State, state);
    QFETCH(QList<Command>, enabled);
    const CommandStates<Command> states = CustomerReportsRules::rules(state);
    QCOMPARE(states.enabled(), enabled);
    QCOMPARE(states.hidden(), QList<Command>());
}

QTEST_GUILESS_MAIN(TestCustomerReportsRules)
#include "tst_customer_reports_rules.moc"
