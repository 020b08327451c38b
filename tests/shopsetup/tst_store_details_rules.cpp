/*
 * Checks the store-details window's enabling rules as a data table: each row gives a State and the
 * exact commands the rules must enable. The expected list is sorted before comparing, so enabled()
 * must report commands in ascending Command order, and no state may hide any command.
 */
#include "shopsetup/store_details_rules.h"

#include <QTest>

using namespace StoreDetailsRules;
using C = Command;

// The store-details window's enabling rules, as a table of window states.
class TestStoreDetailsRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enablesByLockAndShop_data();
    void enablesByLockAndShop();
};

void TestStoreDetailsRules::enablesByLockAndShop_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<QList<Command>>("enabled");
    // These commands are enabled whenever a shop is open. Edit joins them while locked, and Save
    // joins them while editing.
    const QList<C> common = {C::AddNew, C::Logo, C::SetMainDatabase, C::SetSecondDatabase, C::SetPictureFolder,
                             C::Close};
    QTest::newRow("locked") << State{true, true} << QList<C>{C::Edit} + common;
    QTest::newRow("editing") << State{false, true} << QList<C>{C::Save} + common;
    // With no shop open, only Close stays enabled, even with the lock on.
    QTest::newRow("no shop open") << State{true, false} << QList<C>{C::Close};
}

void TestStoreDetailsRules::enablesByLockAndShop()
{
    QFETCH(State, state);
    QFETCH(QList<Command>, enabled);
    // Sorting lets the table list commands in any order.
    std::sort(enabled.begin(), enabled.end());
    const CommandStates<Command> states = rules(state);
    QCOMPARE(states.enabled(), enabled);
    QVERIFY(states.hidden().isEmpty());
}

QTEST_GUILESS_MAIN(TestStoreDetailsRules)
#include "tst_store_details_rules.moc"
