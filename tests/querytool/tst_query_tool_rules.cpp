/*
 * Checks which commands QueryToolRules::rules enables for combinations of the four state flags. In
 * every tested state the two Delete commands and Exit are enabled; Execute needs a statement,
 * TableNames needs listed tables, FieldNames and DropTemplate need a chosen table, and CopyResult
 * and SaveResult need a result. No tested state hides a command, it only leaves it disabled.
 */
#include "querytool/query_tool_rules.h"

#include <QTest>

using namespace QueryToolRules;

class TestQueryToolRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enablesCommandsByState_data();
    void enablesCommandsByState();
};

void TestQueryToolRules::enablesCommandsByState_data()
{
    QTest::addColumn<bool>("hasStatement");
    QTest::addColumn<bool>("tableChosen");
    QTest::addColumn<bool>("hasTables");
    QTest::addColumn<bool>("hasResult");
    QTest::addColumn<QList<Command>>("enabled");
    // The commands enabled in every tested state, and the whole list when no flag is set.
    const QList<Command> always = {Command::DeleteMonthly, Command::DeleteAnnual, Command::Exit};
    QTest::newRow("empty statement: no Execute") << false << false << false << false << always;
    QTest::newRow("statement typed") << true << false << false << false
                                     << QList<Command>{Command::Execute, Command::DeleteMonthly,
                                                       Command::DeleteAnnual, Command::Exit};
    QTest::newRow("tables listed") << false << false << true << false
                                   << QList<Command>{Command::DeleteMonthly, Command::DeleteAnnual,
                                                     Command::TableNames, Command::Exit};
    QTest::newRow("table chosen") << true << true << true << false
                                  << QList<Command>{Command::Execute, Command::DeleteMonthly, Command::DeleteAnnual,
                                                    Command::FieldNames, Command::DropTemplate, Command::TableNames,
                                                    Command::Exit};
    QTest::newRow("rows shown") << true << false << true << true
                                << QList<Command>{Command::Execute, Command::DeleteMonthly, Command::DeleteAnnual,
                                                  Command::TableNames, Command::CopyResult, Command::SaveResult,
                                                  Command::Exit};
}

void TestQueryToolRules::enablesCommandsByState()
{
    QFETCH(bool, hasStatement);
    QFETCH(bool, tableChosen);
    QFETCH(bool, hasTables);
    QFETCH(bool, hasResult);
    QFETCH(QList<Command>, enabled);
    // Braced initialisation fills State in column order: statement, chosen table, tables listed,
    // result.
    const State state{hasStatement, tableChosen, hasTables, hasResult};
    const CommandStates<Command> states = rules(state);
    // Compared as lists, so the expected commands must follow the order rules reports them in, not
    // merely match as a set.
    QCOMPARE(states.enabled(), enabled);
    QVERIFY(states.hidden().isEmpty());
}

QTEST_GUILESS_MAIN(TestQueryToolRules)
#include "tst_query_tool_rules.moc"
