/*
 * Checks, case by case, which commands ItemListRules::rules enables for each window State. Each
 * row gives a State and the exact enabled list in order, and no row ever expects a hidden command.
 * Going by the row names, the four State values are the list number, editing, a cell changed and a
 * row current.
 */
#include "itemlists/item_list_rules.h"

#include <QTest>

using C = ItemListRules::Command;
using State = ItemListRules::State;

// Registering State as a metatype lets it travel through the data column and QFETCH.
Q_DECLARE_METATYPE(State)

// Which of the item list register's commands each state of the window offers.
class TestItemListRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enabledCommands_data();
    void enabledCommands();
};

void TestItemListRules::enabledCommands_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<QList<C>>("enabled");

    QTest::newRow("list 0, its item 0 current") << State{0, false, false, true}
                                               << QList<C>{C::ChooseCategory, C::Delete, C::Close};
    QTest::newRow("list 0, no row current") << State{0, false, false, false}
                                           << QList<C>{C::ChooseCategory, C::Close};
    QTest::newRow("a list, browsing") << State{7, false, false, true}
                                     << QList<C>{C::ChooseCategory, C::AddNew, C::Edit, C::Delete, C::Prints, C::Close};
    QTest::newRow("a list, past its last row") << State{7, false, false, false}
                                              << QList<C>{C::ChooseCategory, C::AddNew, C::Edit, C::Prints, C::Close};
    QTest::newRow("editing, nothing changed")
        << State{7, true, false, true}
        << QList<C>{C::ChooseCategory, C::AddNew, C::Save, C::Delete, C::Prints};
    // Once a cell has changed, both ChooseCategory and Close drop out of the enabled list.
    QTest::newRow("editing, a cell changed")
        << State{7, true, true, true} << QList<C>{C::AddNew, C::Save, C::Delete, C::Prints};
}

void TestItemListRules::enabledCommands()
{
    QFETCH(State, state);
    QFETCH(QList<C>, enabled);
    const CommandStates<C> states = ItemListRules::rules(state);
    QCOMPARE(states.enabled(), enabled);
    // Every case expects the hidden list to be empty.
    QCOMPARE(states.hidden(), QList<C>());
}

QTEST_GUILESS_MAIN(TestItemListRules)
#include "tst_item_list_rules.moc"
