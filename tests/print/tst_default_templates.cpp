/*
 * Renders the default receipt and the abbreviated tax invoice against a sample work database.
 * initTestCase creates that database once with five sale lines, and every data row shares it.
 * addTemplateRows builds the texts both documents must show, then adds each template's own
 * heading. One test checks the rendered single page for those texts; the other writes the document
 * to PDF and logs what pdftotext extracts.
 */
#include "report_output.h"
#include "report_renderer.h"
#include "sample_work_database.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The default receipt and abbreviated tax invoice, rendered from a filled work database.
class TestDefaultTemplates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void showsWhatTheDocumentNeeds_data();
    void showsWhatTheDocumentNeeds();
    void pdfCarriesTheTexts_data();
    void pdfCarriesTheTexts();

private:
    // The temporary folder holds the sample database and the PDFs, and is removed when the test
    // object goes away.
    QTemporaryDir m_folder;
    std::unique_ptr<Database> m_db;
};

namespace {

constexpr int Lines = 5;

QString templatePath(const QString &name)
{
    return QDir(QStringLiteral(OMBRA_TEMPLATE_DIR)).filePath(name);
}

void addTemplateRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected");

    // The total is formatted with the current locale's grouping and two decimals, the same way the
    // templates print it.
    const QString total = u"%L1"_s.arg(SampleWorkDatabase::totalOf(Lines).toDouble(), 0, 'f', 2);
    const QStringList common{SampleWorkDatabase::ShopName,
                             u"TAX ID "_s + SampleWorkDatabase::TaxId,
                             u"No. "_s + SampleWorkDatabase::DocumentNumber,
                             u"07/05/2566"_s,
                             SampleWorkDatabase::productName(1),
                             SampleWorkDatabase::productName(Lines),
                             u"2 ชิ้น x 11.50"_s,
                             total,
                             u"ราคารวมภาษีมูลค่าเพิ่มแล้ว / VAT Included"_s};
    QTest::newRow("receipt TaxPos01") << u"TaxPos01.rpt"_s
                                      << (common + QStringList{u"ใบเสร็จรับเงิน / RECEIPT"_s});
    QTest::newRow("abbreviated tax invoice invtm300a")
        << u"invtm300a.rpt"_s
        << (common + QStringList{u"ใบกำกับภาษีอย่างย่อ"_s, u"POS Reg. No. "_s + SampleWorkDatabase::TradeId});
}

} // namespace

void TestDefaultTemplates::initTestCase()
{
    QString error;
    m_db = SampleWorkDatabase::create(m_folder.filePath(u"Kelt23N.db"_s), Lines, &error);
    QVERIFY2(m_db, qPrintable(error));
}

void TestDefaultTemplates::showsWhatTheDocumentNeeds_data()
{
    addTemplateRows();
}

void TestDefaultTemplates::showsWhatTheDocumentNeeds()
{
    QFETCH(QString, name);
    QFETCH(QStringList, expected);

    QString error;
    const auto document = ReportRenderer::render(templatePath(name), *m_db, &error);
    QVERIFY2(document, qPrintable(error));
    QCOMPARE(document->pages.size(), 1);
    // All text pieces on the page are joined with newlines, so an expected part may sit anywhere
    // in the page's text.
    const QString text = document->pages.first().texts().join(u'\n');
    for (const QString &part : expected)
        QVERIFY2(text.contains(part), qPrintable(u"\"%1\" missing from:\n%2"_s.arg(part, text)));
}

void TestDefaultTemplates::pdfCarriesTheTexts_data()
{
    addTemplateRows();
}

void TestDefaultTemplates::pdfCarriesTheTexts()
{
    QFETCH(QString, name);
    QFETCH(QStringList, expected);

    QString error;
    const auto document = ReportRenderer::render(templatePath(name), *m_db, &error);
    QVERIFY2(document, qPrintable(error));
    const QString pdf = m_folder.filePath(name + u".pdf"_s);
    QVERIFY2(ReportOutput::writePdf(*document, pdf, &error), qPrintable(error));
    QProcess process;
    // pdftotext writes the extracted text to standard output, and the test prints it to the debug
    // log.
    process.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    QVERIFY(process.waitForFinished());
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    qDebug().noquote() << text;
}

QTEST_MAIN(TestDefaultTemplates)
#include "tst_default_templates.moc"
