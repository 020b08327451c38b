#include "products/ui/product_register_state.h"

#include <QTest>

using C = ProductRegisterCommand;
using Mode = ProductRegisterState::Mode;

Q_DECLARE_METATYPE(ProductRegisterState)

class TestProductRegisterState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enabledCommands_data();
    void enabledCommands();
};

namespace {

ProductRegisterState stateOf(Mode mode, bool current, bool changed = false, bool component = false,
                             bool serial = false)
{
    return {mode, current, changed, component, serial};
}

} // namespace

void TestProductRegisterState::enabledCommands_data()
{
    QTest::addColumn<ProductRegisterState>("state");
    QTest::addColumn<QList<C>>("enabled");
    QTest::newRow("browse, empty list") << stateOf(Mode::Browse, false)
                                        << QList<C>{C::Search, C::Add, C::Import, C::Export, C::Close};
    QTest::newRow("browse, product current")
        << stateOf(Mode::Browse, true)
        << QList<C>{C::Search, C::Add, C::Edit, C::Delete, C::ReceiveStock, C::Import, C::Export, C::Close};
    QTest::newRow("adding, nothing typed") << stateOf(Mode::Adding, true) << QList<C>{C::Cancel, C::Close};
    QTest::newRow("adding, typed") << stateOf(Mode::Adding, true, true) << QList<C>{C::Save, C::Cancel, C::Close};
    QTest::newRow("adding keeps set and serials closed")
        << stateOf(Mode::Adding, true, true, true, true) << QList<C>{C::Save, C::Cancel, C::Close};
    QTest::newRow("editing, unchanged")
        << stateOf(Mode::Editing, true) << QList<C>{C::Cancel, C::AddComponent, C::AddSerial, C::Close};
    QTest::newRow("editing, changed, component and serial current")
        << stateOf(Mode::Editing, true, true, true, true)
        << QList<C>{C::Save, C::Cancel, C::AddComponent, C::RemoveComponent, C::AddSerial, C::RemoveSerial, C::Close};
}

void TestProductRegisterState::enabledCommands()
{
    QFETCH(ProductRegisterState, state);
    QFETCH(QList<C>, enabled);
    const CommandStates<C> states = productRegisterCommands(state);
    QCOMPARE(states.enabled(), enabled);
    QVERIFY(states.hidden().isEmpty());
}

QTEST_GUILESS_MAIN(TestProductRegisterState)
#include "tst_product_register_state.moc"
