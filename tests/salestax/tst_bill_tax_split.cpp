/*
 * Checks TaxSplit::ofBill, which divides a bill's stored amounts into value, VAT, zero-rated and
 * exempt parts, against bills worked out by hand at 7 %. Each row also requires the four parts to
 * add back exactly to the bill's net amount.
 */
#include "salestax/bill_tax_split.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestBillTaxSplit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ofBill_data();
    void ofBill();
};

namespace {

Money baht(const char *text)
{
    // The parsed optional is dereferenced without a check, so every literal given here must parse.
    return *Money::fromString(QString::fromLatin1(text));
}

} // namespace

void TestBillTaxSplit::ofBill_data()
{
    QTest::addColumn<BillTaxAmounts>("amounts");
    QTest::addColumn<QString>("expected");   // value | VAT | zero-rated | exempt
    // the bills of the VAT arithmetic at 7 %
    QTest::newRow("107.00 with VAT included")
        << BillTaxAmounts{baht("107"), baht("7"), baht("107"), {}, {}} << u"100.00 | 7.00 | 0.00 | 0.00"_s;
    // The 15 discount comes off the 100 of added goods, leaving 85 value and 5.95 VAT beside the
    // untouched 50 exempt.
    QTest::newRow("50.00 exempt, 100.00 added, 10 % off")
        << BillTaxAmounts{baht("140.95"), baht("5.95"), baht("90.95"), baht("50"), {}}
        << u"85.00 | 5.95 | 0.00 | 50.00"_s;
    QTest::newRow("a discount beyond the taxable goods reaches the exempt ones")
        << BillTaxAmounts{baht("40"), {}, baht("0"), baht("50"), {}} << u"0.00 | 0.00 | 0.00 | 40.00"_s;
    // The 10 paid is shared in proportion between the 10 zero-rated and the other 20 of the 30
    // without VAT, 1:2, giving 3.33 and 6.67.
    QTest::newRow("zero-rated and exempt shared to the satang")
        << BillTaxAmounts{baht("10"), {}, baht("0"), baht("30"), baht("10")} << u"0.00 | 0.00 | 3.33 | 6.67"_s;
    // With Vatable absent, the 7 VAT gives 100 value. The remaining 50 goes to the zero-rated
    // lines.
    QTest::newRow("Vatable never written: the lines without VAT decide")
        << BillTaxAmounts{baht("157"), baht("7"), std::nullopt, baht("50"), baht("50")}
        << u"100.00 | 7.00 | 50.00 | 0.00"_s;
    QTest::newRow("Vatable left at 0 beside a VAT")
        << BillTaxAmounts{baht("107"), baht("7"), baht("0"), {}, {}} << u"100.00 | 7.00 | 0.00 | 0.00"_s;
}

void TestBillTaxSplit::ofBill()
{
    QFETCH(BillTaxAmounts, amounts);
    QFETCH(QString, expected);
    const TaxSplit split = TaxSplit::ofBill(amounts);
    QCOMPARE(QStringList({split.value.toString(), split.vat.toString(), split.zeroRated.toString(),
                          split.exempt.toString()})
                 .join(u" | "_s),
             expected);
    // The split must neither lose nor add a satang.
    QCOMPARE(split.gross(), amounts.netAmount);
}

QTEST_GUILESS_MAIN(TestBillTaxSplit)
#include "tst_bill_tax_split.moc"
