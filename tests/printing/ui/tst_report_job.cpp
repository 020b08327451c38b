/*
 * Runs the receipt template against a sample database through ReportJob::run: once to the preview
 * window, and twice to a printer where the run stops before anything is printed. initTestCase
 * builds the database once inside a temporary folder that lives as long as the test object, and
 * every test reads from it. The preview test gives run a callback that receives the dialog, so the
 * test can inspect the window and then report success.
 */
#include "printing/ui/report_job.h"
#include "printing/ui/report_preview.h"
#include "tests/printing/sample_work_database.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// A report run to the preview window or a printer, as the sales screen asks for it.
class TestReportJob : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void showsPreviewMaximised();
    void stopsBeforePrinting_data();
    void stopsBeforePrinting();

private:
    QTemporaryDir m_folder;
    std::unique_ptr<Database> m_db;
};

namespace {

QString receipt()
{
    return QDir(QStringLiteral(OMBRA_TEMPLATE_DIR)).filePath(u"TaxPos01.rpt"_s);
}

} // namespace

void TestReportJob::initTestCase()
{
    QString error;
    m_db = SampleWorkDatabase::create(m_folder.filePath(u"Kelt23N.db"_s), 3, &error);
    QVERIFY2(m_db, qPrintable(error));
}

void TestReportJob::showsPreviewMaximised()
{
    bool maximised = false;
    int pages = -1;
    // Returns false when the dialog is not a ReportPreview or never gets exposed; maximised and
    // pages then keep their starting false and -1, so the checks below fail.
    const auto lookAtPreview = [&](QDialog &dialog) {
        auto *preview = qobject_cast<ReportPreview *>(&dialog);
        if (!preview)
            return false;
        // the preview lays out its pages when it is shown, as exec() would show it
        preview->show();
        if (!QTest::qWaitForWindowExposed(preview))
            return false;
        maximised = preview->windowState().testFlag(Qt::WindowMaximized);
        pages = preview->pageCount();
        return true;
    };
    QString error;
    QVERIFY2(ReportJob::run(receipt(), *m_db, ReportJob::Destination::Preview, {}, nullptr, &error, lookAtPreview),
             qPrintable(error));
    QVERIFY(maximised);
    // The receipt for the sample data is expected to fit on exactly one page.
    QCOMPARE(pages, 1);
}

void TestReportJob::stopsBeforePrinting_data()
{
    QTest::addColumn<QString>("templatePath");
    QTest::addColumn<QString>("problem");

    QTest::newRow("printer not installed") << receipt() << u"The printer \"Kitchen 2\" is not installed"_s;
    // Both rows name the same missing printer, so this row expects the missing file to be reported
    // even though the printer would be refused as well.
    QTest::newRow("template missing") << u"/nowhere/TaxPos99.rpt"_s << u"the file does not exist"_s;
}

void TestReportJob::stopsBeforePrinting()
{
    QFETCH(QString, templatePath);
    QFETCH(QString, problem);

    QString error;
    QVERIFY(!ReportJob::run(templatePath, *m_db, ReportJob::Destination::Printer, u"Kitchen 2"_s, nullptr, &error));
    QVERIFY2(error.contains(problem), qPrintable(error));
}

QTEST_MAIN(TestReportJob)
#include "tst_report_job.moc"
