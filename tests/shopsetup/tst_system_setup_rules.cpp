/*
 * Checks the system defaults window's enabling rules: OK is enabled only when the numbering could
 * be read, while Cancel and ChooseFont stay enabled either way.
 */
#include "shopsetup/system_setup_rules.h"

#include <QTest>

using namespace SystemSetupRules;
using C = Command;

// The system defaults window's enabling rules, as a table of window states.
class TestSystemSetupRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void okNeedsTheNumbering_data();
    void okNeedsTheNumbering();
};

void TestSystemSetupRules::okNeedsTheNumbering_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<QList<Command>>("enabled");
    QTest::newRow("numbering read") << State{true} << QList<C>{C::Ok, C::Cancel, C::ChooseFont};
    QTest::newRow("numbering unreadable: no OK") << State{false} << QList<C>{C::Cancel, C::ChooseFont};
}

void TestSystemSetupRules::okNeedsTheNumbering()
{
    QFETCH(State, state);
    QFETCH(QList<Command>, enabled);
    // The expected lists are not sorted, so the rules must report commands in exactly this order.
    QCOMPARE(rules(state).enabled(), enabled);
}

QTEST_GUILESS_MAIN(TestSystemSetupRules)
#include "tst_system_setup_rules.moc"
