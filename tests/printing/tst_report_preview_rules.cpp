/*
 * Checks which preview-window commands the rules enable for a given page state. As the row names
 * show, State holds the current page and the page count, so {2, 3} is the middle of three.
 * Previous and next are enabled only when a page lies that way. In every row the seven other
 * commands stay enabled and none is hidden.
 */
#include "printing/report_preview_rules.h"

#include <QTest>

using namespace ReportPreviewRules;

// The preview window's page commands, as a table of pages.
class TestReportPreviewRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pageMovesNeedAPage_data();
    void pageMovesNeedAPage();
};

void TestReportPreviewRules::pageMovesNeedAPage_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("next");
    // With no pages laid out, neither move has a target.
    QTest::newRow("not laid out yet") << State{0, 0} << false << false;
    QTest::newRow("one page") << State{1, 1} << false << false;
    QTest::newRow("first of three") << State{1, 3} << false << true;
    QTest::newRow("middle of three") << State{2, 3} << true << true;
    QTest::newRow("last of three") << State{3, 3} << true << false;
}

void TestReportPreviewRules::pageMovesNeedAPage()
{
    QFETCH(State, state);
    QFETCH(bool, previous);
    QFETCH(bool, next);
    // rules() is called afresh for each row and returns the states of every command.
    const CommandStates<Command> states = rules(state);
    QCOMPARE(states.isEnabled(Command::PreviousPage), previous);
    QCOMPARE(states.isEnabled(Command::NextPage), next);
    // These commands do not depend on the page, so they must be enabled even with zero pages.
    for (Command always : {Command::Print, Command::SaveAsPdf, Command::ZoomIn, Command::ZoomOut,
                           Command::FitWidth, Command::WholePage, Command::Close})
        QVERIFY(states.isEnabled(always));
    // No row hides any command; only enabling varies.
    QVERIFY(states.hidden().isEmpty());
}

QTEST_GUILESS_MAIN(TestReportPreviewRules)
#include "tst_report_preview_rules.moc"
