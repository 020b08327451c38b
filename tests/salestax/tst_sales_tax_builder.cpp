/*
 * Checks SalesTaxBuilder against the fixture's hand-reckoned month on each database engine. It
 * covers the lines of the head office and of branch 1, the column totals and return figures, the
 * heading, and a tie with SalesReportBuilder's bill summary. Each test builds a fresh
 * SalesTaxFixture and stops through QVERIFY2 with the error text if the shop or the report could
 * not be built. Amounts are compared as Money::toString text, to the satang.
 */
#include "data/work_database.h"
#include "reports/sales_report_builder.h"
#include "salestax/sales_tax_builder.h"
#include "tests/salestax/sales_tax_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSalesTaxBuilder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linesOfTheMonth_data();
    void linesOfTheMonth();
    void totalsAndReturnFigures_data() { TestDatabase::addEngineRows(); }
    void totalsAndReturnFigures();
    void heading_data();
    void heading();
    void tiesWithSalesSummary_data() { TestDatabase::addEngineRows(); }
    void tiesWithSalesSummary();
};

namespace {

// Every till-day line carries this buyer name in place of a customer.
const QString Till = u"ขายปลีก เครื่อง POS E123456789"_s;

// A line as the report's columns show it, amounts to the satang.
QString lineText(const SalesTaxLine &line)
{
    // An empty buyer tax id and branch leave blank cells, which is why the expectations contain "|
    // |  |".
    return QStringList{line.date.toString(u"dd/MM/yyyy"_s), line.documentText, line.buyerName, line.buyerTaxId,
                       line.buyerBranch, line.amounts.value.toString(), line.amounts.vat.toString(),
                       line.amounts.zeroRated.toString(), line.amounts.exempt.toString(), line.notes()}
        .join(u" | "_s);
}

QStringList linesOf(const SalesTaxReport &report)
{
    QStringList lines;
    for (const SalesTaxLine &line : report.lines)
        lines << lineText(line);
    return lines;
}

} // namespace

void TestSalesTaxBuilder::linesOfTheMonth_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("branch");
    // The first head-office line sums bills 1, 2 and 6: value 100 + 100 + 85 = 285.00, VAT 7 + 7 +
    // 5.95 = 19.95, plus the 50 exempt. Its notes count three sales, one full invoice, one void
    // and one unpaid bill. Bills of the neighbouring months, invoice 4 and the branch-1 bill are
    // absent.
    QTest::addColumn<QStringList>("expected");
    // 1 March, till 6702: 107 included (100 + 7), 100 added (100 + 7), 670200003 left to IV67/0001,
    // 670200004 without goods, 670200005 on credit, 150 less 15 with 50 exempt: 85 + 5.95 and 50.
    // 1 March, till 6703: 1,070 included and 0.10 added (VAT 0.007 → 0.01); 670300002 was deleted.
    // 2 March at midnight: 40 zero-rated and 10.70 included; 30 exempt. 31 March 23:59:59: 21.40 included.
    const QStringList headOffice{
        u"01/03/2024 | 670200001–670200006 | %1 |  |  | 285.00 | 19.95 | 0.00 | 50.00 | "
        "ขาย 3 · ใบกำกับเต็มรูป 1 · ยกเลิก 1 · ค้างชำระ 1"_s.arg(Till),
        u"01/03/2024 | 670300001–670300003 | %1 |  |  | 1000.10 | 70.01 | 0.00 | 0.00 | ขาย 2 · ไม่พบเลขที่ 1"_s.arg(Till),
        u"02/03/2024 | 670200007 | %1 |  |  | 10.00 | 0.70 | 40.00 | 0.00 | ขาย 1"_s.arg(Till),
        u"02/03/2024 | 670300004 | %1 |  |  | 0.00 | 0.00 | 0.00 | 30.00 | ขาย 1"_s.arg(Till),
        u"05/03/2024 | IV67/0001 | บริษัท ตัวอย่าง จำกัด | 0105560000001 | สำนักงานใหญ่ | 200.00 | 14.00 | 0.00 | 0.00 | "_s,
        u"20/03/2024 | IV67/0002 | นายไม่มี เลขภาษี |  |  | 0.00 | 0.00 | 0.00 | 500.00 | "_s,
        u"31/03/2024 | 670200008 | %1 |  |  | 20.00 | 1.40 | 0.00 | 0.00 | ขาย 1"_s.arg(Till),
    };
    // Branch 1 holds only 670300005. Its line is all zeros with a full-invoice note, because
    // IV67/0003 reports the 100.00 and 7.00.
    const QStringList branchOne{
        u"02/03/2024 | 670300005 | %1 |  |  | 0.00 | 0.00 | 0.00 | 0.00 | ใบกำกับเต็มรูป 1"_s.arg(Till),
        u"02/03/2024 | IV67/0003 | ห้างหุ้นส่วน สาขา | 0103550000002 | สาขาที่ 00003 | 100.00 | 7.00 | 0.00 | 0.00 | "_s,
    };
    // Each engine gets one row for each establishment.
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray name = engine.toUtf8();
        QTest::addRow("%s: head office", name.constData()) << engine << 0 << headOffice;
        QTest::addRow("%s: branch 1", name.constData()) << engine << 1 << branchOne;
    }
}

void TestSalesTaxBuilder::linesOfTheMonth()
{
    QFETCH(QString, engine);
    QFETCH(int, branch);
    QFETCH(QStringList, expected);
    SalesTaxFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QString error;
    // build returns an empty optional and fills error when it fails.
    const auto report = SalesTaxBuilder(fixture.shop()).build(SalesTaxFixture::request(branch), &error);
    QVERIFY2(report, qPrintable(error));
    QCOMPARE(linesOf(*report), expected);
}

void TestSalesTaxBuilder::totalsAndReturnFigures()
{
    QFETCH(QString, engine);
    SalesTaxFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QString error;
    const auto report = SalesTaxBuilder(fixture.shop()).build(SalesTaxFixture::request(), &error);
    QVERIFY2(report, qPrintable(error));
    // Totals of the seven head-office lines: value 285.00 + 1000.10 + 10.00 + 200.00 + 20.00 =
    // 1515.10, VAT 19.95 + 70.01 + 0.70 + 14.00 + 1.40 = 106.06, exempt 50 + 30 + 500 = 580.
    const TaxSplit totals = report->totals();
    QCOMPARE(totals.value.toString(), u"1515.10"_s);
    QCOMPARE(totals.vat.toString(), u"106.06"_s);
    QCOMPARE(totals.zeroRated.toString(), u"40.00"_s);
    QCOMPARE(totals.exempt.toString(), u"580.00"_s);
    // The return's sales figure is taxable, zero-rated and exempt together (1515.10 + 40 + 580 =
    // 2135.10), and its output tax equals the VAT total.
    const Pp30Figures pp30 = report->pp30();
    QCOMPARE(pp30.sales.toString(), u"2135.10"_s);
    QCOMPARE(pp30.zeroRated.toString(), u"40.00"_s);
    QCOMPARE(pp30.exempt.toString(), u"580.00"_s);
    QCOMPARE(pp30.taxable.toString(), u"1515.10"_s);
    QCOMPARE(pp30.outputTax.toString(), u"106.06"_s);
}

void TestSalesTaxBuilder::heading_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("branch");
    QTest::addColumn<QString>("establishmentName");
    QTest::addColumn<QString>("establishmentText");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray name = engine.toUtf8();
        QTest::addRow("%s: head office named as the shop", name.constData())
            << engine << 0 << u"ร้านภาษีดี"_s << u"สำนักงานใหญ่"_s;
        QTest::addRow("%s: branch named in the branch list", name.constData())
            << engine << 1 << u"สาขาท่าแพ"_s << u"สาขาที่ 00001"_s;
    }
}

void TestSalesTaxBuilder::heading()
{
    QFETCH(QString, engine);
    QFETCH(int, branch);
    QFETCH(QString, establishmentName);
    QFETCH(QString, establishmentText);
    SalesTaxFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QString error;
    const auto report = SalesTaxBuilder(fixture.shop()).build(SalesTaxFixture::request(branch), &error);
    QVERIFY2(report, qPrintable(error));
    // Per the data rows, the head office takes its name from the company row and branch 1 takes
    // its name from the branch list.
    QCOMPARE(report->heading.title, u"รายงานภาษีขาย"_s);
    QCOMPARE(report->heading.monthText, u"มีนาคม พ.ศ. 2567"_s);
    QCOMPARE(report->heading.shopName, u"ร้านภาษีดี"_s);
    QCOMPARE(report->heading.taxId, u"0105551234567"_s);
    QCOMPARE(report->heading.establishmentName, establishmentName);
    QCOMPARE(report->heading.establishmentText, establishmentText);
}

// The till's days hold the sales summary's bills of the month less those left to a full
// invoice and those unpaid (voided bills have no amount); the full invoices hold the rest.
void TestSalesTaxBuilder::tiesWithSalesSummary()
{
    QFETCH(QString, engine);
    SalesTaxFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QString error;
    // SalesReportBuilder needs a work database, so a fresh one is rebuilt in the fixture's folder.
    auto work = WorkDatabase::rebuild(fixture.folder() + u"/work.db"_s, u"Provinces"_s, &error);
    QVERIFY2(work, qPrintable(error));
    SalesReportRequest summaryRequest;
    summaryRequest.kind = SalesReportKind::Bills;
    summaryRequest.dateBegin = QDate(2024, 3, 1);
    summaryRequest.dateEnd = QDate(2024, 3, 31);
    summaryRequest.viewer = {1, u"ผู้ดูแล"_s, 1};
    const auto summary = SalesReportBuilder(fixture.shop(), *work).build(summaryRequest, &error);
    QVERIFY2(summary, qPrintable(error));
    const auto report = SalesTaxBuilder(fixture.shop()).build(SalesTaxFixture::request(), &error);
    QVERIFY2(report, qPrintable(error));

    // 670200003 and the branch-1 bill 670300005 went to full invoices, and 670200005 is on credit.
    // The voided 670200004 has no amount, so nothing is subtracted for it.
    const QSet<qint64> replaced{670200003, 670300005};
    const QSet<qint64> unpaid{670200005};
    Money leftOut;
    for (const SalesBillRow &bill : summary->bills) {
        if (replaced.contains(bill.billNo) || unpaid.contains(bill.billNo))
            leftOut += bill.netAmount;
    }
    // The summary spans both branches. 1901.66 less 214 + 107 + 53.50 left out gives 1527.16, the
    // till days' gross.
    QCOMPARE(summary->netTotal.toString(), u"1901.66"_s);
    QCOMPARE(report->totalsOf(SalesTaxLine::Kind::TillDay).gross(), summary->netTotal - leftOut);
    // Adding the gross of IV67/0001 (214) and IV67/0002 (500) gives the whole report's gross,
    // 2241.16.
    QCOMPARE(report->totals().gross(), summary->netTotal - leftOut + Money::fromBaht(214 + 500));
}

QTEST_GUILESS_MAIN(TestSalesTaxBuilder)
#include "tst_sales_tax_builder.moc"
