/*
 * Checks NumberFormat against exact strings. It covers withPattern for doubles and for Money read
 * from text, byDecimals for both, and the empty result for values that are not finite. Each data
 * function fills a table, and QTest runs the matching test once per row.
 */
#include "core/number_format.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

class TestNumberFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formatsDoubles_data();
    void formatsDoubles();
    void formatsMoneyExactly_data();
    void formatsMoneyExactly();
    void formatsByDecimals_data();
    void formatsByDecimals();
    void refusesNonFiniteValues();
};

// The rows fix half-away-from-zero rounding. 2.675 and 1.005 are stored as doubles just below the
// half (2.67499… and 1.00499…), so rounding the raw binary value would give 2.67 and 1.00; these
// rows expect 2.68 and 1.01.
void TestNumberFormat::formatsDoubles_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    QTest::newRow("grouped money") << 1234567.891 << u"##,##0.00"_s << u"1,234,567.89"_s;
    QTest::newRow("2.675 rounds up") << 2.675 << u"##,##0.00"_s << u"2.68"_s;
    QTest::newRow("1.005 rounds up") << 1.005 << u"##,##0.00"_s << u"1.01"_s;
    QTest::newRow("negative half away") << -2.675 << u"##,##0.00"_s << u"-2.68"_s;
    QTest::newRow("negative grouped") << -1234.5 << u"##,##0.00"_s << u"-1,234.50"_s;
    QTest::newRow("zero") << 0.0 << u"##,##0.00"_s << u"0.00"_s;
    // A value that rounds to zero loses its minus sign, so -0.001 gives 0.00, not -0.00.
    QTest::newRow("negative to zero has no sign") << -0.001 << u"##,##0.00"_s << u"0.00"_s;
    // 999999.995 rounds to 1000000.00, and the carry adds a digit, so a third comma appears.
    QTest::newRow("carry into new group") << 999999.995 << u"##,##0.00"_s << u"1,000,000.00"_s;
    QTest::newRow("no grouping") << 1234.5 << u"####0.00"_s << u"1234.50"_s;
    QTest::newRow("whole grouped") << 999.5 << u"##,##0"_s << u"1,000"_s;
    QTest::newRow("whole below half") << 1234.49 << u"##,##0"_s << u"1,234"_s;
    QTest::newRow("plain two decimals") << 0.5 << u"0.00"_s << u"0.50"_s;
    QTest::newRow("three decimals") << 1234.5678 << u"#,##0.000"_s << u"1,234.568"_s;
    QTest::newRow("six decimals") << 1.5 << u"##,##0.000000"_s << u"1.500000"_s;
    QTest::newRow("large") << 1e15 << u"##,##0"_s << u"1,000,000,000,000,000"_s;
    QTest::newRow("small") << 0.000049 << u"0.0000"_s << u"0.0000"_s;
    // A '#' after the point marks an optional decimal. Trailing zeros are dropped, and the point
    // goes too when none remain, as 2.0 gives "2".
    QTest::newRow("optional decimals") << 2.5 << u"0.##"_s << u"2.5"_s;
    QTest::newRow("optional decimals dropped") << 2.0 << u"0.##"_s << u"2"_s;
    // Leading '0's pad the whole part, while "#.00" prints no whole digit at all for 0.25.
    QTest::newRow("padded whole") << 7.0 << u"0000"_s << u"0007"_s;
    QTest::newRow("no whole digit asked") << 0.25 << u"#.00"_s << u".25"_s;
    QTest::newRow("text kept around") << 150.0 << u"฿ ##,##0.00 บาท"_s << u"฿ 150.00 บาท"_s;
}

void TestNumberFormat::formatsDoubles()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);

    QCOMPARE(NumberFormat::withPattern(value, pattern), expected);
}

// Money rows arrive as text, so the exact decimal amount reaches the formatter rather than a
// binary double. Half of the last kept place rounds away from zero for both signs.
void TestNumberFormat::formatsMoneyExactly_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    QTest::newRow("grouped") << u"1234567.8950"_s << u"##,##0.00"_s << u"1,234,567.90"_s;
    QTest::newRow("half of a satang") << u"0.005"_s << u"##,##0.00"_s << u"0.01"_s;
    QTest::newRow("negative half") << u"-0.005"_s << u"##,##0.00"_s << u"-0.01"_s;
    QTest::newRow("below half a satang") << u"-0.0049"_s << u"##,##0.00"_s << u"0.00"_s;
    QTest::newRow("four decimals") << u"12.3456"_s << u"##,##0.0000"_s << u"12.3456"_s;
    QTest::newRow("more decimals than kept") << u"1.2345"_s << u"##,##0.000000"_s << u"1.234500"_s;
    QTest::newRow("largest amount") << u"92233720368547.7580"_s << u"##,##0.00"_s << u"92,233,720,368,547.76"_s;
    QTest::newRow("no grouping") << u"99999.999"_s << u"####0.00"_s << u"100000.00"_s;
}

void TestNumberFormat::formatsMoneyExactly()
{
    QFETCH(QString, amount);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);

    QCOMPARE(NumberFormat::withPattern(*Money::fromString(amount), pattern), expected);
}

// Every row formats 1234.56789. Values 0 to 4 are honoured, so 4 gives 1,234.5679, while 5, 6 and
// -1 all fall back to two decimals.
void TestNumberFormat::formatsByDecimals_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    QTest::newRow("0") << 0 << u"1,235"_s;
    QTest::newRow("1") << 1 << u"1,234.6"_s;
    QTest::newRow("2") << 2 << u"1,234.57"_s;
    QTest::newRow("3") << 3 << u"1,234.568"_s;
    QTest::newRow("4") << 4 << u"1,234.5679"_s;
    QTest::newRow("5 uses two") << 5 << u"1,234.57"_s;
    QTest::newRow("6 uses two") << 6 << u"1,234.57"_s;
    QTest::newRow("-1 uses two") << -1 << u"1,234.57"_s;
}

void TestNumberFormat::formatsByDecimals()
{
    QFETCH(int, decimals);
    QFETCH(QString, expected);

    QCOMPARE(NumberFormat::byDecimals(1234.56789, decimals), expected);
    // The Money overload must give the same text as the double one for each decimals value.
    QCOMPARE(NumberFormat::byDecimals(*Money::fromString(u"1234.56789"), decimals), expected);
}

// NaN and infinity give an empty string, not digits or a word.
void TestNumberFormat::refusesNonFiniteValues()
{
    QCOMPARE(NumberFormat::withPattern(std::numeric_limits<double>::quiet_NaN(), u"0.00"_s), QString());
    QCOMPARE(NumberFormat::withPattern(std::numeric_limits<double>::infinity(), u"0.00"_s), QString());
}

QTEST_GUILESS_MAIN(TestNumberFormat)
#include "tst_number_format.moc"
