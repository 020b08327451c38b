/*
 * Tests that sales reports built over a small seeded shop come out right as PDF printouts, CSV
 * files and XLSX workbooks, once per database engine. Each test readies a ReportFixture and builds
 * a report through SalesReportBuilder with a fixed customer, group and salesperson. The template
 * test then renders the report's template against the work database into a ReportDocument, writes
 * it as a PDF and searches the extracted text. The export tests write the bill list and inspect
 * the written bytes. The XLSX test reads workbook members by running the external unzip program,
 * so that program must be on the path.
 */
#include "printing/report_document.h"
#include "printing/report_output.h"
#include "printing/report_renderer.h"
#include "reports/bill_detail_report.h"
#include "reports/sales_report_builder.h"
#include "reports/sales_report_export.h"
#include "tests/printing/pdf_tools.h"
#include "tests/reports/report_fixture.h"

#include <QDir>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

// The printouts and spreadsheet files of the sales reports.
class TestSalesReportOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void templateShowsHeadingAndTotals_data();
    void templateShowsHeadingAndTotals();
    void writesCsvWithByteOrderMark_data() { TestDatabase::addEngineRows(); }
    void writesCsvWithByteOrderMark();
    void writesXlsxNumbersAndDates_data() { TestDatabase::addEngineRows(); }
    void writesXlsxNumbersAndDates();
};

namespace {

// Fills the fixture's request with customer C1, group 5 and salesperson 8, so every kind that
// filters on one of them has a value to filter on. It passes on whatever the builder returns.
std::optional<SalesReportResult> built(ReportFixture &fixture, SalesReportKind kind, QString *error)
{
    SalesReportRequest request = ReportFixture::request(kind);
    request.customerId = u"C1"_s;
    request.customerName = u"ร้านหนึ่ง"_s;
    request.groupId = u"5"_s;
    request.salespersonId = 8;
    request.salespersonName = u"สมหญิง"_s;
    return SalesReportBuilder(fixture.shop(), fixture.work()).build(request, error);
}

// Builds the bill list and writes it as name ("bills.csv" or "bills.xlsx"); the path, or empty with *error.
QString exportedBills(ReportFixture &fixture, const QString &name, QString *error)
{
    const auto result = built(fixture, SalesReportKind::Bills, error);
    const QString path = fixture.folder() + u'/' + name;
    // When building failed, the table is default-constructed only so the const can exist; the &&
    // below then skips writing.
    const SalesReportTable table = result ? SalesReportTable::of(*result) : SalesReportTable();
    // The extension picks the writer: a name ending in .csv goes to writeCsv, and any other name
    // goes to writeXlsx.
    const bool written = result
                         && (name.endsWith(u".csv"_s) ? SalesReportExport::writeCsv(table, path, error)
                                                      : SalesReportExport::writeXlsx(table, path, error));
    // An empty path tells the caller to read *error instead.
    return written ? path : QString();
}

// The shop's logo as the store details window keeps it in the work database: PNG bytes.
bool storeLogo(Database &work, const QSize &size)
{
    // The pixels do not matter, only the size, which is compared after rendering, so a solid fill
    // is enough.
    QImage logo(size, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    QByteArray png;
    QBuffer buffer(&png);
    // Each step short-circuits: the image is saved only if the buffer opened, and the UPDATE runs
    // only with saved bytes. The UPDATE has no WHERE, so it touches every Company row.
    return buffer.open(QIODevice::WriteOnly) && logo.save(&buffer, "PNG")
           && work.exec(u"UPDATE Company SET Logo = ?"_s, {png});
}

// Collects the pixel size of every image placed on the first page. value(0) gives an empty page
// when the document has none, so the result is then an empty list rather than a crash.
QList<QSize> imageSizesOnFirstPage(const ReportDocument &document)
{
    QList<QSize> sizes;
    for (const PlacedItem &item : document.pages.value(0).items) {
        if (const auto *image = std::get_if<PlacedImage>(&item))
            sizes << image->image.size();
    }
    return sizes;
}

// Template files are looked up in the directory compiled in as OMBRA_TEMPLATE_DIR.
QString templatePath(const QString &name)
{
    return QDir(QStringLiteral(OMBRA_TEMPLATE_DIR)).filePath(name);
}

} // namespace

// One row per engine and report kind. Each expected list holds texts that must appear in the PDF,
// starting with the period, whose dates carry Buddhist-era years (2567 for 2024).
void TestSalesReportOutput::templateShowsHeadingAndTotals_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<SalesReportKind>("kind");
    QTest::addColumn<bool>("billDetail");
    QTest::addColumn<QStringList>("expected");
    const QString period = u"01/03/2567 - 03/03/2567"_s;
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray name = engine.toUtf8();
        // name owns the UTF-8 bytes that e points into, so it must outlive the addRow calls below.
        const char *e = name.constData();
        QTest::addRow("%s: bills", e) << engine << SalesReportKind::Bills << false
                                      << QStringList{period, u"แสดงทุกรายการ"_s, u"180.00"_s, u"80.00"_s};
        QTest::addRow("%s: products", e) << engine << SalesReportKind::Products << false
                                         << QStringList{period, u"เครื่องดื่ม"_s, u"11.0000"_s, u"44.00"_s};
        QTest::addRow("%s: one customer", e) << engine << SalesReportKind::Customer << false
                                             << QStringList{period, u"ร้านหนึ่ง"_s, u"100.00"_s};
        QTest::addRow("%s: salesperson", e) << engine << SalesReportKind::Salesperson << false
                                            << QStringList{period, u"สมหญิง"_s, u"80.00"_s};
        QTest::addRow("%s: code prefix", e) << engine << SalesReportKind::CustomerPrefix << false
                                            << QStringList{period, u"ร้านหนึ่ง"_s, u"100.00"_s};
        QTest::addRow("%s: customer group", e) << engine << SalesReportKind::CustomerGroup << false
                                               << QStringList{period, u"กลุ่ม/ประเภท 5"_s, u"100.00"_s};
        // The bill-detail row reuses the Bills kind; the billDetail flag switches to the detail
        // template.
        QTest::addRow("%s: bill detail", e) << engine << SalesReportKind::Bills << true
                                            << QStringList{period, u"น้ำดื่ม เย็น"_s, u"180.00"_s};
    }
}

void TestSalesReportOutput::templateShowsHeadingAndTotals()
{
    QFETCH(QString, engine);
    QFETCH(SalesReportKind, kind);
    QFETCH(bool, billDetail);
    QFETCH(QStringList, expected);
    ReportFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.addSmallShop(), qPrintable(fixture.error()));
    QString error;
    // render below receives only the template path and the work database, so this build has to
    // happen first.
    QVERIFY2(built(fixture, kind, &error), qPrintable(error));
    if (billDetail) {
        // The detail report is built on top of the bill list, because its template is the one
        // rendered for this row.
        QVERIFY2(BillDetailReport(fixture.shop(), fixture.work()).build(ReportFixture::request(kind), 7, &error),
                 qPrintable(error));
    }
    // The logo is stored after building. Exactly one image, with these 40×30 pixels, must then
    // appear on the first page.
    const QSize logoSize(40, 30);
    QVERIFY2(storeLogo(fixture.work(), logoSize), qPrintable(fixture.work().lastError()));
    const QString name = billDetail ? SalesReportKinds::billDetailTemplateFile() : SalesReportKinds::templateFile(kind);
    const auto document = ReportRenderer::render(templatePath(name), fixture.work(), &error);
    QVERIFY2(document, qPrintable(error));
    QCOMPARE(imageSizesOnFirstPage(*document), QList<QSize>{logoSize});
    const QString pdf = fixture.folder() + u"/report.pdf"_s;
    QVERIFY2(ReportOutput::writePdf(*document, pdf, &error), qPrintable(error));
    const auto text = PdfTools::text(pdf, &error);
    QVERIFY2(text, qPrintable(error));
    // comparable() is applied both to the extracted text and to each expected part, so they are
    // matched after the same normalisation.
    const QString comparable = PdfTools::comparable(*text);
    // The shop name is required for every kind, on top of the row's own parts. A failure prints
    // the raw extracted text.
    for (const QString &part : QStringList{ReportFixture::ShopName} + expected)
        QVERIFY2(comparable.contains(PdfTools::comparable(part)), qPrintable(u"\"%1\" missing from:\n%2"_s.arg(part, *text)));
}

// The CSV must be UTF-8 with a byte order mark and CRLF line ends, holding a header, one line per
// bill and a totals line.
void TestSalesReportOutput::writesCsvWithByteOrderMark()
{
    QFETCH(QString, engine);
    ReportFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.addSmallShop(), qPrintable(fixture.error()));
    QString error;
    const QString path = exportedBills(fixture, u"bills.csv"_s, &error);
    QVERIFY2(!path.isEmpty(), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // EF BB BF is the UTF-8 byte order mark, which mid(3) strips before decoding.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    // SkipEmptyParts drops the empty piece that a trailing CRLF leaves.
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(u"\r\n"_s, Qt::SkipEmptyParts);
    // Bill 2, for customer 000, is the unpaid one. Outstanding is 80.00, which equals 180.00 net
    // minus 100.00 paid. The totals line leaves the unsummed columns empty: ten commas for eleven
    // columns.
    QCOMPARE(lines, (QStringList{
        u"No.,Bill No.,On Date,Due Date,CustomerId,ลูกค้า,รวมเงินสุทธิ,ยอดชำระ,ค้างชำระ,Time,Pay by"_s,
        u"1,1,01/03/2567,01/03/2567,C1,ร้านหนึ่ง,100.00,100.00,0.00,10:00:00,เงินสด"_s,
        u"2,2,01/03/2567,01/03/2567,000,เงินสด/หน้าร้าน,80.00,0.00,80.00,10:00:00,เงินสด"_s,
        u"รวมทั้งสิ้น,,,,,,180.00,100.00,80.00,,"_s}));
}

// In the workbook, dates must be serial day numbers with a date style, and amounts must be plain
// numbers.
void TestSalesReportOutput::writesXlsxNumbersAndDates()
{
    QFETCH(QString, engine);
    ReportFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.addSmallShop(), qPrintable(fixture.error()));
    QString error;
    const QString path = exportedBills(fixture, u"bills.xlsx"_s, &error);
    QVERIFY2(!path.isEmpty(), qPrintable(error));

    // Reads one archive member as text through unzip -p. A failed run yields an empty string
    // rather than an error, hence the emptiness check below.
    auto member = [&](const QString &name) {
        QProcess unzip;
        unzip.start(u"unzip"_s, {u"-p"_s, path, name});
        unzip.waitForFinished();
        return QString::fromUtf8(unzip.readAllStandardOutput());
    };
    const QString sheet = member(u"xl/worksheets/sheet1.xml"_s);
    QVERIFY2(!sheet.isEmpty(), "unzip could not read the sheet");
    // 1 March 2024 is day 45352 of the spreadsheet calendar; amounts are plain numbers
    QVERIFY2(sheet.contains(QRegularExpression(uR"(<c r="C5" s="\d+"><v>45352</v></c>)"_s)), qPrintable(sheet));
    // G5 is bill 1's net amount of 100. I7 is the outstanding column on row 7, two rows below,
    // where the totals line holds 80.
    QVERIFY2(sheet.contains(QRegularExpression(uR"(<c r="G5" s="\d+"><v>100</v></c>)"_s)), qPrintable(sheet));
    QVERIFY2(sheet.contains(QRegularExpression(uR"(<c r="I7" s="\d+"><v>80</v></c>)"_s)), qPrintable(sheet));
    // The date style's format code must match this string exactly, giving the same day/month/year
    // order as the CSV.
    QVERIFY(member(u"xl/styles.xml"_s).contains(u"formatCode=\"[$-107041E]dd/mm/yyyy\""_s));
    // Text cells are stored in the shared strings part, so the walk-in customer's name is looked
    // for there rather than in the sheet.
    QVERIFY(member(u"xl/sharedStrings.xml"_s).contains(u"เงินสด/หน้าร้าน"_s));
}

QTEST_MAIN(TestSalesReportOutput)
#include "tst_sales_report_output.moc"
