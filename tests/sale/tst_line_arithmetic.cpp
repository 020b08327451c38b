/*
 * Checks LineArithmetic's VAT and discount figures on a BillLine. computesLineVat calls lineVat
 * with an amount, a VAT category and a rate. recomputesAfterEdits sets either a discount rate or a
 * discount amount, calls the matching apply function, then reads discount, discSum, totalAmount
 * and vatAmount back off the line. marksAmountsThatOverflow checks that huge, infinite or NaN
 * products set amountsOverflowed. Amounts are passed as strings through Money::fromString, whose
 * result is dereferenced without a check, so every test string must parse.
 */
#include "sale/bill_line.h"
#include "sale/line_arithmetic.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A line of VAT-added goods before its amounts are computed.
BillLine vatAddedLine(double quantity, const QString &price)
{
    BillLine line;
    line.quantity = quantity;
    line.unitPrice = *Money::fromString(price);
    // In the rows below, category 1 adds VAT on top of the amount, while category 2 treats the
    // amount as already including it.
    line.vatCat = 1;
    return line;
}

} // namespace

class TestLineArithmetic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void computesLineVat_data();
    void computesLineVat();
    void recomputesAfterEdits_data();
    void recomputesAfterEdits();
    void marksAmountsThatOverflow_data();
    void marksAmountsThatOverflow();
};

void TestLineArithmetic::computesLineVat_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("vatCat");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("vat");

    // 107 with VAT included at 7 % holds 107 × 7 / 107 = 7.00. 100 with VAT added gives 7.00.
    // Category 0 and the unknown category 5 both give 0.
    QTest::newRow("included 107") << u"107"_s << 2 << 7.0 << u"7.00"_s;
    QTest::newRow("added 100") << u"100"_s << 1 << 7.0 << u"7.00"_s;
    QTest::newRow("no VAT") << u"100"_s << 0 << 7.0 << u"0.00"_s;
    QTest::newRow("unknown kind carries none") << u"100"_s << 5 << 7.0 << u"0.00"_s;
    // 97 × 7 / 107 = 6.3457…, which rounds to 6.35. 0.5 × 7 % = 0.035 rounds up to 0.04, and
    // -0.035 rounds to -0.04, away from zero.
    QTest::newRow("included rounds once") << u"97"_s << 2 << 7.0 << u"6.35"_s;
    QTest::newRow("added half satang rounds up") << u"0.5"_s << 1 << 7.0 << u"0.04"_s;
    QTest::newRow("negative rounds away from zero") << u"-0.5"_s << 1 << 7.0 << u"-0.04"_s;
}

void TestLineArithmetic::computesLineVat()
{
    QFETCH(QString, amount);
    QFETCH(int, vatCat);
    QFETCH(double, rate);
    QFETCH(QString, vat);
    // Both sides are compared as four-decimal strings, so any fraction left below a satang shows
    // up.
    QCOMPARE(LineArithmetic::lineVat(*Money::fromString(amount), vatCat, rate).toString(4),
             Money::fromString(vat)->toString(4));
}

void TestLineArithmetic::recomputesAfterEdits_data()
{
    QTest::addColumn<double>("quantity");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("discountRate");
    QTest::addColumn<QString>("discountAmount"); // empty: the rate was edited
    QTest::addColumn<QString>("expectedRate");
    QTest::addColumn<QString>("expectedDiscSum");
    QTest::addColumn<QString>("expectedTotal");
    QTest::addColumn<QString>("expectedVat");

    // 3 × 100 = 300, a 10 % discount is 30, the total is 270 and VAT is 270 × 7 % = 18.90. In the
    // next row, 10 % of 0.55 is 0.055, which rounds to 0.06; that leaves 0.49, whose VAT of 0.0343
    // rounds to 0.03.
    QTest::newRow("rate 10 %") << 3.0 << u"100"_s << u"10"_s << QString() << u"10"_s << u"30"_s << u"270"_s
                               << u"18.90"_s;
    QTest::newRow("rate rounds the discount to satang")
        << 1.0 << u"0.55"_s << u"10"_s << QString() << u"10"_s << u"0.06"_s << u"0.49"_s << u"0.03"_s;
    // Editing the amount resets the rate to 0: 2 × 50 = 100, less 10 leaves 90, and VAT is 6.30.
    QTest::newRow("amount 10 clears the rate")
        << 2.0 << u"50"_s << u"5"_s << u"10"_s << u"0"_s << u"10"_s << u"90"_s << u"6.30"_s;
    // 12.505 × 160 = 2000.8, with VAT 140.056 → 140.06. 2.505 × 1.99 = 4.98495 → 4.98, with VAT
    // 0.3486 → 0.35. 17.391 × 6730.15 = 117044.03865 → 117044.04, with VAT 8193.0828 → 8193.08.
    QTest::newRow("weighed quantity") << 12.505 << u"160"_s << u"0"_s << QString() << u"0"_s << u"0"_s
                                      << u"2000.8"_s << u"140.06"_s;
    QTest::newRow("weighed line rounded once to satang") << 2.505 << u"1.99"_s << u"0"_s << QString() << u"0"_s
                                                         << u"0"_s << u"4.98"_s << u"0.35"_s;
    QTest::newRow("large product rounded once") << 17.391 << u"6730.15"_s << u"0"_s << QString() << u"0"_s
                                                << u"0"_s << u"117044.04"_s << u"8193.08"_s;
}

void TestLineArithmetic::recomputesAfterEdits()
{
    QFETCH(double, quantity);
    QFETCH(QString, price);
    QFETCH(QString, discountRate);
    QFETCH(QString, discountAmount);

    BillLine line = vatAddedLine(quantity, price);
    line.discount = *Money::fromString(discountRate);
    if (discountAmount.isEmpty()) {
        LineArithmetic::applyDiscountRate(line, 7);
    } else {
        // The amount path needs discSum set on the line before applyDiscountAmount runs, because
        // that is the value it works from.
        line.discSum = *Money::fromString(discountAmount);
        LineArithmetic::applyDiscountAmount(line, 7);
    }

    QFETCH(QString, expectedRate);
    QFETCH(QString, expectedDiscSum);
    QFETCH(QString, expectedTotal);
    QFETCH(QString, expectedVat);
    QCOMPARE(line.discount, *Money::fromString(expectedRate));
    QCOMPARE(line.discSum, *Money::fromString(expectedDiscSum));
    QCOMPARE(line.totalAmount, *Money::fromString(expectedTotal));
    QCOMPARE(line.vatAmount, *Money::fromString(expectedVat));
}

void TestLineArithmetic::marksAmountsThatOverflow_data()
{
    QTest::addColumn<double>("quantity");
    QTest::addColumn<QString>("price");
    QTest::addColumn<bool>("overflowed");

    QTest::newRow("ordinary line") << 3.0 << u"19.99"_s << false;
    // Each overflowing row multiplies quantity by price beyond what the line's amounts can hold;
    // NaN and infinity are flagged as well as large finite values.
    QTest::newRow("quantity 1e20") << 1e20 << u"10"_s << true;
    QTest::newRow("negative quantity 1e20") << -1e20 << u"10"_s << true;
    QTest::newRow("infinite quantity") << std::numeric_limits<double>::infinity() << u"10"_s << true;
    QTest::newRow("quantity not a number") << std::nan("") << u"10"_s << true;
    QTest::newRow("largest price twice") << 2.0 << u"922337203685477"_s << true;
}

void TestLineArithmetic::marksAmountsThatOverflow()
{
    QFETCH(double, quantity);
    QFETCH(QString, price);
    QFETCH(bool, overflowed);

    BillLine line = vatAddedLine(quantity, price);
    // Running the full rate recompute fills every amount, so the flag reflects the whole line and
    // not just the product.
    LineArithmetic::applyDiscountRate(line, 7);
    QCOMPARE(line.amountsOverflowed(), overflowed);
}

QTEST_GUILESS_MAIN(TestLineArithmetic)
#include "tst_line_arithmetic.moc"
