/*
 * Checks the writing of the TaxInvoice print row, the choice of report template files, and the
 * PDFs rendered from those templates. Each test sets up a SalesFixture for a database engine and
 * fills Company and TaxInvoiceDetails rows as needed. It builds an InvoicePrintRequest and has
 * InvoicePrintRow::write fill the single TaxInvoice row. It then reads that row back column by
 * column, or renders a template to PDF through ReportRenderer and searches the text through
 * PdfTools. The template test also copies a chosen layout file into the program folder through
 * InvoiceTemplateChoice and checks which file InvoiceTemplates::resolve returns for each printout
 * kind.
 */
#include "data/database.h"
#include "invoice/invoice_lines.h"
#include "invoice/invoice_print_row.h"
#include "invoice/invoice_templates.h"
#include "printing/report_renderer.h"
#include "tests/printing/pdf_tools.h"
#include "tests/till/sales_fixture.h"

#include <QDir>
#include <QFile>
#include <QSqlRecord>
#include <QTest>

using namespace Qt::StringLiterals;

class TestInvoicePrinting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printRow_data();
    void printRow();
    void templateChoice_data() { TestDatabase::addEngineRows(); }
    void templateChoice();
    void rendersTheInvoices_data();
    void rendersTheInvoices();
    void longInvoiceRepeatsItsHeader_data() { TestDatabase::addEngineRows(); }
    void longInvoiceRepeatsItsHeader();
};

namespace {

// The invoice number used both by the detail lines from fillLines and by the request, so the lines
// belong to the printed invoice.
constexpr qint64 Invoice = 6700042;

// Writes company 1, matching the request's companyNo. Its tax id and branch name are what the
// rendered PDF and the spare1 column are checked against.
bool fillCompany(Database &work)
{
    return work.exec(u"INSERT INTO Company (CompanyNo, CompanyName, Address1, Address2, Address3, TaxId, Branch, "
                     "BranchName) VALUES (1, ?, ?, ?, ?, ?, 0, ?)"_s,
                     {u"ร้านสุขใจมินิมาร์ท"_s, u"99/9 หมู่ 4"_s, u"คลองหนึ่ง คลองหลวง ปทุมธานี 12120"_s,
                      u"โทร. 02-123-4567"_s, u"0105561234560"_s, u"สำนักงานใหญ่"_s});
}

// Each line is one unit at 10 baht, so the lines total 10 times count, matching the totals the
// callers pass to request(); for example, 3 lines give 30.
bool fillLines(Database &work, int count)
{
    for (int line = 1; line <= count; ++line) {
        if (!work.exec(u"INSERT INTO TaxInvoiceDetails (RefferenceId, SerialNo, ProductCode, ProductName, Quantity, "
                       "Units, UnitPrice, TotalAmount, VatCat) VALUES (?, ?, ?, ?, 1, 'ชิ้น', 10, 10, 2)"_s,
                       {Invoice, line, u"P%1"_s.arg(line), u"สินค้าที่ %1"_s.arg(line)}))
            return false;
    }
    return true;
}

// Builds a print request whose totals come from InvoiceTotals::compute at 7 percent, so the VAT
// figures follow from the total passed in. The total is treated as VAT-inclusive: for 1070 baht
// the printed VAT is 70.00, and for 30 baht it is 1.96 on a net of 28.04.
InvoicePrintRequest request(Money total)
{
    InvoicePrintRequest r;
    r.invoice.number = Invoice;
    r.invoice.abbBill = 670700004;
    r.invoice.vatRate = Money::fromBaht(7);
    r.invoice.vatStatus = 1;
    r.invoice.employeeId = 7;
    r.invoice.atTime = u"10:15:00"_s;
    InvoiceTotalsInput input;
    input.linesTotal = total;
    input.hasLines = true;
    input.vatRate = Money::fromBaht(7);
    r.totals = InvoiceTotals::compute(input);
    r.customer.found = true;
    r.customer.id = u"C003"_s;
    r.customer.name = u"บริษัท ทองดี ก่อสร้าง จำกัด"_s;
    r.customer.addressLine1 = u"88 ถนนรังสิต-นครนายก ประชาธิปัตย์"_s;
    r.customer.addressLine2 = u"ธัญบุรี ปทุมธานี 12130"_s;
    r.customer.phone = u"025551234"_s;
    r.customer.taxId = u"0135556001234"_s;
    r.customer.branch = u"00001"_s;
    r.issueDate = QDate(2024, 3, 1);
    r.billDate = QDate(2024, 3, 1);
    r.issuerName = u"สมชาย ใจดี"_s;
    r.companyNo = 1;
    r.config.dateStyle = 1;
    return r;
}

// Returns the only TaxInvoice row as a map keyed by lower-cased column name, so lookups work
// whatever case the engine reports. No row, or more than one row, gives nullopt.
std::optional<QVariantMap> printedRow(Database &work)
{
    auto row = work.query(u"SELECT * FROM TaxInvoice"_s);
    if (!row || !row->next())
        return std::nullopt;
    QVariantMap values;
    const QSqlRecord record = row->record();
    for (int i = 0; i < record.count(); ++i)
        values.insert(record.fieldName(i).toLower(), row->value(i));
    if (row->next())
        return std::nullopt;
    return values;
}

// Extracts the PDF's text, logging the reason on failure and returning an empty string, so the
// later contains() checks fail naming the text they expected.
QString pdfText(const QString &pdf)
{
    QString error;
    const auto text = PdfTools::text(pdf, &error);
    if (!text)
        qWarning("%s", qPrintable(error));
    return text.value_or(QString());
}

} // namespace

// Each engine gets rows that vary the copy, language, currency unit, date and address options.
// Copy and language together pick the header. Currency unit 1 picks the US$ wording for the amount
// in words even when Thai is chosen. With a rate of 0 the discount text ends in a space with no
// number. With the first address line empty, the second line moves up and the phone fills the
// second.
void TestInvoicePrinting::printRow_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("curUnit");
    QTest::addColumn<bool>("printDate");
    QTest::addColumn<bool>("firstLineEmpty");
    QTest::addColumn<QString>("discountRate");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("discountText");
    QTest::addColumn<QString>("amountText");
    QTest::addColumn<QString>("issueDate");
    QTest::addColumn<QString>("address1");
    QTest::addColumn<QString>("address2");

    const QString thaiWords = u"(หนึ่งพันเจ็ดสิบบาทถ้วน)"_s;
    const QString line1 = u"88 ถนนรังสิต-นครนายก ประชาธิปัตย์"_s;
    const QString line2 = u"ธัญบุรี ปทุมธานี 12130"_s;
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray e = engine.toUtf8();
        QTest::newRow(e + ": Thai original") << engine << false << false << 0 << true << false << u"0"_s
                                             << u"ต้นฉบับ / ORIGINAL"_s << u"ส่วนลด "_s << thaiWords
                                             << u"01/03/2567"_s << line1 << line2;
        QTest::newRow(e + ": Thai copy, 5 %") << engine << true << false << 0 << true << false << u"5"_s
                                              << u"สำเนา / COPY"_s << u"ส่วนลด 5 %"_s << thaiWords
                                              << u"01/03/2567"_s << line1 << line2;
        QTest::newRow(e + ": English copy") << engine << true << true << 0 << true << false << u"0"_s
                                            << u"สำเนา (COPY)"_s << u"Discount "_s
                                            << u"one thousand and seventy Baht "_s << u"01/03/2567"_s << line1 << line2;
        QTest::newRow(e + ": English original, 5 %") << engine << false << true << 0 << true << false << u"5"_s
                                                     << u"(ORIGINAL)"_s << u"Discount 5 %"_s
                                                     << u"one thousand and seventy Baht "_s << u"01/03/2567"_s << line1
                                                     << line2;
        QTest::newRow(e + ": US$ whatever the language") << engine << false << false << 1 << true << false << u"0"_s
                                                         << u"ต้นฉบับ / ORIGINAL"_s << u"ส่วนลด "_s
                                                         << u"One thousand and seventy US$ Only"_s << u"01/03/2567"_s
                                                         << line1 << line2;
        QTest::newRow(e + ": no date") << engine << false << false << 0 << false << false << u"0"_s
                                       << u"ต้นฉบับ / ORIGINAL"_s << u"ส่วนลด "_s << thaiWords << QString() << line1
                                       << line2;
        QTest::newRow(e + ": empty first address line") << engine << false << false << 0 << true << true << u"0"_s
                                                        << u"ต้นฉบับ / ORIGINAL"_s << u"ส่วนลด "_s << thaiWords
                                                        << u"01/03/2567"_s << line2 << u"025551234"_s;
    }
}

void TestInvoicePrinting::printRow()
{
    QFETCH(QString, engine);
    QFETCH(bool, copy);
    QFETCH(bool, english);
    QFETCH(int, curUnit);
    QFETCH(bool, printDate);
    QFETCH(bool, firstLineEmpty);
    QFETCH(QString, discountRate);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY(fillCompany(fixture.work()));
    InvoicePrintRequest r = request(Money::fromBaht(1070));
    r.options = {printDate, copy, english};
    r.invoice.curUnit = curUnit;
    // Every row's rate text parses, so the optional is dereferenced directly.
    r.invoice.discountRate = *Money::fromString(discountRate);
    if (firstLineEmpty)
        r.customer.addressLine1.clear();
    QString error;
    // the bill on the till's screen keeps its print header
    QVERIFY(fixture.work().exec(u"INSERT INTO SaleOrder (RefferenceId, txtId) VALUES (900, 'on screen')"_s));
    QVERIFY2(InvoicePrintRow::write(fixture.work(), r, &error), qPrintable(error));
    // A second write must replace the first, since printedRow() rejects a table holding more than
    // one row.
    QVERIFY2(InvoicePrintRow::write(fixture.work(), r, &error), qPrintable(error));
    QCOMPARE(fixture.work().scalar(u"SELECT txtId FROM SaleOrder"_s)->toString(), u"on screen"_s);
    const auto row = printedRow(fixture.work());
    QVERIFY(row);
    QTEST(row->value(u"header"_s).toString(), "header");
    QTEST(row->value(u"discounttxt"_s).toString(), "discountText");
    QTEST(row->value(u"amounttext"_s).toString(), "amountText");
    QTEST(row->value(u"issuedate"_s).toString(), "issueDate");
    QTEST(row->value(u"address1"_s).toString(), "address1");
    QTEST(row->value(u"address2"_s).toString(), "address2");
    // These columns are the same in every row: 7 percent of the VAT-inclusive 1070 baht gives
    // 70.00, and the customer's branch code reappears in spare2 after a label.
    QCOMPARE(row->value(u"vattext"_s).toString(), u"7 %"_s);
    QCOMPARE(Money::fromVariant(row->value(u"vatnet"_s)).toString(2), u"70.00"_s);
    QCOMPARE(row->value(u"taxid"_s).toString(), u"0135556001234"_s);
    QCOMPARE(row->value(u"branch"_s).toString(), u"00001"_s);
    QCOMPARE(row->value(u"groupid"_s).toInt(), 1);
    QCOMPARE(row->value(u"spare1"_s).toString(), u"สำนักงานใหญ่"_s);
    QCOMPARE(row->value(u"spare2"_s).toString(), u"สาขาที่ 00001"_s);
}

void TestInvoicePrinting::templateChoice()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    // program is the folder templates are resolved in; chosen holds the file picked by the user,
    // outside it.
    const QString program = QDir(fixture.folder()).filePath(u"program"_s);
    const QString chosen = QDir(fixture.folder()).filePath(u"chosen"_s);
    QVERIFY(QDir().mkpath(program) && QDir().mkpath(chosen));
    QString error;
    // With nothing stored, each printout kind resolves to its own default file in the program
    // folder.
    QCOMPARE(InvoiceTemplates::resolve(fixture.shop(), InvoicePrintout::Form, program, &error),
             std::optional<QString>(QDir(program).filePath(u"taxpos02.rpt"_s)));
    QCOMPARE(InvoiceTemplates::resolve(fixture.shop(), InvoicePrintout::BlankPaper, program, &error),
             std::optional<QString>(QDir(program).filePath(u"taxinv01.rpt"_s)));

    // The layout file only needs to exist to be copied, and its two bytes are never read as a
    // report.
    QFile file(QDir(chosen).filePath(u"TaxpForm9.rpt"_s));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("{}") == 2);
    file.close();
    const InvoiceTemplateChoice first(InvoicePrintout::Form, file.fileName(), program);
    // The file is not yet in the program folder, so the first choice is a copy. apply() makes the
    // copy and stores its name, after which Form resolves to it.
    QCOMPARE(first.step(), LayoutFileChoice::Step::Copy);
    QVERIFY2(first.apply(fixture.shop(), &error), qPrintable(error));
    QVERIFY(QFile::exists(QDir(program).filePath(u"TaxpForm9.rpt"_s)));
    QCOMPARE(InvoiceTemplates::resolve(fixture.shop(), InvoicePrintout::Form, program, &error),
             std::optional<QString>(QDir(program).filePath(u"TaxpForm9.rpt"_s)));
    // the receipt keeps its own
    QCOMPARE(InvoiceTemplates::resolve(fixture.shop(), InvoicePrintout::Receipt, program, &error),
             std::optional<QString>(QDir(program).filePath(u"taxpos03.rpt"_s)));

    const InvoiceTemplateChoice again(InvoicePrintout::Form, file.fileName(), program);
    // Choosing the same file again finds it already in the program folder, so the choice asks
    // before overwriting, and the question names the file.
    QCOMPARE(again.step(), LayoutFileChoice::Step::AskOverwrite);
    QVERIFY(again.question().text.contains(u"ไฟล์รูปแบบใบกำกับภาษี ชื่อ \nTaxpForm9.rpt"_s));
    QCOMPARE(fixture.shop().scalar(u"SELECT COUNT(*) FROM SystemConfig WHERE SystemName = 'TaxPOS02' "
                                   "AND SystemCode1 = 14 AND SystemValue1 = 'TaxpForm9.rpt'"_s)
                 ->toInt(),
             1);

    // a stored name with a folder stays in the program folder
    QVERIFY(fixture.shop().exec(u"UPDATE SystemConfig SET SystemValue1 = '..\\other\\taxp9.rpt' "
                                "WHERE SystemName = 'TaxPOS02'"_s));
    // Only the file name part of the stored value is kept, joined to the program folder.
    QCOMPARE(InvoiceTemplates::resolve(fixture.shop(), InvoicePrintout::Form, program, &error),
             std::optional<QString>(QDir(program).filePath(u"taxp9.rpt"_s)));
}

void TestInvoicePrinting::rendersTheInvoices_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    // Only the first engine is used, since these rows check what each template renders rather than
    // how the database stores it.
    const QString engine = TestDatabase::engines().first();
    QTest::newRow("blank paper") << engine << u"taxinv01.rpt"_s << u"ใบกำกับภาษี"_s;
    QTest::newRow("pre-printed form") << engine << u"taxpos02.rpt"_s << u"ใบกำกับภาษี"_s;
    QTest::newRow("receipt") << engine << u"taxpos03.rpt"_s << u"ใบเสร็จรับเงิน/ใบกำกับภาษี"_s;
}

void TestInvoicePrinting::rendersTheInvoices()
{
    QFETCH(QString, engine);
    QFETCH(QString, name);
    QFETCH(QString, title);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY(fillCompany(fixture.work()) && fillLines(fixture.work(), 3));
    InvoicePrintRequest r = request(Money::fromBaht(30));
    // copy is set so that the copy marker can be searched for in the rendered text.
    r.options.copy = true;
    QString error;
    QVERIFY2(InvoicePrintRow::write(fixture.work(), r, &error), qPrintable(error));
    const QString pdf = QDir(fixture.folder()).filePath(u"invoice.pdf"_s);
    // The renderer gets a connection text rather than the Database object and reads the template
    // from the folder given at build time.
    QVERIFY2(ReportRenderer::renderToPdf(QDir(QStringLiteral(OMBRA_TEMPLATE_DIR)).filePath(name),
                                         fixture.work().connectionText(), pdf, &error),
             qPrintable(error));
    // comparable() is applied to both the page text and each expected string, so spacing that
    // differs after PDF text extraction does not matter; that is why the expected strings below
    // carry no spaces.
    const QString text = PdfTools::comparable(pdfText(pdf));
    // The figures 1.96 and 28.04 are the VAT and net amounts of the 30 baht total at 7 percent
    // included.
    for (const QString &expected : {title, u"0105561234560"_s, u"สำนักงานใหญ่"_s, u"0135556001234"_s,
                                    u"สาขาที่00001"_s, u"บริษัททองดีก่อสร้างจำกัด"_s, u"6700042"_s,
                                    u"670700004"_s, u"สำเนา"_s, u"01/03/2567"_s, u"สินค้าที่3"_s, u"1.96"_s,
                                    u"28.04"_s, u"(สามสิบบาทถ้วน)"_s})
        QVERIFY2(text.contains(PdfTools::comparable(expected)), qPrintable(expected));

    // marks and ligatures included, in the order drawn
    const auto document = ReportRenderer::render(QDir(QStringLiteral(OMBRA_TEMPLATE_DIR)).filePath(name), fixture.work(), &error);
    QVERIFY2(document, qPrintable(error));
    // The text read back from the PDF file must equal exactly what the document rendered in memory
    // from the same template draws.
    const auto readBack = PdfTools::readBack(pdf, &error);
    QVERIFY2(readBack, qPrintable(error));
    QCOMPARE(*readBack, PdfTools::drawn(*document));
}

void TestInvoicePrinting::longInvoiceRepeatsItsHeader()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    // Fifty lines of 10 baht must spill onto exactly two pages of the blank paper template.
    constexpr int Lines = 50;
    QVERIFY(fillCompany(fixture.work()) && fillLines(fixture.work(), Lines));
    QString error;
    QVERIFY2(InvoicePrintRow::write(fixture.work(), request(Money::fromBaht(10 * Lines)), &error), qPrintable(error));
    const QString pdf = QDir(fixture.folder()).filePath(u"long.pdf"_s);
    QVERIFY2(ReportRenderer::renderToPdf(QDir(QStringLiteral(OMBRA_TEMPLATE_DIR)).filePath(u"taxinv01.rpt"_s),
                                         fixture.work().connectionText(), pdf, &error),
             qPrintable(error));
    // Pages are split on form feed characters, with empty pieces dropped.
    const QStringList pages = pdfText(pdf).split(u'\f', Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), 2);
    const QString total = PdfTools::comparable(u"รวมทั้งสิ้น"_s);
    // The customer tax id and the invoice number must repeat on every page, while the grand total
    // label appears only on the last.
    for (int page = 0; page < pages.size(); ++page) {
        const QString text = PdfTools::comparable(pages.at(page));
        QVERIFY(text.contains(u"0135556001234"_s));
        QVERIFY(text.contains(u"6700042"_s));
        QCOMPARE(text.contains(total), page == pages.size() - 1);
    }
}

QTEST_MAIN(TestInvoicePrinting)
#include "tst_invoice_printing.moc"
