/*
 * Checks the change window, a non-modal notice shown after payment. placement() is tested as a
 * pure function of the notice kind, a position kept in twips, the screen and window sizes, and the
 * totals height. The other tests build a real window over a temporary settings file. They check
 * its title and labels, and that F1 hides it and stores its position back in twips.
 */
#include "core/settings_store.h"
#include "tests/till/ui/dialog_controls.h"
#include "till/ui/change_window.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace DialogControls;

class TestChangeWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placement_data();
    void placement();
    void showsNotice();
    void f1ClosesAndKeepsPlace();
};

namespace {

// A 1280 x 1024 screen and a 400 x 300 window put the bottom-right corner at x 880 = 1280 - 400.
// For cash, y is 624 = 1024 - 300 - 100 for the totals.
const QSize Screen(1280, 1024);
const QSize Window(400, 300);
constexpr int TotalsHeight = 100;

ChangeNotice cashNotice()
{
    return ChangeNotice::forCash(Money::fromBaht(200), Money::fromBaht(107), Money::fromBaht(93), false);
}

ChangeNotice cardNotice()
{
    return ChangeNotice::forBank({PaymentWay::Card, u"4111"_s, 4, u"ธ.กสิกรไทย"_s, {}}, Money::fromBaht(107));
}

} // namespace

// Kept twips divide by 15 into pixels, so (1500, 3000) lands at (100, 200). A cash window kept
// within 119 twips of the left or 239 of the top, or never placed, moves right or down to the
// bottom-right corner above the totals. A card window keeps even (0, 0). Places past an edge are
// pulled in: 15000 twips is 1000 px, which becomes x 880, and a card's y becomes 724 = 1024 - 300,
// with no totals margin.
void TestChangeWindow::placement_data()
{
    QTest::addColumn<bool>("cash");
    QTest::addColumn<QPoint>("keptTwips");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("cash at the kept place") << true << QPoint(1500, 3000) << QPoint(100, 200);
    QTest::newRow("cash near the left edge goes right") << true << QPoint(119, 3000) << QPoint(880, 200);
    QTest::newRow("cash near the top goes down above the totals") << true << QPoint(1500, 239) << QPoint(100, 624);
    QTest::newRow("cash never placed: bottom right") << true << QPoint(0, 0) << QPoint(880, 624);
    QTest::newRow("card always at the kept place") << false << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("kept place past the right edge is pulled in") << true << QPoint(15000, 3000) << QPoint(880, 200);
    QTest::newRow("kept place below the bottom is pulled up") << false << QPoint(1500, 15000) << QPoint(100, 724);
}

void TestChangeWindow::placement()
{
    QFETCH(bool, cash);
    QFETCH(QPoint, keptTwips);
    QFETCH(QPoint, expected);
    QCOMPARE(ChangeWindow::placement(cash ? cashNotice() : cardNotice(), keptTwips, Screen, Window, TotalsHeight),
             expected);
}

void TestChangeWindow::showsNotice()
{
    // Settings live in a throwaway folder, so a stored position does not carry over between runs.
    QTemporaryDir folder;
    auto settings = SettingsStore::atFile(folder.filePath(u"pos.ini"_s));
    ChangeWindow window(*settings);
    window.showNotice(cashNotice(), TotalsHeight);
    QVERIFY(window.isVisible());
    QVERIFY(!window.isModal());
    QCOMPARE(window.windowTitle(), u"เงินทอน Change"_s);
    QCOMPARE(text(window, u"lblTotal"_s), u"93.00"_s);
    QCOMPARE(text(window, u"lbl0"_s), u"รับเงินสด Cash :"_s);
    QCOMPARE(text(window, u"LblAmt0"_s), u"200.00"_s);
    QCOMPARE(text(window, u"LblAmt1"_s), u"107.00"_s);
    // The cash notice fills three amount labels in order: received 200, net 107 and change 93.
    QCOMPARE(text(window, u"LblAmt2"_s), u"93.00"_s);

    // placed at its shown size: whole at the bottom right of the screen
    QCOMPARE(window.frameGeometry().right(), window.screen()->availableGeometry().right());
}

void TestChangeWindow::f1ClosesAndKeepsPlace()
{
    QTemporaryDir folder;
    auto settings = SettingsStore::atFile(folder.filePath(u"pos.ini"_s));
    settings->setNumber(SettingsStore::SettingsSection, ChangeWindow::LeftKey, 1500);
    settings->setNumber(SettingsStore::SettingsSection, ChangeWindow::TopKey, 3000);
    ChangeWindow window(*settings);
    window.showNotice(cardNotice(), TotalsHeight);
    QCOMPARE(window.windowTitle(), u"ชำระโดย : ธ.กสิกรไทย"_s);
    // The move to (200, 300) is what F1 stores: 200 x 15 = 3000 and 300 x 15 = 4500 twips,
    // replacing the 1500 and 3000 it started from.
    window.move(200, 300);
    QTest::keyClick(&window, Qt::Key_F1);
    QVERIFY(!window.isVisible());
    QCOMPARE(settings->number(SettingsStore::SettingsSection, ChangeWindow::LeftKey), 3000);
    QCOMPARE(settings->number(SettingsStore::SettingsSection, ChangeWindow::TopKey), 4500);
}

QTEST_MAIN(TestChangeWindow)
#include "tst_change_window.moc"
