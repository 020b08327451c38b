/*
 * Qt Test cases for computeBillTotals, which turns a bill's line sums (all lines, VAT-added lines
 * and VAT-included lines), a discount rate or amount and a VAT rate into a BillTotals. Each data
 * row gives its inputs as decimal text along with the eight expected totals. These are compared to
 * four decimals so that differences below one satang show. Other cases check that a discount
 * amount given with a zero rate stands alone, and that overflowed() reports sums or results beyond
 * Money's range.
 */
#include "sale/bill_totals.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Parses a literal; the text must be a valid amount, because the result is dereferenced without a
// check.
Money baht(const char *text)
{
    return *Money::fromString(QString::fromLatin1(text));
}

} // namespace

class TestBillTotals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void computesTotals_data();
    void computesTotals();
    void discountAmountReplacesRate();
    void reportsTotalsThatOverflow_data();
    void reportsTotalsThatOverflow();
};

void TestBillTotals::computesTotals_data()
{
    QTest::addColumn<QString>("noVat");
    QTest::addColumn<QString>("vatAdded");
    QTest::addColumn<QString>("vatIncluded");
    QTest::addColumn<QString>("discountRate");
    QTest::addColumn<QString>("discountAmount");
    QTest::addColumn<QString>("vatRate");
    // expected: sum, discount, VAT added, VAT included, VAT, Vatable, net, before VAT
    QTest::addColumn<QStringList>("expected");

    // Lets each row be written as row(name) << ..., since newRow returns the QTestData that
    // receives the columns.
    const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
    row("VAT added 100") << u"0"_s << u"100"_s << u"0"_s << u"0"_s << u"0"_s << u"7"_s
                         << QStringList{u"100"_s, u"0"_s, u"7"_s, u"0"_s, u"7"_s, u"107"_s, u"107"_s, u"100"_s};
    row("VAT included 107") << u"0"_s << u"0"_s << u"107"_s << u"0"_s << u"0"_s << u"7"_s
                            << QStringList{u"107"_s, u"0"_s, u"0"_s, u"7"_s, u"7"_s, u"107"_s, u"107"_s, u"100"_s};
    // 10 % of 150 is 15, taken from the VAT-added 100, which leaves 85. The VAT is 85 × 7 % =
    // 5.95, so vatable is 90.95, net is 150 − 15 + 5.95 = 140.95 and before VAT is 135.
    row("no VAT 50 and VAT added 100 at 10 %")
        << u"50"_s << u"100"_s << u"0"_s << u"10"_s << u"0"_s << u"7"_s
        << QStringList{u"150"_s, u"15"_s, u"5.95"_s, u"0"_s, u"5.95"_s, u"90.95"_s, u"140.95"_s, u"135"_s};
    // The discount of 20 clears the VAT-added 10 and takes 10 from the VAT-included 107, leaving
    // 97. Its included VAT is 97 × 7 / 107 = 6.345…, which rounds to 6.35, so before VAT is 97 −
    // 6.35 = 90.65.
    row("discount eats the VAT-added goods first")
        << u"0"_s << u"10"_s << u"107"_s << u"0"_s << u"20"_s << u"7"_s
        << QStringList{u"117"_s, u"20"_s, u"0"_s, u"6.35"_s, u"6.35"_s, u"97"_s, u"97"_s, u"90.65"_s};
    row("no lines, discount 5 left") << u"0"_s << u"0"_s << u"0"_s << u"0"_s << u"5"_s << u"7"_s
                                     << QStringList{u"0"_s, u"5"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"-5"_s, u"-5"_s};
    row("no lines, no discount") << u"0"_s << u"0"_s << u"0"_s << u"0"_s << u"0"_s << u"7"_s
                                 << QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s};
    // 1 % of 0.5 is 0.005, which rounds to 0.01 and leaves a net of 0.49.
    row("rate discount rounds half away from zero")
        << u"0.5"_s << u"0"_s << u"0"_s << u"1"_s << u"0"_s << u"7"_s
        << QStringList{u"0.5"_s, u"0.01"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0.49"_s, u"0.49"_s};
    // The discount of 50 clears the VAT-added 10 and the VAT-included 20. The 20 left over shows
    // as vatable −20 with no VAT, and net is 130 − 50 = 80.
    row("discount larger than both kinds")
        << u"100"_s << u"10"_s << u"20"_s << u"0"_s << u"50"_s << u"7"_s
        << QStringList{u"130"_s, u"50"_s, u"0"_s, u"0"_s, u"0"_s, u"-20"_s, u"80"_s, u"80"_s};
    row("VAT rate 10 on both kinds")
        << u"0"_s << u"200"_s << u"110"_s << u"0"_s << u"0"_s << u"10"_s
        << QStringList{u"310"_s, u"0"_s, u"20"_s, u"10"_s, u"30"_s, u"330"_s, u"330"_s, u"300"_s};
    // The sum rounds to 0.01 while vatable keeps 0.005, and the VAT of 0.00035 on it rounds to 0.
    row("sum of lines rounded to satang")
        << u"0"_s << u"0.005"_s << u"0"_s << u"0"_s << u"0"_s << u"7"_s
        << QStringList{u"0.01"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0.005"_s, u"0.01"_s, u"0.01"_s};
}

void TestBillTotals::computesTotals()
{
    QFETCH(QString, noVat);
    QFETCH(QString, vatAdded);
    QFETCH(QString, vatIncluded);
    QFETCH(QString, discountRate);
    QFETCH(QString, discountAmount);
    QFETCH(QString, vatRate);
    QFETCH(QStringList, expected);

    BillLineSums sums;
    sums.vatAdded = *Money::fromString(vatAdded);
    sums.vatIncluded = *Money::fromString(vatIncluded);
    // all is the sum of the three kinds, so each row's noVat value enters only through it.
    sums.all = *Money::fromString(noVat) + sums.vatAdded + sums.vatIncluded;

    const BillTotals totals = computeBillTotals(sums, *Money::fromString(discountRate),
                                                *Money::fromString(discountAmount), vatRate.toDouble());
    const QList<Money> actual = {totals.sumTotal, totals.discount, totals.vatAdded, totals.vatIncluded,
                                 totals.vatTotal, totals.vatable, totals.netAmount, totals.beforeVat};
    for (qsizetype i = 0; i < expected.size(); ++i)
        QCOMPARE(actual.at(i).toString(4), Money::fromString(expected.at(i))->toString(4));
    // afterDiscount is not among the expected columns, so it is checked against sumTotal minus
    // discount instead.
    QCOMPARE(totals.afterDiscount, totals.sumTotal - totals.discount);
}

void TestBillTotals::discountAmountReplacesRate()
{
    BillLineSums sums;
    sums.all = baht("200");
    // 5 % of 200 gives a discount of 10.
    const BillTotals byRate = computeBillTotals(sums, baht("5"), baht("0"), 7);
    QCOMPARE(byRate.discount, baht("10"));
    // a typed amount clears the rate; the amount then stands alone
    const BillTotals byAmount = computeBillTotals(sums, Money(), baht("10"), 7);
    QCOMPARE(byAmount.discount, baht("10"));
    // The net of 190 is 200 − 10 with no VAT added.
    QCOMPARE(byAmount.netAmount, baht("190"));
}

void TestBillTotals::reportsTotalsThatOverflow_data()
{
    QTest::addColumn<Money>("all");
    QTest::addColumn<Money>("vatAdded");
    QTest::addColumn<Money>("discountRate");
    QTest::addColumn<bool>("overflowed");

    // The largest amount Money can hold, built from the largest raw qint64.
    const Money largest = Money::fromScaled(std::numeric_limits<qint64>::max());
    QTest::newRow("ordinary bill") << baht("100") << baht("100") << Money() << false;
    // Once rounded to two places, the largest sum without VAT still computes without overflow.
    QTest::newRow("largest sum without VAT") << largest.rounded(2) << Money() << Money() << false;
    // Adding 7 % VAT on top of the largest sum goes past the range.
    QTest::newRow("VAT added on the largest sum") << largest << largest << Money() << true;
    // A 200 % discount of the largest sum overflows.
    QTest::newRow("discount of 200 % of the largest sum") << largest << Money() << baht("200") << true;
    // A line sum that has already overflowed must carry through to the totals.
    QTest::newRow("lines whose sum overflowed") << Money::overflow() << Money() << Money() << true;
}

void TestBillTotals::reportsTotalsThatOverflow()
{
    QFETCH(Money, all);
    QFETCH(Money, vatAdded);
    QFETCH(Money, discountRate);
    QFETCH(bool, overflowed);

    BillLineSums sums;
    sums.all = all;
    sums.vatAdded = vatAdded;
    // Only overflowed() is checked, and the discount amount is zero in every case.
    QCOMPARE(computeBillTotals(sums, discountRate, Money(), 7).overflowed(), overflowed);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestBillTotals)
#include "tst_bill_totals.moc"
