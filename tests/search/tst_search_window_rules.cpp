#include "search/search_window_rules.h"

#include <QTest>

using namespace SearchWindowRules;

// The search and pick windows' enabling rules, as a table of window states.
class TestSearchWindowRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enablesByCodeFindAndLogin_data();
    void enablesByCodeFindAndLogin();
};

void TestSearchWindowRules::enablesByCodeFindAndLogin_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<QList<Command>>("enabled");
    QTest::addColumn<bool>("deleteShown");
    const QList<Command> always = {Command::OkKey, Command::Find, Command::Cancel};
    QTest::newRow("opened: OK waits for a code") << State{false, false, false} << always << false;
    QTest::newRow("code typed") << State{true, false, false} << QList<Command>{Command::Ok} + always << false;
    QTest::newRow("a find found a row") << State{true, true, false}
                                        << QList<Command>{Command::Ok, Command::FindNext} + always << false;
    QTest::newRow("record-delete code") << State{false, false, true} << always + QList<Command>{Command::Delete}
                                        << true;
}

void TestSearchWindowRules::enablesByCodeFindAndLogin()
{
    QFETCH(State, state);
    QFETCH(QList<Command>, enabled);
    QFETCH(bool, deleteShown);
    std::sort(enabled.begin(), enabled.end());
    const CommandStates<Command> states = rules(state);
    QCOMPARE(states.enabled(), enabled);
    QCOMPARE(states.isShown(Command::Delete), deleteShown);
    QVERIFY(!states.isEnabled(Command::OkAll));
}

QTEST_GUILESS_MAIN(TestSearchWindowRules)
#include "tst_search_window_rules.moc"
