/*
 * Checks Money, a fixed-point amount whose scaled() value counts ten-thousandths, so 107 is
 * 1,070,000. The tests cover parsing text, rounding doubles half away from zero, multiplying by
 * double factors without binary error, and overflow. Overflow is a state that stays through later
 * sums, roundings and negations and prints as OverflowText. Reading database values from QVariant
 * is checked last.
 */
#include "core/money.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestMoney : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsesText_data();
    void parsesText();
    void roundsHalvesAwayFromZero_data();
    void roundsHalvesAwayFromZero();
    void multipliesWithoutBinaryDrift_data();
    void multipliesWithoutBinaryDrift();
    void reportsOverflowInsteadOfWrapping_data();
    void reportsOverflowInsteadOfWrapping();
    void readsDatabaseValues_data();
    void readsDatabaseValues();
};

void TestMoney::parsesText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("units");

    // 107 × 10,000 = 1,070,000 units.
    QTest::newRow("whole") << u"107"_s << true << qint64(1070000);
    QTest::newRow("grouped negative") << u"-1,234.5"_s << true << qint64(-12345000);
    QTest::newRow("blanks") << u" 0.25 "_s << true << qint64(2500);
    // 0.00005 is half a unit and rounds away from zero to one unit.
    QTest::newRow("fifth decimal rounds") << u"0.00005"_s << true << qint64(1);
    QTest::newRow("leading point") << u".5"_s << true << qint64(5000);
    QTest::newRow("letters") << u"12a"_s << false << qint64(0);
    QTest::newRow("empty") << QString() << false << qint64(0);
    // Only ASCII digits are accepted.
    QTest::newRow("thai digits refused") << u"๑๒"_s << false << qint64(0);
}

void TestMoney::parsesText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, units);

    const auto money = Money::fromString(text);
    QCOMPARE(money.has_value(), valid);
    if (valid)
        QCOMPARE(money->scaled(), units);
}

void TestMoney::roundsHalvesAwayFromZero_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    // 2.675 as a double lies just below 2.675 in binary, yet 2.68 is expected, so fromDouble must
    // work from the written decimal.
    QTest::newRow("2.675 up") << 2.675 << 2 << u"2.68"_s;
    QTest::newRow("-2.675 down") << -2.675 << 2 << u"-2.68"_s;
    QTest::newRow("0.5 to whole") << 0.5 << 0 << u"1"_s;
    QTest::newRow("1.005 up") << 1.005 << 2 << u"1.01"_s;
    QTest::newRow("below half") << 1.0049 << 2 << u"1.00"_s;
}

void TestMoney::roundsHalvesAwayFromZero()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);

    QCOMPARE(Money::fromDouble(value).toString(decimals), expected);
}

void TestMoney::multipliesWithoutBinaryDrift_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    // double(0.1f) is 0.100000001490116..., yet the product must be exactly 10.0000.
    QTest::newRow("single quantity 0.1") << u"100"_s << double(0.1f) << 4 << u"10.0000"_s;
    QTest::newRow("three at 19.99") << u"19.99"_s << 3.0 << 4 << u"59.9700"_s;
    QTest::newRow("half unit rounds away") << u"0.0001"_s << 0.5 << 4 << u"0.0001"_s;
    // 6730.15 × 17.391 = 117044.03865 exactly; the 5 in the fifth decimal rounds away from zero to
    // .0387.
    QTest::newRow("large product half at the 4th decimal") << u"6730.15"_s << 17.391 << 4 << u"117044.0387"_s;
    QTest::newRow("negative large product") << u"-6730.15"_s << 17.391 << 4 << u"-117044.0387"_s;
    QTest::newRow("single-precision quantity reads as written") << u"6730.15"_s << double(17.391f) << 4
                                                                << u"117044.0387"_s;
    // 1.99 × 2.505 = 4.98495, which rounds straight to 4.98. Rounding to 4.9850 first and then to
    // two decimals would give 4.99.
    QTest::newRow("rounded once to satang") << u"1.99"_s << 2.505 << 2 << u"4.98"_s;
    QTest::newRow("same product to 4 decimals") << u"1.99"_s << 2.505 << 4 << u"4.9850"_s;
    // 0.05 × 0.5 = 0.025, which rounds away from zero to 0.03.
    QTest::newRow("satang half rounds away") << u"0.05"_s << 0.5 << 2 << u"0.03"_s;
    QTest::newRow("whole baht") << u"2.5"_s << 3.0 << 0 << u"8"_s;
    // A tiny factor gives zero, not overflow or an error.
    QTest::newRow("tiny factor") << u"100"_s << 1e-300 << 4 << u"0.0000"_s;
}

void TestMoney::multipliesWithoutBinaryDrift()
{
    QFETCH(QString, amount);
    QFETCH(double, factor);
    QFETCH(int, decimals);
    QFETCH(QString, expected);

    // Both sides go through toString(4), so the expected text is formatted the same way as the
    // result.
    QCOMPARE(Money::fromString(amount)->times(factor, decimals).toString(4), Money::fromString(expected)->toString(4));
}

void TestMoney::reportsOverflowInsteadOfWrapping_data()
{
    QTest::addColumn<Money>("result");
    QTest::addColumn<bool>("overflowed");

    const Money largest = Money::fromScaled(std::numeric_limits<qint64>::max());
    const Money unit = Money::fromScaled(1);
    QTest::newRow("largest fits") << largest << false;
    QTest::newRow("one unit past the largest") << largest + unit << true;
    QTest::newRow("one unit below the smallest") << -largest - unit << true;
    // (max / 2) × 2 is max − 1, which still fits.
    QTest::newRow("sum of two halves fits") << Money::fromScaled(std::numeric_limits<qint64>::max() / 2) + Money::fromScaled(std::numeric_limits<qint64>::max() / 2) << false;
    QTest::newRow("price times 1e20") << Money::fromBaht(10).times(1e20) << true;
    QTest::newRow("price times infinity") << Money::fromBaht(10).times(std::numeric_limits<double>::infinity()) << true;
    QTest::newRow("price times not-a-number") << Money::fromBaht(10).times(std::nan("")) << true;
    QTest::newRow("largest times 1.0") << largest.times(1.0) << false;
    QTest::newRow("largest times 1.0001") << largest.times(1.0001) << true;
    QTest::newRow("share of a huge rate") << Money::fromBaht(10).scaledBy(1e30, 100) << true;
    // Dividing by a huge number gives nearly zero, which is not an overflow.
    QTest::newRow("share of a huge divisor") << Money::fromBaht(10).scaledBy(1, 1e60) << false;
    // Baht count 10,000 units each, so max / 1000 baht exceeds the 64-bit range.
    QTest::newRow("baht beyond the range") << Money::fromBaht(std::numeric_limits<qint64>::max() / 1000) << true;
    QTest::newRow("double beyond the range") << Money::fromDouble(1e20) << true;
    QTest::newRow("overflow carries through a sum") << Money::overflow() + Money::fromBaht(-5) << true;
    QTest::newRow("overflow carries through a rounding") << Money::overflow().rounded(2) << true;
    QTest::newRow("overflow carries through a negation") << -Money::overflow() << true;
}

void TestMoney::reportsOverflowInsteadOfWrapping()
{
    QFETCH(Money, result);
    QFETCH(bool, overflowed);

    QCOMPARE(result.overflowed(), overflowed);
    // An overflowed value prints as OverflowText, and fromString refuses that text, so an overflow
    // cannot come back as a valid amount.
    QCOMPARE(result.toString(4) == Money::OverflowText, overflowed);
    QCOMPARE(Money::fromString(result.toString(4)).has_value(), !overflowed);
}

void TestMoney::readsDatabaseValues_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");

    // A null database value reads as zero.
    QTest::newRow("null") << QVariant() << u"0.0000"_s;
    QTest::newRow("double") << QVariant(12.34) << u"12.3400"_s;
    QTest::newRow("integer") << QVariant(7) << u"7.0000"_s;
    // Numeric text is parsed with all four decimals.
    QTest::newRow("numeric text") << QVariant(u"99.9950"_s) << u"99.9950"_s;
}

void TestMoney::readsDatabaseValues()
{
    QFETCH(QVariant, value);
    QFETCH(QString, expected);

    QCOMPARE(Money::fromVariant(value).toString(4), expected);
}

QTEST_GUILESS_MAIN(TestMoney)
#include "tst_money.moc"
