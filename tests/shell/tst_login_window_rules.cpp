/*
 * Table tests for LoginWindowRules::rules, which maps the entry mode and the typed password length
 * to CommandStates. OK needs at least 3 characters in number entry and at least 4 in staff-list
 * mode. Cancel and ChooseShop stay enabled, and exactly one entry panel is hidden, namely the one
 * not in use.
 */
#include "shell/login_window_rules.h"

#include <QTest>

using namespace LoginWindowRules;

// The login window's OK and entry panels, as a table of what was typed.
class TestLoginWindowRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void okFollowsThePasswordLength_data();
    void okFollowsThePasswordLength();
    void oneEntryPanelAtATime_data();
    void oneEntryPanelAtATime();
};

void TestLoginWindowRules::okFollowsThePasswordLength_data()
{
    QTest::addColumn<bool>("staffList");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("ok");
    QTest::newRow("number entry, nothing typed") << false << 0 << false;
    QTest::newRow("number entry, 2 characters") << false << 2 << false;
    // Three characters is the threshold for number entry, so 2 characters fail and 3 pass.
    QTest::newRow("number entry, 3 characters") << false << 3 << true;
    QTest::newRow("staff list, 3 characters") << true << 3 << false;
    // Staff-list mode raises the threshold to 4, so the same 3 characters that pass in number
    // entry fail here.
    QTest::newRow("staff list, 4 characters") << true << 4 << true;
}

void TestLoginWindowRules::okFollowsThePasswordLength()
{
    QFETCH(bool, staffList);
    QFETCH(int, length);
    QFETCH(bool, ok);
    // The braced state is {staffList, length} in that order.
    const CommandStates<Command> states = rules({staffList, length});
    QCOMPARE(states.isEnabled(Command::Ok), ok);
    QVERIFY(states.isEnabled(Command::Cancel));
    QVERIFY(states.isEnabled(Command::ChooseShop));
}

void TestLoginWindowRules::oneEntryPanelAtATime_data()
{
    QTest::addColumn<bool>("staffList");
    QTest::addColumn<QList<Command>>("hidden");
    QTest::newRow("by number") << false << QList<Command>{Command::StaffList};
    QTest::newRow("from the staff list") << true << QList<Command>{Command::NumberEntry};
}

void TestLoginWindowRules::oneEntryPanelAtATime()
{
    QFETCH(bool, staffList);
    QFETCH(QList<Command>, hidden);
    // The length is 0 because hiding depends only on the mode. hidden() returns a list, so the
    // order of the list also counts.
    QCOMPARE(rules({staffList, 0}).hidden(), hidden);
}

QTEST_GUILESS_MAIN(TestLoginWindowRules)
#include "tst_login_window_rules.moc"
