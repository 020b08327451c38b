/*
 * Checks that the sample report writes to a PDF whose pages keep their own sizes, that a failed
 * write leaves any existing file alone and explains why, and that the page painter draws the
 * sample's first page on an image at several resolutions. SampleDocument supplies both the pages
 * and the check of the PDF's page sizes. Each test makes its own temporary folder, so nothing
 * carries over between rows.
 */
#include "printing/report_output.h"
#include "printing/report_page_painter.h"
#include "tests/printing/pdf_tools.h"
#include "tests/printing/sample_document.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Sending laid-out pages to a PDF file and drawing them on an image.
class TestReportOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesEachPageInItsOwnSize();
    void keepsOldFileWhenNothingCanBeWritten_data();
    void keepsOldFileWhenNothingCanBeWritten();
    void drawsAtTheDeviceResolution_data();
    void drawsAtTheDeviceResolution();
};

namespace {

// An empty mismatch text means every page matched. On failure QVERIFY2 returns only from this
// helper, so a caller that goes on after it must check the result itself.
void comparePageSizes(const QString &pdf)
{
    const QString mismatch = SampleDocument::pdfMismatch(pdf);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

} // namespace

void TestReportOutput::writesEachPageInItsOwnSize()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"report.pdf"_s);
    QString error;
    // On failure writePdf returns false and fills error, which then becomes the failure message.
    QVERIFY2(ReportOutput::writePdf(SampleDocument::pages(), pdf, &error), qPrintable(error));
    comparePageSizes(pdf);
}

void TestReportOutput::keepsOldFileWhenNothingCanBeWritten_data()
{
    QTest::addColumn<bool>("emptyDocument");
    QTest::addColumn<QString>("problem");

    // In the "no pages" row the file is written beforehand and an empty ReportDocument is passed.
    // In the "folder missing" row the path points into a subfolder that is never created. Each
    // problem text is matched as a substring of the error.
    QTest::newRow("no pages") << true << u"The report has no pages to print."_s;
    QTest::newRow("folder missing") << false << u"cannot be written"_s;
}

void TestReportOutput::keepsOldFileWhenNothingCanBeWritten()
{
    QFETCH(bool, emptyDocument);
    QFETCH(QString, problem);

    QTemporaryDir folder;
    const QString pdf = emptyDocument ? folder.filePath(u"old.pdf"_s) : folder.filePath(u"missing/old.pdf"_s);
    if (emptyDocument) {
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    QString error;
    // Both rows must fail, one for lack of pages and one for lack of a folder.
    QVERIFY(!ReportOutput::writePdf(emptyDocument ? ReportDocument() : SampleDocument::pages(), pdf, &error));
    QVERIFY2(error.contains(problem), qPrintable(error));
    QFile file(pdf);
    // The file may exist only in the row that wrote it beforehand; the failed write must not
    // create it in the missing folder.
    QCOMPARE(file.exists(), emptyDocument);
    if (emptyDocument) {
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The three bytes written beforehand must still be there, so the failed write did not
        // truncate the old file.
        QCOMPARE(file.readAll(), QByteArray("old"));
    }
}

void TestReportOutput::drawsAtTheDeviceResolution_data()
{
    QTest::addColumn<int>("dpi");

    QTest::newRow("thermal printer 203 dpi") << 203;
    QTest::newRow("screen 96 dpi") << 96;
    QTest::newRow("laser 600 dpi") << 600;
}

void TestReportOutput::drawsAtTheDeviceResolution()
{
    QFETCH(int, dpi);

    const ReportPage page = SampleDocument::pages().pages.first();
    // Millimetres become pixels as mm × dpi / 25.4. For example, a page 80 mm wide at 203 dpi
    // gives 639.4, which toSize rounds to 639.
    QImage image((page.sizeMm * dpi / 25.4).toSize(), QImage::Format_RGB32);
    // At 203 dpi, 203 / 0.0254 rounds to 7992 dots per metre. The image then reports the same
    // resolution its pixel size was built from.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    ReportPagePainter::paint(painter, page);
    painter.end();

    // The mm position is rounded to a whole point first and then scaled. For example, (35, 25) at
    // 96 dpi gives (132.3, 94.5), which QPoint rounds to (132, 94).
    const auto pixel = [&](double xMm, double yMm) { return image.pixelColor(QPointF(xMm, yMm).toPoint() * dpi / 25.4); };
    QCOMPARE(pixel(35, 25), QColor(Qt::gray));      // inside the box
    QCOMPARE(pixel(35, 35), QColor(Qt::white));     // below it
    QCOMPARE(pixel(70, 25), QColor(Qt::white));     // beside it
    bool inked = false;
    // The scan covers 5–11 mm down and 5–30 mm across and stops at the first pixel darker than mid
    // grey. At 600 dpi, y starts at 118 (5 × 600 / 25.4 = 118.1, truncated) and runs while below
    // 259.8.
    for (int y = 5 * dpi / 25.4; y < 11 * dpi / 25.4 && !inked; ++y) {
        for (int x = 5 * dpi / 25.4; x < 30 * dpi / 25.4 && !inked; ++x)
            inked = qGray(image.pixel(x, y)) < 128;
    }
    QVERIFY(inked);     // the page number was written
}

QTEST_MAIN(TestReportOutput)
#include "tst_report_output.moc"
