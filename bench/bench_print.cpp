// Report rendering to PDF: an 80 mm receipt of 20 lines, and an A4 list of 500 lines
// over 12 pages; each run reads the template and the work database, lays out and writes.
#include "printing/report_output.h"
#include "printing/report_renderer.h"
#include "printing/report_template_reader.h"
#include "tests/printing/sample_work_database.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// An A4 list: a page header with column captions, one 6 mm line per bill line, page numbers.
const QByteArray A4List = R"({
    "format": "ombrapos-report", "version": 1, "title": "รายการขาย",
    "page": {"size": "A4"}, "font": {"family": "Tahoma", "size": 10},
    "data": {"table": "SaleOrderDetails", "orderBy": "SerialNo"},
    "reportHeader": {"items": [{"type": "text", "width": 190, "height": 8, "align": "center",
        "font": {"size": 14, "bold": true}, "text": "{Company.CompanyName}"}]},
    "pageHeader": {"height": 10, "items": [
        {"type": "text", "width": 20, "height": 6, "text": "ที่"},
        {"type": "text", "x": 20, "width": 110, "height": 6, "text": "สินค้า"},
        {"type": "text", "x": 130, "width": 25, "height": 6, "align": "right", "text": "จำนวน"},
        {"type": "text", "x": 155, "width": 35, "height": 6, "align": "right", "text": "จำนวนเงิน"},
        {"type": "line", "y": 8, "width": 190}]},
    "detail": {"height": 6, "items": [
        {"type": "text", "width": 20, "height": 6, "text": "{SaleOrderDetails.SerialNo}"},
        {"type": "text", "x": 20, "width": 110, "height": 6, "text": "{SaleOrderDetails.ProductName}"},
        {"type": "text", "x": 130, "width": 25, "height": 6, "align": "right", "text": "{SaleOrderDetails.Quantity:#,##0.##}"},
        {"type": "text", "x": 155, "width": 35, "height": 6, "align": "right", "text": "{SaleOrderDetails.TotalAmount:##,##0.00}"}]},
    "pageFooter": {"height": 8, "items": [
        {"type": "text", "y": 2, "width": 190, "height": 6, "align": "right", "text": "หน้า {Page}/{Pages}"}]},
    "reportFooter": {"height": 8, "items": [
        {"type": "text", "x": 100, "width": 90, "height": 6, "align": "right", "font": {"bold": true},
         "text": "รวม {sum(SaleOrderDetails.TotalAmount)}"}]}
})";

// The sample work database of `lines` rows is made once, before the loop, so only rendering and
// writing are timed; each iteration overwrites the same out.pdf.
void renderToPdf(benchmark::State &state, const ReportTemplate &report, int lines, int expectedPages)
{
    QTemporaryDir folder;
    QString error;
    auto db = SampleWorkDatabase::create(folder.filePath(u"Kelt23N.db"_s), lines, &error);
    if (!db) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    const QString pdf = folder.filePath(u"out.pdf"_s);
    for (auto _ : state) {
        const auto document = ReportRenderer::render(report, *db, &error);
        // A failed render or write stops the benchmark with its error text, and so does a wrong
        // page count.
        if (!document || !ReportOutput::writePdf(*document, pdf, &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        // The page count is checked after the file is written, so a layout that drifts from the
        // expected number of pages fails the run instead of being timed as if it were right.
        if (document->pages.size() != expectedPages) {
            state.SkipWithError("unexpected page count");
            return;
        }
    }
}

void receiptToPdf(benchmark::State &state)
{
    QString error;
    // The receipt template is read from the folder in OMBRA_TEMPLATE_DIR before renderToPdf starts
    // its loop, so the reading is not timed.
    const auto report = ReportTemplateReader::read(QDir(QStringLiteral(OMBRA_TEMPLATE_DIR)).filePath(u"TaxPos01.rpt"_s), &error);
    if (!report) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    // Twenty lines of receipt are expected to fit on a single page.
    renderToPdf(state, *report, 20, 1);
}

void a4ReportToPdf(benchmark::State &state)
{
    QString error;
    // The A4 template is parsed from the JSON text above rather than read from a file.
    const auto report = ReportTemplateReader::parse(A4List, u"list.rpt"_s, &error);
    if (!report) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    // Five hundred 6 mm detail lines under the page header and footer are expected to spread over
    // exactly 12 pages.
    renderToPdf(state, *report, 500, 12);
}

} // namespace

// Name sets the text shown in the results in place of the function name.
BENCHMARK(receiptToPdf)->Name("Receipt 80 mm, 20 lines, to PDF")->Unit(benchmark::kMillisecond);
BENCHMARK(a4ReportToPdf)->Name("A4 report, 500 lines on 12 pages, to PDF")->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[])
{
    // Unlike bench_customer_screen, which tests for an empty value, this keeps QT_QPA_PLATFORM as
    // it is whenever it is set, even to an empty value.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A QGuiApplication, not a QCoreApplication, because laying out text and painting the PDF need
    // Qt's GUI classes.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
