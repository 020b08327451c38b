/*
 * Renders the two shipped templates, TaxPos01.rpt and invtm300a.rpt, against a five-line sample
 * work database built once in initTestCase. It checks the texts they lay out, the texts a PDF of
 * them carries and how long the 80 mm roll page grows. The first two tests share the rows from
 * addTemplateRows: each template's file name with the strings it must show. The roll test builds
 * its own databases so that it can compare a two-line bill with a longer one.
 */
#include "printing/report_output.h"
#include "printing/report_renderer.h"
#include "tests/printing/pdf_tools.h"
#include "tests/printing/sample_work_database.h"

#include <QDir>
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
    void rollIsAsLongAsItsContent_data();
    void rollIsAsLongAsItsContent();

private:
    QTemporaryDir m_folder;
    // Only read by the tests below, so each data row sees the same bill.
    std::unique_ptr<Database> m_db;
};

namespace {

constexpr int Lines = 5;
// How much longer the roll grows for each further bill line; rollIsAsLongAsItsContent compares the
// height difference against it.
constexpr double DetailHeightMm = 9;
// Space kept below the last printed item on a roll.
constexpr double BottomMarginMm = 6;

QString templatePath(const QString &name)
{
    // The directory comes from the OMBRA_TEMPLATE_DIR macro, set when building.
    return QDir(QStringLiteral(OMBRA_TEMPLATE_DIR)).filePath(name);
}

void addTemplateRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected");

    const Money total = SampleWorkDatabase::totalOf(Lines);
    const QStringList common{SampleWorkDatabase::ShopName,
                             u"TAX ID "_s + SampleWorkDatabase::TaxId,
                             u"No. "_s + SampleWorkDatabase::DocumentNumber,
                             u"Date 07/05/2566"_s,
                             SampleWorkDatabase::productName(1),
                             SampleWorkDatabase::SerialNumbers,
                             SampleWorkDatabase::productName(Lines),
                             u"2 ชิ้น x 11.50"_s,
                             u"%L1"_s.arg(total.toDouble(), 0, 'f', 2),
                             u"5 รายการ / items"_s,
                             u"ราคารวมภาษีมูลค่าเพิ่มแล้ว / VAT Included"_s,
                             u"(หนึ่งร้อยสี่สิบเก้าบาทห้าสิบสตางค์)"_s};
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
    // Guards the expected strings above, which hard-code 149.50 in words.
    QCOMPARE(SampleWorkDatabase::totalOf(Lines).toString(), u"149.50"_s);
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
    // The page's texts are joined with newlines and no expected part holds one, so each part must
    // lie within a single drawn text.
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
    const auto text = PdfTools::text(pdf, &error);
    QVERIFY2(text, qPrintable(error));
    // Both sides go through comparable since pdftotext alters Thai; the failure message shows the
    // raw text.
    const QString comparable = PdfTools::comparable(*text);
    for (const QString &part : expected)
        QVERIFY2(comparable.contains(PdfTools::comparable(part)), qPrintable(u"\"%1\" missing from:\n%2"_s.arg(part, *text)));

    // marks and ligatures included, in the order drawn
    const auto readBack = PdfTools::readBack(pdf, &error);
    QVERIFY2(readBack, qPrintable(error));
    // drawn gives the document's texts in drawing order and in readBack's form, so any glyph lost
    // or reordered in the PDF shows as a difference.
    QCOMPARE(*readBack, PdfTools::drawn(*document));
}

void TestDefaultTemplates::rollIsAsLongAsItsContent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lines");

    for (const QString &name : {u"TaxPos01.rpt"_s, u"invtm300a.rpt"_s}) {
        // Even 60 lines must still fit on one page of roll.
        for (int lines : {2, 20, 60})
            QTest::addRow("%s, %d lines", qPrintable(name), lines) << name << lines;
    }
}

// One piece of roll, 80 mm wide, ending below the last thing printed; each further
// line of the bill makes it one detail band longer.
void TestDefaultTemplates::rollIsAsLongAsItsContent()
{
    QFETCH(QString, name);
    QFETCH(int, lines);

    // Each row gets its own folder, so its two databases do not touch the shared one.
    QTemporaryDir folder;
    QString error;
    // Index 0 is a two-line bill used as the baseline; index 1 has the row's line count.
    std::optional<ReportDocument> documents[2];
    // both bills hold the long name of line 2, which takes two lines
    const int counts[2] = {2, lines};
    for (int i = 0; i < 2; ++i) {
        auto db = SampleWorkDatabase::create(folder.filePath(u"work%1.db"_s.arg(i)), counts[i], &error);
        QVERIFY2(db, qPrintable(error));
        documents[i] = ReportRenderer::render(templatePath(name), *db, &error);
        QVERIFY2(documents[i], qPrintable(error));
    }
    // Only the longer bill's page is checked in full; the baseline only supplies its height.
    const ReportPage &page = documents[1]->pages.first();
    QCOMPARE(documents[1]->pages.size(), 1);
    QCOMPARE(page.sizeMm.width(), 80.0);
    const QRectF used = page.usedRectMm();
    // lines reach half their thickness beyond the margins
    QVERIFY(used.left() >= 3.9 && used.right() <= 76.1);
    QVERIFY(used.top() >= 3);
    // The 0.001 allows for floating-point error in the layout.
    QVERIFY(used.bottom() <= page.sizeMm.height() - BottomMarginMm + 0.001);
    // the thank-you line's bottom is the last thing printed
    QVERIFY(used.bottom() > page.sizeMm.height() - BottomMarginMm - 6);
    // Example: 20 lines against the two-line baseline make the roll 18 × 9 = 162 mm longer.
    QCOMPARE(page.sizeMm.height() - documents[0]->pages.first().sizeMm.height(), (lines - 2) * DetailHeightMm);
}

QTEST_MAIN(TestDefaultTemplates)
#include "tst_default_templates.moc"
