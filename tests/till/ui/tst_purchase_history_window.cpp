/*
 * Checks that the purchase history window's OK button follows the grid's current line. It is
 * enabled and accepts when a line is current, and is disabled otherwise. Fresh rows leave the last
 * line current.
 */
#include "till/ui/purchase_history_window.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPurchaseHistoryWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void okFollowsTheCurrentLine_data();
    void okFollowsTheCurrentLine();
};

void TestPurchaseHistoryWindow::okFollowsTheCurrentLine_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("clearCurrent");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("the last line is current") << 2 << false << true;
    QTest::newRow("no history") << 0 << false << false;
    QTest::newRow("the current line was cleared") << 2 << true << false;
}

void TestPurchaseHistoryWindow::okFollowsTheCurrentLine()
{
    QFETCH(int, lines);
    QFETCH(bool, clearCurrent);
    QFETCH(bool, accepted);

    // Rows differ only in their first field, so with two lines the last one, row 1, becomes
    // current.
    QList<PurchaseHistoryRow> rows;
    for (int line = 1; line <= lines; ++line)
        rows.append({670700000 + line, u"07/05/2567"_s, 1, Money::fromBaht(10), Money::fromBaht(10), QString()});
    PurchaseHistoryWindow window(u"สมชาย"_s, u"น้ำปลา"_s, rows);
    if (clearCurrent)
        window.grid()->setCurrentCell(-1, -1);
    if (lines > 0 && !clearCurrent)
        QCOMPARE(window.grid()->currentRow(), lines - 1);

    QCOMPARE(window.okButton()->isEnabled(), accepted);
    // The window is shown so the click reaches the button. A disabled OK ignores the click, so the
    // result stays Rejected and the window stays open.
    window.show();
    QTest::mouseClick(window.okButton(), Qt::LeftButton);
    QCOMPARE(window.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(window.isVisible(), !accepted);
}

QTEST_MAIN(TestPurchaseHistoryWindow)
#include "tst_purchase_history_window.moc"
