/*
 * Checks the drawer count, the cash a shift should hold and when a cash movement needs approval.
 * CashCount is filled either with piece counts per denomination in satang, each later count for a
 * denomination replacing the earlier one, or with a typed total. The two modes replace each other.
 * ShiftFigures turns a shift's amounts into expected cash and the over or short of a count.
 * CashMovement::needsApproval compares an amount with the owner's limit.
 */
#include "shift/cash_count.h"
#include "shift/cash_movement.h"
#include "shift/shift_figures.h"
#include "shift/thai_cash.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Pieces = QList<QPair<qint64, qint64>>;

// Registers ShiftFigures so it can be used as a QTest data column.
Q_DECLARE_METATYPE(ShiftFigures)

// The count of the drawer by Thai notes and coins, and the cash a shift should hold.
class TestCashCount : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countsByNotesAndCoins_data();
    void countsByNotesAndCoins();
    void refusesWhatIsNoThaiCash_data();
    void refusesWhatIsNoThaiCash();
    void typedTotalReplacesPieces();
    void expectedCashAndOverShort_data();
    void expectedCashAndOverShort();
    void approvalAboveOwnersLimit_data();
    void approvalAboveOwnersLimit();
};

namespace {

// Parses the literal and dereferences the result, so only well-formed amounts are passed.
Money baht(const char *text)
{
    return *Money::fromString(QString::fromLatin1(text));
}

} // namespace

void TestCashCount::countsByNotesAndCoins_data()
{
    QTest::addColumn<Pieces>("pieces");
    QTest::addColumn<Money>("total");
    QTest::newRow("nothing counted") << Pieces{} << Money();
    // The values are in satang: 1000 + 500 + 100 + 50 + 20 = 1670 baht.
    QTest::newRow("one of every note") << Pieces{{100000, 1}, {50000, 1}, {10000, 1}, {5000, 1}, {2000, 1}}
                                       << baht("1670");
    // 10 + 5 + 2 + 1 + 0.50 + 0.25 = 18.75 baht.
    QTest::newRow("one of every coin") << Pieces{{1000, 1}, {500, 1}, {200, 1}, {100, 1}, {50, 1}, {25, 1}}
                                       << baht("18.75");
    QTest::newRow("three 25-satang coins are 75 satang") << Pieces{{25, 3}} << baht("0.75");
    // 1000 + 3×100 + 50 + 2×20 + 2×2 = 1394 baht.
    QTest::newRow("a float of 1,394 baht") << Pieces{{100000, 1}, {10000, 3}, {5000, 1}, {2000, 2}, {200, 2}}
                                           << baht("1394");
    // The second count of 20-baht notes replaces the first: 2 × 20 = 40, not 7 × 20 = 140.
    QTest::newRow("a count set again replaces the first") << Pieces{{2000, 5}, {2000, 2}} << baht("40");
    // Setting the 20-baht count to zero drops it, which leaves only the 1-baht coin.
    QTest::newRow("a count set to nothing drops the value") << Pieces{{2000, 5}, {2000, 0}, {100, 1}} << baht("1");
}

void TestCashCount::countsByNotesAndCoins()
{
    QFETCH(Pieces, pieces);
    QFETCH(Money, total);
    CashCount count;
    for (const auto &[satang, number] : pieces)
        QVERIFY(count.setPieces(satang, number));
    QCOMPARE(count.total(), total);
    // A count is entered exactly when some pieces remain, so the empty row is not entered.
    QCOMPARE(count.isEntered(), !count.pieces().isEmpty());
}

void TestCashCount::refusesWhatIsNoThaiCash_data()
{
    QTest::addColumn<qint64>("satang");
    QTest::addColumn<qint64>("pieces");
    QTest::newRow("a 200-baht note does not circulate here") << qint64(20000) << qint64(1);
    QTest::newRow("a 10-satang coin") << qint64(10) << qint64(4);
    QTest::newRow("a negative count") << qint64(10000) << qint64(-1);
}

void TestCashCount::refusesWhatIsNoThaiCash()
{
    QFETCH(qint64, satang);
    QFETCH(qint64, pieces);
    CashCount count;
    // A refused call leaves the count untouched: nothing entered and a total of zero.
    QVERIFY(!count.setPieces(satang, pieces));
    QVERIFY(!count.isEntered());
    QCOMPARE(count.total(), Money());
}

void TestCashCount::typedTotalReplacesPieces()
{
    CashCount count;
    QVERIFY(count.setPieces(100000, 2));
    // A typed total clears the pieces.
    QVERIFY(count.setTotal(baht("1394.50")));
    QVERIFY(count.isTyped());
    QVERIFY(count.pieces().isEmpty());
    QCOMPARE(count.total(), baht("1394.50"));
    // A negative total is refused and the typed 1394.50 is kept.
    QVERIFY(!count.setTotal(baht("-1")));
    // Setting pieces ends typed mode, and the total then comes from the pieces alone: 50.
    QVERIFY(count.setPieces(5000, 1));
    QVERIFY(!count.isTyped());
    QCOMPARE(count.total(), baht("50"));
    QVERIFY(count.setTotal(Money()));
    QVERIFY(count.isEntered());  // an empty drawer counted is a count
}

void TestCashCount::expectedCashAndOverShort_data()
{
    QTest::addColumn<ShiftFigures>("figures");
    QTest::addColumn<Money>("counted");
    QTest::addColumn<Money>("expected");
    QTest::addColumn<Money>("overShort");

    // Expected cash is 1000 + 700 − 486 + 500 − 300 = 1414. Card and credit sales are not part of
    // it.
    ShiftFigures day;
    day.openingFloat = baht("1000");
    day.cashReceived = baht("700");
    day.changeGiven = baht("486");
    day.cashIn = baht("500");
    day.cashOut = baht("300");
    day.cardSales = baht("40");      // beside the cash, never in it
    day.creditSales = baht("107");
    // Over/short is counted minus expected: 1394 − 1414 = −20.
    QTest::newRow("20 baht short") << day << baht("1394") << baht("1414") << baht("-20");
    QTest::newRow("counted right") << day << baht("1414") << baht("1414") << Money();
    QTest::newRow("25 satang over") << day << baht("1414.25") << baht("1414") << baht("0.25");

    ShiftFigures refunded = day;
    // A cash refund of 107 lowers the expected cash to 1414 − 107 = 1307.
    refunded.cashRefunds = baht("107");
    QTest::newRow("a cash refund leaves the drawer") << refunded << baht("1307") << baht("1307") << Money();

    ShiftFigures idle;
    idle.openingFloat = baht("500");
    QTest::newRow("nothing sold") << idle << baht("500") << baht("500") << Money();
    // Counting zero against the float of 500 gives −500.
    QTest::newRow("float taken out, nothing counted") << idle << Money() << baht("500") << baht("-500");
}

void TestCashCount::expectedCashAndOverShort()
{
    QFETCH(ShiftFigures, figures);
    QFETCH(Money, counted);
    QFETCH(Money, expected);
    QFETCH(Money, overShort);
    QCOMPARE(figures.expectedCash(), expected);
    QCOMPARE(figures.overShort(counted), overShort);
}

void TestCashCount::approvalAboveOwnersLimit_data()
{
    QTest::addColumn<Money>("amount");
    QTest::addColumn<Money>("limit");
    QTest::addColumn<bool>("needsApproval");
    // Approval is needed only above the limit, so 1000 itself passes. A limit of zero makes every
    // amount ask.
    QTest::newRow("below the limit") << baht("999.75") << baht("1000") << false;
    QTest::newRow("at the limit") << baht("1000") << baht("1000") << false;
    QTest::newRow("a satang above") << baht("1000.01") << baht("1000") << true;
    QTest::newRow("no limit set: every one asks") << baht("1") << Money() << true;
}

void TestCashCount::approvalAboveOwnersLimit()
{
    QFETCH(Money, amount);
    QFETCH(Money, limit);
    QFETCH(bool, needsApproval);
    QCOMPARE(CashMovement::needsApproval(amount, limit), needsApproval);
}

// The tests use no widgets, so a GUI-less test main is enough.
QTEST_GUILESS_MAIN(TestCashCount)
#include "tst_cash_count.moc"
