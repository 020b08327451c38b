/*
 * Checks how BillGridColumns::quantityText formats a quantity under a decimals setting: thousands
 * are grouped, weighed fractions keep up to three decimals even when the setting asks for fewer,
 * and a setting that shows more digits is kept.
 */
#include "till/ui/bill_grid_columns.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestBillGridColumns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void quantityKeepsWeighedDecimals_data();
    void quantityKeepsWeighedDecimals();
};

void TestBillGridColumns::quantityKeepsWeighedDecimals_data()
{
    QTest::addColumn<double>("quantity");
    QTest::addColumn<int>("qtyDecimals");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole pieces, no decimals") << 2.0 << 0 << u"2"_s;
    QTest::newRow("thousands grouped") << 1200.0 << 0 << u"1,200"_s;
    QTest::newRow("weighed 1.25 kg, no decimals set") << 1.25 << 0 << u"1.25"_s;
    QTest::newRow("weighed 0.125 kg") << 0.125 << 1 << u"0.125"_s;
    // 1.2345 rounds at the third decimal to 1.235.
    QTest::newRow("more than three decimals round to three") << 1.2345 << 0 << u"1.235"_s;
    QTest::newRow("setting kept when it shows more") << 1.5 << 2 << u"1.50"_s;
    // A setting of 9 is not a known one and falls back to two decimals, so 3 shows as 3.00.
    QTest::newRow("unknown setting keeps two") << 3.0 << 9 << u"3.00"_s;
}

void TestBillGridColumns::quantityKeepsWeighedDecimals()
{
    QFETCH(double, quantity);
    QFETCH(int, qtyDecimals);
    QFETCH(QString, expected);
    QCOMPARE(BillGridColumns::quantityText(quantity, qtyDecimals), expected);
}

QTEST_GUILESS_MAIN(TestBillGridColumns)
#include "tst_bill_grid_columns.moc"
