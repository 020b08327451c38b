/*
 * Tests that laid-out report pages come out at their own sizes on every output: a PDF file, a
 * printer writing to PDF, a QImage at a given resolution and the preview window. sampleDocument
 * builds one page per size, each with a numbered text and a grey box. comparePageSizes reads a PDF
 * back through PdfTools and checks each page's size and its number. The failure cases check that a
 * bad write leaves an existing file alone and that an unknown printer is refused.
 */
#include "pdf_tools.h"
#include "report_output.h"
#include "report_page_painter.h"
#include "report_preview.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Sending laid-out pages to a PDF file, a printer, the preview window and an image.
class TestReportOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesEachPageInItsOwnSize();
    void printsOnPrinterInItsPageSizes();
    void keepsOldFileWhenNothingCanBeWritten_data();
    void keepsOldFileWhenNothingCanBeWritten();
    void refusesPrinterThatIsNotInstalled();
    void drawsAtTheDeviceResolution_data();
    void drawsAtTheDeviceResolution();
    void previewOpensMaximisedAndSavesPdf();
};

namespace {

// Sizes are in millimetres: two narrow roll pages, then A4 portrait and A4 landscape.
const QList<QSizeF> PageSizes{{80, 120}, {80, 412.5}, {210, 297}, {297, 210}};

// One page of each size, with its number written on it.
ReportDocument sampleDocument(const QList<QSizeF> &sizes = PageSizes)
{
    ReportDocument document{u"ทดสอบ"_s, {}};
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const QFont font(u"Loma"_s, 10);
        // The text sits 5 to 11 mm down and the grey box 20 to 30 mm down, both from 5 to 65 mm
        // across; the pixel checks below depend on this layout.
        document.pages << ReportPage{sizes.at(i), {PlacedText{QRectF(5, 5, 60, 6), u"หน้า %1"_s.arg(i + 1), font, Qt::AlignLeft},
                                                        PlacedBox{QRectF(5, 20, 60, 10), 0.3, Qt::SolidLine, QColor(Qt::gray)}}};
    }
    return document;
}

void comparePageSizes(const QString &pdf, const QList<QSizeF> &expected = PageSizes)
{
    QString error;
    const auto sizes = PdfTools::pageSizesMm(pdf, &error);
    QVERIFY2(sizes, qPrintable(error));
    QCOMPARE(sizes->size(), expected.size());
    // Rounding to whole points shifts a side by at most half a point, about 0.18 mm, which is
    // inside the 0.4 mm tolerance.
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // the PDF holds sizes in whole points
        QVERIFY2(qAbs(sizes->at(i).width() - expected.at(i).width()) < 0.4
                     && qAbs(sizes->at(i).height() - expected.at(i).height()) < 0.4,
                 qPrintable(u"page %1 is %2 x %3 mm"_s.arg(i + 1).arg(sizes->at(i).width()).arg(sizes->at(i).height())));
    }
    const auto text = PdfTools::text(pdf, &error);
    QVERIFY2(text, qPrintable(error));
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY(PdfTools::comparable(text->section(u'\f', int(i), int(i))).contains(PdfTools::comparable(u"หน้า %1"_s.arg(i + 1))));
}

} // namespace

void TestReportOutput::writesEachPageInItsOwnSize()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"report.pdf"_s);
    QString error;
    QVERIFY2(ReportOutput::writePdf(sampleDocument(), pdf, &error), qPrintable(error));
    comparePageSizes(pdf);
}

void TestReportOutput::printsOnPrinterInItsPageSizes()
{
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(u"printed.pdf"_s));
    QString error;
    QVERIFY2(ReportOutput::printOn(sampleDocument(), printer, &error), qPrintable(error));
    comparePageSizes(printer.outputFileName());
}

void TestReportOutput::keepsOldFileWhenNothingCanBeWritten_data()
{
    QTest::addColumn<bool>("emptyDocument");
    QTest::addColumn<QString>("problem");

    QTest::newRow("no pages") << true << u"The report has no pages to print."_s;
    QTest::newRow("folder missing") << false << u"cannot be written"_s;
}

void TestReportOutput::keepsOldFileWhenNothingCanBeWritten()
{
    QFETCH(bool, emptyDocument);
    QFETCH(QString, problem);

    QTemporaryDir folder;
    // For the missing-folder case the parent folder is never created, so nothing can exist at that
    // path before or after the call.
    const QString pdf = emptyDocument ? folder.filePath(u"old.pdf"_s) : folder.filePath(u"missing/old.pdf"_s);
    if (emptyDocument) {
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    QString error;
    QVERIFY(!ReportOutput::writePdf(emptyDocument ? ReportDocument() : sampleDocument(), pdf, &error));
    QVERIFY2(error.contains(problem), qPrintable(error));
    QFile file(pdf);
    // An empty document fails before it touches the old file, which keeps its content "old"; a
    // missing folder leaves no file behind.
    QCOMPARE(file.exists(), emptyDocument);
    if (emptyDocument) {
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old"));
    }
}

void TestReportOutput::refusesPrinterThatIsNotInstalled()
{
    QString error;
    QVERIFY(!ReportOutput::print(sampleDocument(), u"No Such Printer 9"_s, &error));
    QCOMPARE(error, u"The printer \"No Such Printer 9\" is not installed on this computer."_s);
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

    const ReportPage page = sampleDocument().pages.first();
    // Page millimetres become pixels at dpi / 25.4 per mm; for example, 80 × 120 mm at 203 dpi
    // gives about 639.4 × 944.9, which rounds to 639 × 945.
    QImage image((page.sizeMm * dpi / 25.4).toSize(), QImage::Format_RGB32);
    // Dots per metre is dpi / 0.0254; 203 dpi gives 7992.1, which rounds to 7992.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    ReportPagePainter::paint(painter, page);
    painter.end();

    // Millimetre points are rounded to whole millimetres and then scaled; for example, 35 mm at
    // 203 dpi is 279.7, which becomes pixel 280.
    const auto pixel = [&](double xMm, double yMm) { return image.pixelColor(QPointF(xMm, yMm).toPoint() * dpi / 25.4); };
    QCOMPARE(pixel(35, 25), QColor(Qt::gray));      // inside the box
    QCOMPARE(pixel(35, 35), QColor(Qt::white));     // below it
    QCOMPARE(pixel(70, 25), QColor(Qt::white));     // beside it
    bool inked = false;
    // The scan covers 5 to 30 mm across and 5 to 11 mm down, inside the text rectangle, and stops
    // at the first pixel darker than mid-grey.
    for (int y = 5 * dpi / 25.4; y < 11 * dpi / 25.4 && !inked; ++y) {
        for (int x = 5 * dpi / 25.4; x < 30 * dpi / 25.4 && !inked; ++x)
            inked = qGray(image.pixel(x, y)) < 128;
    }
    QVERIFY(inked);     // the page number was written
}

void TestReportOutput::previewOpensMaximisedAndSavesPdf()
{
    // Three A4 pages, used to check the preview's page count and the sizes in the PDF it saves.
    const QList<QSizeF> a4Pages(3, QSizeF(210, 297));
    ReportPreview preview(sampleDocument(a4Pages));
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QVERIFY(preview.windowState().testFlag(Qt::WindowMaximized));
    QCOMPARE(preview.windowTitle(), u"ทดสอบ"_s);
    QCOMPARE(preview.pageCount(), a4Pages.size());

    QTemporaryDir folder;
    QString error;
    QVERIFY2(preview.saveAsPdf(folder.filePath(u"saved.pdf"_s), &error), qPrintable(error));
    comparePageSizes(folder.filePath(u"saved.pdf"_s), a4Pages);
}

QTEST_MAIN(TestReportOutput)
#include "tst_report_output.moc"
