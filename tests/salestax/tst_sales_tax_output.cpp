/*
 * Writes the month's output-tax report as a PDF, a CSV and an XLSX and reads each result back. For
 * the PDF, the report is copied into a work database with SalesTaxWorkRows, rendered from the
 * salestax.rpt template with ReportRenderer and written through ReportOutput; the pages are then
 * inspected with PdfTools. The CSV and XLSX go through SalesTaxTable and SalesReportExport, and
 * every amount cell is compared with the SalesTaxReport that produced it. Each test runs once per
 * engine on a fresh fixture.
 */
#include "data/work_database.h"
#include "printing/report_output.h"
#include "printing/report_renderer.h"
#include "reports/sales_report_export.h"
#include "salestax/sales_tax_builder.h"
#include "salestax/sales_tax_table.h"
#include "salestax/sales_tax_work_rows.h"
#include "tests/printing/pdf_tools.h"
#include "tests/salestax/sales_tax_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

// The printout and the spreadsheet files of the output-tax report.
class TestSalesTaxOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headingOnEveryPage_data() { TestDatabase::addEngineRows(); }
    void headingOnEveryPage();
    void csvReadsBackTheNumbers_data() { TestDatabase::addEngineRows(); }
    void csvReadsBackTheNumbers();
    void xlsxReadsBackTheNumbers_data() { TestDatabase::addEngineRows(); }
    void xlsxReadsBackTheNumbers();
};

namespace {

// Two more tills selling 10.70 every day of the month: 62 more lines, three pages or more.
bool addBusyTills(SalesTaxFixture &fixture)
{
    // The series 6704 and 6705 are new to the fixture, so numbers such as 6704 × 100000 + 1 =
    // 670400001 cannot collide with its bills. The day is padded to two digits to match the date
    // keys.
    for (int day = 1; day <= 31; ++day) {
        for (const qint64 series : {6704, 6705}) {
            const qint64 number = series * 100000 + day;
            // Each bill is 10.70 with VAT included, which splits into 10.00 value and 0.70 VAT.
            TaxTestBill bill{number, u"2567/03/%1"_s.arg(day, 2, 10, QChar(u'0')), u"12:00:00"_s, 2, 0,
                             10.7, 0, 0.7, 10.7, 10.7};
            // Stops at the first failed insert; the fixture's error then gives the reason.
            if (!fixture.addBill(bill) || !fixture.addLine({number, u"INCL"_s, 10.7, 2}))
                return false;
        }
    }
    return true;
}

std::optional<SalesTaxReport> built(SalesTaxFixture &fixture, QString *error)
{
    return SalesTaxBuilder(fixture.shop()).build(SalesTaxFixture::request(), error);
}

// The amount cells of a line as the exports write them: value, VAT, zero-rated, exempt.
QStringList amountsOf(const TaxSplit &split)
{
    return {split.value.toString(), split.vat.toString(), split.zeroRated.toString(), split.exempt.toString()};
}

// Builds the month and writes it as name ("salestax.csv" or "salestax.xlsx"); the path, or empty with *error.
QString exported(SalesTaxFixture &fixture, const QString &name, std::optional<SalesTaxReport> &report, QString *error)
{
    // The caller's report is assigned even on failure, so the test can compare the file with it.
    report = built(fixture, error);
    const QString path = fixture.folder() + u'/' + name;
    // An empty table is used only when there is no report, and the && below then skips the write.
    const SalesReportTable table = report ? SalesTaxTable::of(*report) : SalesReportTable();
    const bool written = report
                         && (name.endsWith(u".csv"_s) ? SalesReportExport::writeCsv(table, path, error)
                                                      : SalesReportExport::writeXlsx(table, path, error));
    return written ? path : QString();
}

QString plain(double number)
{
    // Reformats a number read from the sheet through Money, so 107 and 107.0 both compare as
    // 107.00.
    return Money::fromDouble(number).toString();
}

} // namespace

void TestSalesTaxOutput::headingOnEveryPage()
{
    QFETCH(QString, engine);
    SalesTaxFixture fixture(engine);
    QVERIFY2(fixture.isReady() && addBusyTills(fixture), qPrintable(fixture.error()));
    QString error;
    const auto report = built(fixture, &error);
    QVERIFY2(report, qPrintable(error));
    auto work = WorkDatabase::rebuild(fixture.folder() + u"/work.db"_s, u"Provinces"_s, &error);
    QVERIFY2(work, qPrintable(error));
    // The company row is filled from the report's heading, so the work database shows the same
    // shop as the report.
    QVERIFY2(work->exec(u"INSERT INTO Company (CompanyNo, CompanyName, TaxId, TradeId) VALUES (1, ?, ?, ?)"_s,
                        {report->heading.shopName, report->heading.taxId, report->heading.tradeId}),
             qPrintable(work->lastError()));
    QVERIFY2(SalesTaxWorkRows::write(*work, *report, &error), qPrintable(error));
    const QString templatePath = QDir(QStringLiteral(OMBRA_TEMPLATE_DIR)).filePath(u"salestax.rpt"_s);
    const auto document = ReportRenderer::render(templatePath, *work, &error);
    QVERIFY2(document, qPrintable(error));
    const QString pdf = fixture.folder() + u"/salestax.pdf"_s;
    QVERIFY2(ReportOutput::writePdf(*document, pdf, &error), qPrintable(error));

    const auto sizes = PdfTools::pageSizesMm(pdf, &error);
    QVERIFY2(sizes, qPrintable(error));
    // With 62 lines added, the head office has 69 lines, which must run to three pages or more.
    QVERIFY2(sizes->size() >= 3, "the month should take three pages or more");
    // A first page 297 mm wide is an A4 sheet in landscape.
    QCOMPARE(qRound(sizes->constFirst().width()), 297);
    const auto text = PdfTools::text(pdf, &error);
    QVERIFY2(text, qPrintable(error));
    // The extracted text separates pages with form feeds, so the split must give exactly one text
    // per page.
    const QStringList pages = text->split(u'\f', Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), sizes->size());
    const QStringList heading{u"รายงานภาษีขาย"_s, u"มีนาคม พ.ศ. 2567"_s, u"ร้านภาษีดี"_s, u"0105551234567"_s,
                              u"สำนักงานใหญ่"_s, u"ลำดับที่"_s, u"หมายเหตุ"_s};
    for (qsizetype page = 0; page < pages.size(); ++page) {
        // Both sides go through PdfTools::comparable, so they are matched in the same form.
        const QString comparable = PdfTools::comparable(pages.at(page));
        for (const QString &part : heading) {
            QVERIFY2(comparable.contains(PdfTools::comparable(part)),
                     qPrintable(u"\"%1\" missing from page %2:\n%3"_s.arg(part).arg(page + 1).arg(pages.at(page))));
        }
        // Every page, the last one included, must show the carried-forward caption.
        const bool carried = comparable.contains(PdfTools::comparable(u"ยอดยกไป"_s));
        QVERIFY2(carried, qPrintable(u"page %1 carries nothing forward"_s.arg(page + 1)));
    }
    // the first page brings nothing forward; the second brings the first page's total
    const auto broughtForward = [&](int page) {
        return PdfTools::comparable(pages.at(page)).contains(PdfTools::comparable(u"ยอดยกมา"_s));
    };
    QVERIFY(!broughtForward(0));
    QVERIFY(broughtForward(1));
    // 62 × 10.00 more than the hand-reckoned month: 1,515.10 + 620.00 taxable, 106.06 + 43.40 VAT
    const QString last = PdfTools::comparable(pages.constLast());
    for (const QString &figure : QStringList{u"2,755.10"_s, u"149.46"_s, u"40.00"_s, u"580.00"_s, u"2,135.10"_s, u"รวมทั้งสิ้น"_s})
        QVERIFY2(last.contains(PdfTools::comparable(figure)), qPrintable(u"%1 missing from the last page"_s.arg(figure)));
}

void TestSalesTaxOutput::csvReadsBackTheNumbers()
{
    QFETCH(QString, engine);
    SalesTaxFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QString error;
    std::optional<SalesTaxReport> report;
    const QString path = exported(fixture, u"salestax.csv"_s, report, &error);
    QVERIFY2(!path.isEmpty(), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    // Rows end with CRLF. Expected rows are the caption row, one row per report line, the totals
    // row and then five return figures.
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(u"\r\n"_s, Qt::SkipEmptyParts);
    const qsizetype count = report->lines.size();
    QCOMPARE(lines.size(), 1 + count + 1 + 5);
    for (qsizetype i = 0; i < count; ++i) {
        // Amount cells carry no thousands separator, so splitting on commas keeps the columns
        // intact. The four amounts start at SalesTaxTable::Value.
        const QStringList cells = lines.at(1 + i).split(u',');
        QCOMPARE(cells.mid(SalesTaxTable::Value, 4), amountsOf(report->lines.at(i).amounts));
    }
    QCOMPARE(lines.at(1 + count).split(u',').mid(SalesTaxTable::Value, 4), amountsOf(report->totals()));
    // The first return row is figure (1), the month's sales, and the last is figure (5), the
    // output tax.
    QCOMPARE(lines.mid(2 + count).constFirst(), u"ภ.พ.30 (1) ยอดขายในเดือนนี้,2135.10"_s);
    QCOMPARE(lines.constLast(), u"ภ.พ.30 (5) ภาษีขายเดือนนี้,106.06"_s);
}

void TestSalesTaxOutput::xlsxReadsBackTheNumbers()
{
    QFETCH(QString, engine);
    SalesTaxFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QString error;
    std::optional<SalesTaxReport> report;
    const QString path = exported(fixture, u"salestax.xlsx"_s, report, &error);
    QVERIFY2(!path.isEmpty(), qPrintable(error));
    QProcess unzip;
    // Uses the unzip tool; -p writes the worksheet's XML to standard output.
    unzip.start(u"unzip"_s, {u"-p"_s, path, u"xl/worksheets/sheet1.xml"_s});
    unzip.waitForFinished();
    const QString sheet = QString::fromUtf8(unzip.readAllStandardOutput());
    QVERIFY2(!sheet.isEmpty(), "unzip could not read the sheet");

    // numbers as numbers: every amount cell of columns G to J read back, by row
    QMap<int, QStringList> amounts;
    // Matches only cells holding a numeric <v> in columns G to J, so any amount written as text
    // would be missed and its row would fail to compare.
    static const QRegularExpression numberCell(uR"re(<c r="([G-J])(\d+)" s="\d+"><v>([-0-9.]+)</v></c>)re"_s);
    for (const auto &match : numberCell.globalMatch(sheet))
        amounts[match.captured(2).toInt()] << plain(match.captured(3).toDouble());
    const int firstRow = 5;   // title, comment, a blank row and the captions above
    const qsizetype count = report->lines.size();
    for (qsizetype i = 0; i < count; ++i)
        QCOMPARE(amounts.value(firstRow + int(i)), amountsOf(report->lines.at(i).amounts));
    // The totals row comes directly after the last line.
    QCOMPARE(amounts.value(firstRow + int(count)), amountsOf(report->totals()));
    static const QRegularExpression figureCell(uR"re(<c r="B(\d+)" s="\d+"><v>([-0-9.]+)</v></c>)re"_s);
    QStringList figures;
    for (const auto &match : figureCell.globalMatch(sheet)) {
        // Only column-B numbers below the totals row are counted, which are the return figures.
        if (match.captured(1).toInt() > firstRow + count)
            figures << plain(match.captured(2).toDouble());
    }
    // The return figures in order are sales, zero-rated, exempt, taxable and output tax.
    QCOMPARE(figures, (QStringList{u"2135.10"_s, u"40.00"_s, u"580.00"_s, u"1515.10"_s, u"106.06"_s}));
}

QTEST_MAIN(TestSalesTaxOutput)
#include "tst_sales_tax_output.moc"
