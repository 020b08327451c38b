/*
 * Tests CommandActions, which ties values of a command enum to menu items and push buttons, and
 * CommandStates, a chainable set of enable, show and check rules. Each test registers widgets
 * under commands, builds a states object and hands it to apply, then reads back each widget's
 * enabled, visible and checked flags. Every widget is parented to a local window, so Qt deletes
 * them when the test returns.
 */
#include "widgets/command_actions.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// A menu item, its push button and the check marks follow the rules' result.
class TestCommandActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void appliesToItemsAndButtons();
    void checkMarksOnlyWhereRulesGiveThem();
};

namespace {

enum class Command { Open, Close, Mark };

} // namespace

void TestCommandActions::appliesToItemsAndButtons()
{
    QWidget window;
    CommandActions<Command> actions;
    QAction *open = actions.add(Command::Open, new QAction(u"Open"_s, &window));
    QAbstractButton *openButton = actions.add(Command::Open, new QPushButton(u"Open"_s, &window));
    QAction *close = actions.add(Command::Close, new QAction(u"Close"_s, &window));
    CommandStates<Command> states;
    states.enable(Command::Open).show(Command::Close, false);
    actions.apply(states);
    QVERIFY(open->isEnabled());
    QVERIFY(openButton->isEnabled());
    QVERIFY(!close->isEnabled());
    QVERIFY(!close->isVisible());
    QCOMPARE(actions.action(Command::Open), open);
    // Mark was never added, so the lookup gives null.
    QCOMPARE(actions.action(Command::Mark), nullptr);
}

void TestCommandActions::checkMarksOnlyWhereRulesGiveThem()
{
    QWidget window;
    CommandActions<Command> actions;
    QAction *mark = actions.add(Command::Mark, new QAction(u"Mark"_s, &window));
    QAction *open = actions.add(Command::Open, new QAction(u"Open"_s, &window));
    // Both items start checked so the test can see which of them apply touches.
    for (QAction *action : {mark, open}) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    CommandStates<Command> states;
    states.check(Command::Mark, false);
    actions.apply(states);
    QVERIFY(!mark->isChecked());
    QVERIFY(open->isChecked());
    actions.apply(CommandStates<Command>().check(Command::Mark));
    QVERIFY(mark->isChecked());
}

QTEST_MAIN(TestCommandActions)
#include "tst_command_actions.moc"
