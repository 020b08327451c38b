/*
 * Lays out small templates written inline against fresh sample work databases and checks the
 * placed pages. It covers page breaks under the page header and above the page footer, margins,
 * rolls that end under their content and are cut when too long, and Thai wrapping at word
 * boundaries. It also covers cut-off text, groups with their sums, hidden texts and pictures. Each
 * test builds a Fixture, whose constructor creates the database and whose layOut parses a template
 * and renders it with a fixed date.
 */
#include "printing/report_renderer.h"
#include "printing/report_template_reader.h"
#include "tests/printing/sample_work_database.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

// Layout rules: pages and their headers, rolls, wrapping, groups, hidden texts, pictures.
class TestReportLayouter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void continuesDetailOnNextPageUnderPageHeader();
    void keepsEveryItemInsideTheMargins_data();
    void keepsEveryItemInsideTheMargins();
    void cutsVeryLongRollIntoPieces();
    void wrapsThaiAtWordBoundaries_data();
    void wrapsThaiAtWordBoundaries();
    void pushesItemsBelowGrowingText();
    void cutsTextToItsWidth();
    void printsGroupsWithTheirSums();
    void startsGroupOnNewPage();
    void hidesTextWithoutValues_data();
    void hidesTextWithoutValues();
    void drawsPictureFromField();
    void drawsPictureFromFile();
};

namespace {

QByteArray ours(const QByteArray &rest)
{
    // Prefixes the format header; rest must be JSON members without a leading comma.
    return R"({"format": "ombrapos-report", "version": 1, )" + rest + "}";
}

// An A4 list of the bill's lines, with a page header, a page footer and a total.
QByteArray listTemplate(const QByteArray &extra = {})
{
    // extra is appended after the report footer, so it must start with a comma.
    return ours(R"(
        "page": {"size": "A4"}, "font": {"family": "Tahoma", "size": 10},
        "data": {"table": "SaleOrderDetails", "orderBy": "SerialNo"},
        "pageHeader": {"height": 10, "items": [
            {"type": "text", "width": 190, "height": 6, "text": "รายการสินค้า / Items"},
            {"type": "line", "y": 8, "width": 190}]},
        "detail": {"height": 8, "items": [
            {"type": "text", "width": 145, "height": 6, "text": "{SaleOrderDetails.ProductName}"},
            {"type": "text", "x": 145, "width": 15, "height": 6, "text": "p.{Page}"},
            {"type": "text", "x": 160, "width": 30, "height": 6, "align": "right",
             "text": "{SaleOrderDetails.TotalAmount:##,##0.00}"}]},
        "pageFooter": {"height": 8, "items": [
            {"type": "text", "y": 2, "width": 190, "height": 6, "align": "center", "text": "หน้า {Page}/{Pages}"}]},
        "reportFooter": {"height": 8, "items": [
            {"type": "text", "width": 190, "height": 6, "align": "right",
             "text": "รวม {sum(SaleOrderDetails.TotalAmount)}"}]})" + extra);
}

// A roll whose report header holds the given items.
QByteArray rollTemplate(const QByteArray &items)
{
    // items are spliced into the report header's array as raw JSON.
    return ours(R"("page": {"size": "roll80"}, "font": {"family": "Tahoma", "size": 8},
                   "reportHeader": {"items": [)" + items + "]}");
}

QString money(Money value)
{
    // Locale-grouped with two decimals, the way the laid-out sums appear.
    return u"%L1"_s.arg(value.toDouble(), 0, 'f', 2);
}

QList<PlacedText> textsOf(const ReportPage &page)
{
    QList<PlacedText> result;
    // Lines and pictures are skipped, and the texts keep their order on the page.
    for (const PlacedItem &item : page.items) {
        if (const auto *text = std::get_if<PlacedText>(&item))
            result << *text;
    }
    return result;
}

QStringList allTexts(const ReportDocument &document)
{
    QStringList result;
    for (const ReportPage &page : document.pages)
        result << page.texts();
    return result;
}

// The text's width as drawn at 1200 dpi, the resolution of the PDF files.
double widthMm(const PlacedText &text)
{
    QImage device(1, 1, QImage::Format_RGB32);
    // 47244 dots per metre is 1200 dpi, since 1200 / 0.0254 ≈ 47244; dividing the advance by 1200
    // / 25.4 dots per millimetre gives millimetres.
    device.setDotsPerMeterX(47244);
    device.setDotsPerMeterY(47244);
    return QFontMetricsF(text.font, &device).horizontalAdvance(text.text) / (1200 / 25.4);
}

bool insideMargins(const ReportPage &page, const QMarginsF &margins)
{
    // The printable area is widened by 0.2 mm on each side as a tolerance.
    const QRectF printable = QRectF(QPointF(0, 0), page.sizeMm).marginsRemoved(margins).adjusted(-0.2, -0.2, 0.2, 0.2);
    // usedRectMm covers every placed item, so one containment check covers the whole page.
    return printable.contains(page.usedRectMm());
}

QByteArray pngOf(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Saving to PNG gives bytes ready to store in a picture field.
    image.save(&buffer, "PNG");
    return bytes;
}

// A fresh work database for one test, with its bill of `lines` lines.
struct Fixture
{
    explicit Fixture(int lines) { db = SampleWorkDatabase::create(folder.filePath(u"Kelt23N.db"_s), lines, &error); }

    std::optional<ReportDocument> layOut(const QByteArray &text)
    {
        const auto report = ReportTemplateReader::parse(text, folder.filePath(u"test.rpt"_s), &error);
        if (!report)
            return std::nullopt;
        // Kept so that tests can check placement against the template's margins.
        margins = report->page.marginsMm;
        // A fixed date keeps date fields the same on every run.
        return ReportRenderer::render(*report, *db, &error, QDate(2023, 5, 7));
    }

    QTemporaryDir folder;
    QString error;
    std::unique_ptr<Database> db;
    QMarginsF margins;
};

} // namespace

void TestReportLayouter::continuesDetailOnNextPageUnderPageHeader()
{
    constexpr int lines = 100;
    Fixture fixture(lines);
    QVERIFY2(fixture.db, qPrintable(fixture.error));
    const auto document = fixture.layOut(listTemplate());
    QVERIFY2(document, qPrintable(fixture.error));

    // 277 mm between the margins, less header and footer: 32 lines of 8 mm a page
    QCOMPARE(document->pages.size(), 4);
    // 100 lines at 32 a page need four pages, the last holding 4 lines and the report footer.
    // products collects the product texts from all pages to show that none is lost or repeated.
    QStringList products;
    for (qsizetype i = 0; i < document->pages.size(); ++i) {
        const ReportPage &page = document->pages.at(i);
        const QStringList texts = page.texts();
        QCOMPARE(page.sizeMm, QSizeF(210, 297));
        QCOMPARE(texts.first(), u"รายการสินค้า / Items"_s);
        // The page footer is the last text on each page, and {Pages} gives the page count, 4.
        QCOMPARE(texts.last(), u"หน้า %1/4"_s.arg(i + 1));
        for (const QString &text : texts) {
            if (text.startsWith(u"สินค้าทดสอบ"_s) || text == SampleWorkDatabase::LongProductName)
                products << text;
            if (text.startsWith(u"p."_s))
                QCOMPARE(text, u"p.%1"_s.arg(i + 1));
        }
    }
    QStringList expected;
    for (int line = 1; line <= lines; ++line)
        expected << SampleWorkDatabase::productName(line);
    QCOMPARE(products, expected);
    // The report footer's sum covers all 100 lines, not just those on the last page.
    QVERIFY(allTexts(*document).contains(u"รวม "_s + money(SampleWorkDatabase::totalOf(lines))));
}

void TestReportLayouter::keepsEveryItemInsideTheMargins_data()
{
    QTest::addColumn<int>("lines");

    QTest::newRow("no lines") << 0;
    QTest::newRow("one page") << 10;
    // 32 lines fill the first page, so the report footer has to go on a second page.
    QTest::newRow("footer on a page of its own") << 32;
    QTest::newRow("many pages") << 500;
}

void TestReportLayouter::keepsEveryItemInsideTheMargins()
{
    QFETCH(int, lines);

    Fixture fixture(lines);
    QVERIFY2(fixture.db, qPrintable(fixture.error));
    const auto document = fixture.layOut(listTemplate());
    QVERIFY2(document, qPrintable(fixture.error));
    for (const ReportPage &page : document->pages)
        QVERIFY2(insideMargins(page, fixture.margins), qPrintable(page.texts().join(u'|')));
}

void TestReportLayouter::cutsVeryLongRollIntoPieces()
{
    // 600 detail bands of 9 mm need 5400 mm of roll, more than the 5000 mm a piece may have, so
    // the layout must cut it into two pieces, each opening with the page header.
    Fixture fixture(600);
    QVERIFY2(fixture.db, qPrintable(fixture.error));
    const auto document = fixture.layOut(ours(R"(
        "page": {"size": "roll58"}, "data": {"table": "SaleOrderDetails"},
        "pageHeader": {"items": [{"type": "text", "width": 50, "height": 5, "text": "หัว"}]},
        "detail": {"height": 9, "items": [{"type": "text", "width": 50, "height": 9, "text": "{SaleOrderDetails.ProductCode}"}]})"));
    QVERIFY2(document, qPrintable(fixture.error));
    QCOMPARE(document->pages.size(), 2);
    for (const ReportPage &page : document->pages) {
        QVERIFY(page.sizeMm.height() <= 5000);
        QCOMPARE(page.texts().first(), u"หัว"_s);
        // Each piece ends exactly at its last item plus the bottom margin.
        QCOMPARE(page.sizeMm.height(), page.usedRectMm().bottom() + fixture.margins.bottom());
        QVERIFY(insideMargins(page, fixture.margins));
    }
}

void TestReportLayouter::wrapsThaiAtWordBoundaries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");

    QTest::newRow("Thai without blanks")
        << u"ใบกำกับภาษีอย่างย่อราคารวมภาษีมูลค่าเพิ่มแล้วหนึ่งร้อยยี่สิบสามบาทห้าสิบสตางค์"_s << 25.0;
    QTest::newRow("product name") << SampleWorkDatabase::LongProductName << 40.0;
    QTest::newRow("amount in words") << u"(หนึ่งล้านสองแสนสามหมื่นสี่พันห้าร้อยหกสิบเจ็ดบาทแปดสิบเก้าสตางค์)"_s << 30.0;
}

void TestReportLayouter::wrapsThaiAtWordBoundaries()
{
    QFETCH(QString, text);
    QFETCH(double, width);

    // No detail rows are needed; the text is a literal.
    Fixture fixture(0);
    const auto document = fixture.layOut(rollTemplate(
        u"{\"type\": \"text\", \"width\": %1, \"height\": 4, \"wrap\": true, \"text\": \"%2\"}"_s.arg(width).arg(text).toUtf8()));
    QVERIFY2(document, qPrintable(fixture.error));
    const QStringList lines = document->pages.first().texts();
    // More than two lines shows that the narrow width forced wrapping more than once.
    QVERIFY2(lines.size() > 2, qPrintable(lines.join(u'|')));
    // Wrapping drops and adds nothing: the lines rejoin into the original text.
    QCOMPARE(lines.join(QString()), text);

    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    qsizetype offset = 0;
    // Every line but the last must end at a word boundary as QTextBoundaryFinder sees it, measured
    // as an offset in the original text.
    for (const QString &line : lines.first(lines.size() - 1)) {
        offset += line.size();
        words.setPosition(offset);
        QVERIFY2(words.isAtBoundary(), qPrintable(u"\"%1\" ends inside a word"_s.arg(line)));
    }
    // Each line must also fit its width as measured at the PDF resolution.
    for (const PlacedText &placed : textsOf(document->pages.first()))
        QVERIFY(widthMm(placed) <= width);
}

void TestReportLayouter::pushesItemsBelowGrowingText()
{
    Fixture fixture(0);
    const auto document = fixture.layOut(rollTemplate(R"(
        {"type": "text", "width": 30, "height": 4, "wrap": true, "text": ")" + SampleWorkDatabase::LongProductName.toUtf8() + R"("},
        {"type": "text", "x": 40, "width": 30, "height": 4, "text": "beside"},
        {"type": "text", "y": 4, "width": 30, "height": 4, "text": "below"})"));
    QVERIFY2(document, qPrintable(fixture.error));
    const QList<PlacedText> texts = textsOf(document->pages.first());
    const auto find = [&](const QString &text) {
        return *std::find_if(texts.cbegin(), texts.cend(), [&](const PlacedText &placed) { return placed.text == text; });
    };
    // The two single texts are subtracted; the rest are lines of the wrapped name.
    const qsizetype wrappedLines = texts.size() - 2;
    QVERIFY(wrappedLines > 2);
    const PlacedText first = texts.first();
    // An item beside the growing text keeps its place.
    QCOMPARE(find(u"beside"_s).rectMm.top(), first.rectMm.top());
    // The item below moves down by the extra lines: with 4 lines of 4 mm, "below", set 4 mm down,
    // starts 16 mm under the first line's top.
    QCOMPARE(find(u"below"_s).rectMm.top(), first.rectMm.top() + wrappedLines * first.rectMm.height());
    // The roll ends at "below" plus the bottom margin.
    QCOMPARE(document->pages.first().sizeMm.height(),
             find(u"below"_s).rectMm.bottom() + fixture.margins.bottom());
}

void TestReportLayouter::cutsTextToItsWidth()
{
    Fixture fixture(0);
    const auto document = fixture.layOut(rollTemplate(R"(
        {"type": "text", "width": 20, "height": 4, "text": ")" + SampleWorkDatabase::LongProductName.toUtf8() + R"("})"));
    QVERIFY2(document, qPrintable(fixture.error));
    const QList<PlacedText> texts = textsOf(document->pages.first());
    QCOMPARE(texts.size(), 1);
    // Text too wide for a non-wrapping item ends in an ellipsis, U+2026, and fits the 20 mm.
    QVERIFY(texts.first().text.endsWith(QChar(0x2026)));
    QVERIFY(widthMm(texts.first()) <= 20);
}

void TestReportLayouter::printsGroupsWithTheirSums()
{
    Fixture fixture(20);
    QVERIFY2(fixture.db, qPrintable(fixture.error));
    const auto document = fixture.layOut(ours(R"(
        "data": {"table": "SaleOrderDetails", "orderBy": "SerialNo"},
        "groups": [{"field": "SaleOrderDetails.PageNo",
            "header": {"items": [{"type": "text", "width": 100, "height": 5, "text": "กลุ่ม {SaleOrderDetails.PageNo}"}]},
            "footer": {"items": [{"type": "text", "width": 100, "height": 5,
                "text": "รวมกลุ่ม {sum(SaleOrderDetails.TotalAmount)} {count(SaleOrderDetails.ProductCode)} รายการ"}]}}],
        "detail": {"items": [{"type": "text", "width": 100, "height": 5, "text": "{SaleOrderDetails.SerialNo}"}]})"));
    QVERIFY2(document, qPrintable(fixture.error));

    // The expected order is group header, its details, then its footer with the group's sum and
    // count, then the next group.
    QStringList expected{u"กลุ่ม 1"_s};
    for (int line = 1; line <= 15; ++line)
        expected << QString::number(line);
    expected << u"รวมกลุ่ม %1 15 รายการ"_s.arg(money(SampleWorkDatabase::totalOf(15))) << u"กลุ่ม 2"_s;
    for (int line = 16; line <= 20; ++line)
        expected << QString::number(line);
    expected << u"รวมกลุ่ม %1 5 รายการ"_s.arg(money(SampleWorkDatabase::totalOf(20) - SampleWorkDatabase::totalOf(15)));
    // The template has no page or report sections, so these are all the texts.
    QCOMPARE(allTexts(*document), expected);
}

void TestReportLayouter::startsGroupOnNewPage()
{
    Fixture fixture(20);
    QVERIFY2(fixture.db, qPrintable(fixture.error));
    const auto document = fixture.layOut(listTemplate(R"(,
        "groups": [{"field": "SaleOrderDetails.PageNo", "newPage": true,
            "header": {"items": [{"type": "text", "width": 100, "height": 5, "text": "หน้าบิล {SaleOrderDetails.PageNo}"}]}}])"));
    QVERIFY2(document, qPrintable(fixture.error));
    // newPage puts group 2 on a second page, although 20 lines would fit on one.
    QCOMPARE(document->pages.size(), 2);
    // Each page opens with the page header, then the group header, then the group's first product.
    QCOMPARE(document->pages.at(0).texts().mid(0, 3),
             (QStringList{u"รายการสินค้า / Items"_s, u"หน้าบิล 1"_s, SampleWorkDatabase::productName(1)}));
    QCOMPARE(document->pages.at(1).texts().mid(0, 3),
             (QStringList{u"รายการสินค้า / Items"_s, u"หน้าบิล 2"_s, SampleWorkDatabase::productName(16)}));
}

void TestReportLayouter::hidesTextWithoutValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");

    QTest::newRow("field with a value") << u"เลขที่ {SaleOrder.txtId}"_s << true;
    // The sample database does not fill CustomerName.
    QTest::newRow("empty field") << u"ลูกค้า {SaleOrder.CustomerName}"_s << false;
    // A zero amount counts as empty; the sample bill's Discount is 0.
    QTest::newRow("zero amount") << u"ส่วนลด {SaleOrder.Discount}"_s << false;
    // One field with a value is enough to show the text.
    QTest::newRow("one of two fields set") << u"{SaleOrder.CustomerName} {SaleOrder.txtId}"_s << true;
    // A text with no fields is shown.
    QTest::newRow("literal only") << u"ขอบคุณ"_s << true;
}

void TestReportLayouter::hidesTextWithoutValues()
{
    QFETCH(QString, text);
    QFETCH(bool, shown);

    Fixture fixture(1);
    QVERIFY2(fixture.db, qPrintable(fixture.error));
    const auto document = fixture.layOut(rollTemplate(
        u"{\"type\": \"text\", \"width\": 70, \"height\": 5, \"hideIfEmpty\": true, \"text\": \"%1\"}"_s.arg(text).toUtf8()));
    QVERIFY2(document, qPrintable(fixture.error));
    // hideIfEmpty drops the whole text, so the page holds either one text or none.
    QCOMPARE(document->pages.first().texts().size(), shown ? 1 : 0);
}

void TestReportLayouter::drawsPictureFromField()
{
    Fixture fixture(1);
    QVERIFY2(fixture.db, qPrintable(fixture.error));
    const QByteArray logo = rollTemplate(R"({"type": "image", "x": 10, "width": 30, "height": 30, "field": "Company.Logo"})");

    auto document = fixture.layOut(logo);
    QVERIFY2(document, qPrintable(fixture.error));
    QCOMPARE(document->pages.first().items.size(), 0);     // a shop without a logo

    // A red 40 × 20 PNG is stored as the logo.
    QVERIFY(fixture.db->exec(u"UPDATE Company SET Logo = ?"_s, {pngOf(QSize(40, 20))}));
    document = fixture.layOut(logo);
    QVERIFY2(document, qPrintable(fixture.error));
    QCOMPARE(document->pages.first().items.size(), 1);
    // A 40 × 20 picture in a 30 × 30 box scales to 30 × 15, and the 15 mm left over is split above
    // and below, 7.5 mm each.
    const auto &image = std::get<PlacedImage>(document->pages.first().items.first());
    // The picture keeps its own pixels; only its placed rectangle is scaled.
    QCOMPARE(image.image.size(), QSize(40, 20));
    // kept in proportion, in the middle of its box
    QCOMPARE(image.rectMm, QRectF(fixture.margins.left() + 10, fixture.margins.top() + 7.5, 30, 15));
}

void TestReportLayouter::drawsPictureFromFile()
{
    Fixture fixture(0);
    QImage(QSize(10, 10), QImage::Format_RGB32).save(fixture.folder.filePath(u"logo.png"_s));
    const auto document = fixture.layOut(rollTemplate(
        R"({"type": "image", "width": 20, "height": 10, "file": "logo.png", "keepAspect": false})"));
    QVERIFY2(document, qPrintable(fixture.error));
    const auto &image = std::get<PlacedImage>(document->pages.first().items.first());
    QCOMPARE(image.rectMm.size(), QSizeF(20, 10));
    QCOMPARE(image.image.size(), QSize(10, 10));
}

QTEST_MAIN(TestReportLayouter)
#include "tst_report_layouter.moc"
