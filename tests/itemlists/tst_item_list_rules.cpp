#include "itemlists/item_list_state.h"

#include <QTest>

using C = ItemListCommand;

Q_DECLARE_METATYPE(ItemListState)

// Which of the item list register's commands each state of the window offers.
class TestItemListState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enabledCommands_data();
    void enabledCommands();
};

void TestItemListState::enabledCommands_data()
{
    QTest::addColumn<ItemListState>("state");
    QTest::addColumn<QList<C>>("enabled");

    QTest::newRow("list 0, its item 0 current") << ItemListState{0, false, false, true}
                                               << QList<C>{C::ChooseCategory, C::Delete, C::Close};
    QTest::newRow("list 0, no row current") << ItemListState{0, false, false, false}
                                           << QList<C>{C::ChooseCategory, C::Close};
    QTest::newRow("a list, browsing") << ItemListState{7, false, false, true}
                                     << QList<C>{C::ChooseCategory, C::AddNew, C::Edit, C::Delete, C::Prints, C::Close};
    QTest::newRow("a list, past its last row") << ItemListState{7, false, false, false}
                                              << QList<C>{C::ChooseCategory, C::AddNew, C::Edit, C::Prints, C::Close};
    QTest::newRow("editing, nothing changed")
        << ItemListState{7, true, false, true}
        << QList<C>{C::ChooseCategory, C::AddNew, C::Save, C::Delete, C::Prints};
    QTest::newRow("editing, a cell changed")
        << ItemListState{7, true, true, true} << QList<C>{C::AddNew, C::Save, C::Delete, C::Prints};
}

void TestItemListState::enabledCommands()
{
    QFETCH(ItemListState, state);
    QFETCH(QList<C>, enabled);
    const CommandStates<C> states = itemListCommands(state);
    QCOMPARE(states.enabled(), enabled);
    QVERIFY(states.hidden().isEmpty());
}

QTEST_GUILESS_MAIN(TestItemListState)
#include "tst_item_list_state.moc"
