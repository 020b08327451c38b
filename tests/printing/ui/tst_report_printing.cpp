/*
 * Checks ReportPrinting and ReportPreview on pages laid out by SampleDocument: printing into a
 * high-resolution PDF printer, refusing a printer name that is not installed, and the preview
 * window's opening state and PDF export. Each written PDF goes through
 * SampleDocument::pdfMismatch, and the tests treat an empty result as a match with the page sizes
 * given. The last test makes sure a page taller than the window opens scrolled to its top.
 */
#include "printing/ui/report_preview.h"
#include "printing/ui/report_printing.h"
#include "tests/printing/sample_document.h"

#include <QGraphicsView>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Sending laid-out pages to a printer and to the preview window.
class TestReportPrinting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printsOnPrinterInItsPageSizes();
    void refusesPrinterThatIsNotInstalled();
    void previewOpensMaximisedAndSavesPdf();
    void previewOpensAtTopOfFirstPage();
};

void TestReportPrinting::printsOnPrinterInItsPageSizes()
{
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    // Printing into a PDF file lets the test run without any installed printer and leaves a file
    // whose pages can be checked.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(u"printed.pdf"_s));
    QString error;
    QVERIFY2(ReportPrinting::printOn(SampleDocument::pages(), printer, &error), qPrintable(error));
    const QString mismatch = SampleDocument::pdfMismatch(printer.outputFileName());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestReportPrinting::refusesPrinterThatIsNotInstalled()
{
    QString error;
    QVERIFY(!ReportPrinting::print(SampleDocument::pages(), u"No Such Printer 9"_s, &error));
    // The whole message is compared, so any change to its wording fails this test.
    QCOMPARE(error, u"The printer \"No Such Printer 9\" is not installed on this computer."_s);
}

void TestReportPrinting::previewOpensMaximisedAndSavesPdf()
{
    // Three portrait A4 pages in millimetres; the same list goes to the mismatch check, so the
    // saved PDF must keep these sizes.
    const QList<QSizeF> a4Pages(3, QSizeF(210, 297));
    ReportPreview preview(SampleDocument::pages(a4Pages));
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QVERIFY(preview.windowState().testFlag(Qt::WindowMaximized));
    QCOMPARE(preview.windowTitle(), u"ทดสอบ"_s);
    QCOMPARE(preview.pageCount(), a4Pages.size());

    QTemporaryDir folder;
    QString error;
    QVERIFY2(preview.saveAsPdf(folder.filePath(u"saved.pdf"_s), &error), qPrintable(error));
    const QString mismatch = SampleDocument::pdfMismatch(folder.filePath(u"saved.pdf"_s), a4Pages);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// A page taller than the window opens with its heading in view, not scrolled to its middle.
void TestReportPrinting::previewOpensAtTopOfFirstPage()
{
    ReportPreview preview(SampleDocument::pages(QList<QSizeF>(2, QSizeF(210, 297))));
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    // Lets layout and scroll events queued after the window appeared run before the scroll bar is
    // read.
    QCoreApplication::processEvents();
    const auto *pages = preview.findChild<QGraphicsView *>();
    QVERIFY(pages);
    const QScrollBar *scroll = pages->verticalScrollBar();
    // Makes sure the page really is taller than the view; with no scroll range the next check
    // would pass trivially.
    QVERIFY(scroll->maximum() > scroll->minimum());
    QCOMPARE(scroll->value(), scroll->minimum());
}

QTEST_MAIN(TestReportPrinting)
#include "tst_report_printing.moc"
