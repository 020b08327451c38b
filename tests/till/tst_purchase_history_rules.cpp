/*
 * Drives PurchaseHistoryRules::rules with a State holding only whether a row is selected and
 * checks the CommandStates it returns. Ok follows that flag, Cancel stays enabled either way, and
 * nothing is ever hidden.
 */
#include "till/purchase_history_rules.h"

#include <QTest>

using Command = PurchaseHistoryRules::Command;

class TestPurchaseHistoryRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buttons_data();
    void buttons();
};

// Two rows cover both values of the only input flag, and ok is the expected enabling of
// Command::Ok for each.
void TestPurchaseHistoryRules::buttons_data()
{
    QTest::addColumn<bool>("rowSelected");
    QTest::addColumn<bool>("ok");

    QTest::newRow("a line is current") << true << true;
    QTest::newRow("no line is current") << false << false;
}

void TestPurchaseHistoryRules::buttons()
{
    QFETCH(bool, rowSelected);
    QFETCH(bool, ok);

    const CommandStates<Command> states = PurchaseHistoryRules::rules(PurchaseHistoryRules::State{rowSelected});
    QCOMPARE(states.isEnabled(Command::Ok), ok);
    QVERIFY(states.isEnabled(Command::Cancel));
    QVERIFY(states.hidden().isEmpty());
}

QTEST_APPLESS_MAIN(TestPurchaseHistoryRules)
#include "tst_purchase_history_rules.moc"
