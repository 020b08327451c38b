/*
 * Checks InvoiceTotals::compute against a table of invoice inputs. Each row gives the line total,
 * the VAT added on top, whether lines exist, the discount percent and typed amount, and the VAT
 * status, and expects back the discount, the totals and the VAT caption. Amounts travel through
 * the table as text and are parsed into Money only in the test body. Every row uses a VAT rate of
 * 7.
 */
#include "invoice/invoice_header.h"
#include "invoice/invoice_totals.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestInvoiceTotals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void compute_data();
    void compute();
};

namespace {

// Turns a table text such as "62.15" into Money.
Money baht(const QString &text)
{
    return *Money::fromString(text);
}

// Amounts compared as two-decimal texts, readable when they differ.
QString shown(const QString &text)
{
    // Parsing and printing back at two places makes "1070" and "1070.00" compare equal.
    return baht(text).toString(2);
}

} // namespace

void TestInvoiceTotals::compute_data()
{
    QTest::addColumn<QString>("linesTotal");
    QTest::addColumn<QString>("vatAdded");
    QTest::addColumn<bool>("hasLines");
    QTest::addColumn<QString>("discountRate");
    QTest::addColumn<QString>("discountAmount");
    QTest::addColumn<int>("vatStatus");
    QTest::addColumn<QString>("discount");
    QTest::addColumn<QString>("afterDiscount");
    QTest::addColumn<QString>("vat");
    QTest::addColumn<QString>("beforeVat");
    QTest::addColumn<QString>("finalTotal");
    QTest::addColumn<QString>("caption");

    const QString included = u"ภาษีมูลค่าเพิ่ม [ใน] 7 %"_s;
    QTest::newRow("1,070.00 VAT included") << u"1070"_s << u"0"_s << true << u"0"_s << u"0"_s << 2 << u"0"_s
                                           << u"1070"_s << u"70"_s << u"1000"_s << u"1070"_s << included;
    // A percent above zero wins over the typed 99. Five percent of 1000 is 50, leaving 950. Its
    // VAT share, 950 × 7 / 107 = 62.149, rounds to 62.15 and leaves 887.85 before VAT.
    QTest::newRow("percent decides the amount") << u"1000"_s << u"0"_s << true << u"5"_s << u"99"_s << 1 << u"50"_s
                                                << u"950"_s << u"62.15"_s << u"887.85"_s << u"950"_s << included;
    // With percent 0 the typed 30 becomes the discount. Then 970 × 7 / 107 = 63.457 rounds to
    // 63.46, and 970 − 63.46 = 906.54.
    QTest::newRow("typed amount with percent 0") << u"1000"_s << u"0"_s << true << u"0"_s << u"30"_s << 1
                                                 << u"30"_s << u"970"_s << u"63.46"_s << u"906.54"_s << u"970"_s
                                                 << included;
    QTest::newRow("exempt 99") << u"1070"_s << u"0"_s << true << u"0"_s << u"0"_s << InvoiceHeader::VatExempt
                               << u"0"_s << u"1070"_s << u"0"_s << u"1070"_s << u"1070"_s
                               << u"ยกเว้นภาษีมูลค่าเพิ่ม"_s;
    // The 1000 stays the pre-VAT amount, and the final total adds the 70 to reach 1070.
    QTest::newRow("VAT added on top") << u"1000"_s << u"70"_s << true << u"0"_s << u"0"_s << 1 << u"0"_s
                                      << u"1000"_s << u"70"_s << u"1000"_s << u"1070"_s << included;
    // Without lines the typed 25 is dropped and every amount comes out zero.
    QTest::newRow("no lines") << u"0"_s << u"0"_s << false << u"0"_s << u"25"_s << 1 << u"0"_s << u"0"_s << u"0"_s
                              << u"0"_s << u"0"_s << included;
}

void TestInvoiceTotals::compute()
{
    QFETCH(QString, linesTotal);
    QFETCH(QString, vatAdded);
    QFETCH(bool, hasLines);
    QFETCH(QString, discountRate);
    QFETCH(QString, discountAmount);
    QFETCH(int, vatStatus);
    InvoiceTotalsInput input;
    input.linesTotal = baht(linesTotal);
    input.vatAdded = baht(vatAdded);
    input.hasLines = hasLines;
    input.discountRate = baht(discountRate);
    input.discountAmount = baht(discountAmount);
    input.vatRate = Money::fromBaht(7);
    input.vatStatus = vatStatus;
    const InvoiceTotals totals = InvoiceTotals::compute(input);
    QFETCH(QString, discount);
    QCOMPARE(totals.discount.toString(2), shown(discount));
    QFETCH(QString, afterDiscount);
    QCOMPARE(totals.afterDiscount.toString(2), shown(afterDiscount));
    QFETCH(QString, vat);
    QCOMPARE(totals.vatAmount.toString(2), shown(vat));
    QFETCH(QString, beforeVat);
    QCOMPARE(totals.beforeVat.toString(2), shown(beforeVat));
    QFETCH(QString, finalTotal);
    QCOMPARE(totals.finalTotal.toString(2), shown(finalTotal));
    QTEST(totals.vatCaption, "caption");
}

QTEST_GUILESS_MAIN(TestInvoiceTotals)
#include "tst_invoice_totals.moc"
