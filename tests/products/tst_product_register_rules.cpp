/*
 * Checks ProductRegisterRules::rules, which turns the product register's state into the commands
 * it enables. A State holds the mode, whether a product is current, whether there are unsaved
 * changes, and whether a component and a serial are current, in the order stateOf passes them.
 * Each row lists the enabled commands in the order enabled() must return them, and in every row no
 * command is hidden.
 */
#include "products/product_register_rules.h"

#include <QTest>

using C = ProductRegisterRules::Command;
using State = ProductRegisterRules::State;
using Mode = State::Mode;

Q_DECLARE_METATYPE(State)

class TestProductRegisterRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enabledCommands_data();
    void enabledCommands();
};

namespace {

// Only the trailing flags have defaults, so each row names just what differs from a plain state.
State stateOf(Mode mode, bool current, bool changed = false, bool component = false, bool serial = false)
{
    return {mode, current, changed, component, serial};
}

} // namespace

void TestProductRegisterRules::enabledCommands_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<QList<C>>("enabled");
    // With no current product, Edit, Delete and ReceiveStock stay disabled.
    QTest::newRow("browse, empty list") << stateOf(Mode::Browse, false)
                                        << QList<C>{C::Search, C::Add, C::Import, C::Export, C::Close};
    QTest::newRow("browse, product current")
        << stateOf(Mode::Browse, true)
        << QList<C>{C::Search, C::Add, C::Edit, C::Delete, C::ReceiveStock, C::Import, C::Export, C::Close};
    // Save waits until something is typed, while Cancel and Close are available from the start of
    // adding.
    QTest::newRow("adding, nothing typed") << stateOf(Mode::Adding, true) << QList<C>{C::Cancel, C::Close};
    QTest::newRow("adding, typed") << stateOf(Mode::Adding, true, true) << QList<C>{C::Save, C::Cancel, C::Close};
    // Component and serial commands stay disabled while adding, even with both flags set.
    QTest::newRow("adding keeps set and serials closed")
        << stateOf(Mode::Adding, true, true, true, true) << QList<C>{C::Save, C::Cancel, C::Close};
    // While editing, components and serials can be added straight away; removing one needs a
    // matching current component or serial.
    QTest::newRow("editing, unchanged")
        << stateOf(Mode::Editing, true) << QList<C>{C::Cancel, C::AddComponent, C::AddSerial, C::Close};
    QTest::newRow("editing, changed, component and serial current")
        << stateOf(Mode::Editing, true, true, true, true)
        << QList<C>{C::Save, C::Cancel, C::AddComponent, C::RemoveComponent, C::AddSerial, C::RemoveSerial, C::Close};
}

void TestProductRegisterRules::enabledCommands()
{
    QFETCH(State, state);
    QFETCH(QList<C>, enabled);
    const CommandStates<C> states = ProductRegisterRules::rules(state);
    // QCOMPARE on lists also compares order, so rules must give the commands in the listed
    // sequence.
    QCOMPARE(states.enabled(), enabled);
    QCOMPARE(states.hidden(), QList<C>());
}

QTEST_GUILESS_MAIN(TestProductRegisterRules)
#include "tst_product_register_rules.moc"
