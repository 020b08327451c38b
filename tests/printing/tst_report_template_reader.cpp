/*
 * Checks the template reader. A refused file must give an error that starts with its native path
 * and names the problem, a missing file gets a fixed message, a full template fills its fields,
 * and page defaults appear when omitted. The ours and withDetail helpers build JSON around the
 * format marker and version 1, and Written puts those bytes in a temporary file for read().
 * fillsDefaults instead passes text straight to parse() with a made-up name.
 */
#include "printing/report_template_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestReportTemplateReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusesBadFiles_data();
    void refusesBadFiles();
    void reportsMissingFile();
    void readsTemplate();
    void fillsDefaults_data();
    void fillsDefaults();
};

namespace {

// For example, ours(R"("colour": "red")") gives {"format": "ombrapos-report", "version": 1,
// "colour": "red"}. An empty rest leaves just those two properties.
QByteArray ours(const QByteArray &rest)
{
    return R"({"format": "ombrapos-report", "version": 1)" + (rest.isEmpty() ? QByteArray() : ", " + rest) + "}";
}

// Builds a roll80 page with detail table SaleOrderDetails and a 10 mm detail band holding items.
// Extra is appended as further top-level properties. Error texts count items from 1.
QByteArray withDetail(const QByteArray &items, const QByteArray &extra = {})
{
    return ours(R"("page": {"size": "roll80"}, "data": {"table": "SaleOrderDetails"}, )"
                R"("detail": {"height": 10, "items": [)" + items + "]}" + (extra.isEmpty() ? "" : ", " + extra));
}

// folder is declared before path so it exists when path is built from it. Both the folder and the
// file go away when a Written leaves scope.
struct Written
{
    QTemporaryDir folder;
    QString path = folder.filePath(u"TaxPos01.rpt"_s);

    bool write(const QByteArray &content)
    {
        QFile file(path);
        // Succeeds only if the file opens and every byte is written. Empty content writes 0 of 0
        // bytes, so the "empty file" row still passes.
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }
};

} // namespace

void TestReportTemplateReader::refusesBadFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("problem");

    const QString foreign = u"this is not an ombrapos report template"_s;
    // The length is given because the bytes contain zeros, and building from a plain char pointer
    // would stop at the first zero.
    QTest::newRow("binary layout of another program")
        << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\x00\x00\x00\x00", 12) << foreign;
    // An empty file, a JSON object without the format marker and a JSON array all get the same
    // "not a template" message.
    QTest::newRow("empty file") << QByteArray() << foreign;
    QTest::newRow("other JSON") << QByteArray(R"({"name": "receipt"})") << foreign;
    QTest::newRow("JSON list") << QByteArray("[1, 2]") << foreign;
    QTest::newRow("syntax error names line and column")
        << QByteArray("{\n  \"format\": \"ombrapos-report\",\n  \"version\": 1\n  \"title\": \"x\"\n}")
        << u": line 4, column "_s;
    QTest::newRow("newer version") << QByteArray(R"({"format": "ombrapos-report", "version": 2})")
                                   << u"format version 2, made for a newer ombrapos"_s;
    QTest::newRow("unknown top property") << ours(R"("colour": "red")") << u"unknown property \"colour\""_s;
    QTest::newRow("unknown page size") << ours(R"("page": {"size": "letter"})")
                                       << u"page: \"size\" is \"letter\"; it must be one of A4, A5, roll80, roll58"_s;
    QTest::newRow("landscape roll") << ours(R"("page": {"size": "roll58", "orientation": "landscape"})")
                                    << u"a roll has no landscape orientation"_s;
    // A 58 mm roll with 25 mm on each side leaves 58 − 50 = 8 mm, under the 10 mm minimum.
    QTest::newRow("margins eat the page") << ours(R"("page": {"size": "roll58", "margins": 25})")
                                          << u"the margins leave less than 10 mm"_s;
    QTest::newRow("number as text") << ours(R"("page": {"margins": {"left": "5"}})")
                                    << u"page, margins: \"left\" must be a number"_s;
    QTest::newRow("item without type") << withDetail(R"({"x": 0})")
                                       << u"detail, item 1: an item needs a \"type\""_s;
    QTest::newRow("unknown item type") << withDetail(R"({"type": "barcode"})")
                                       << u"detail, item 1: \"type\" is \"barcode\""_s;
    // The first item is valid, so the error names item 2.
    QTest::newRow("unknown item property")
        << withDetail(R"({"type": "line", "width": 10}, {"type": "text", "width": 5, "height": 4, "colour": 1})")
        << u"detail, item 2: unknown property \"colour\""_s;
    // An x of 60 plus a width of 20 reaches 80 mm. A roll80 page with its default 4 mm side
    // margins leaves 80 − 8 = 72 mm.
    QTest::newRow("item beyond the margins")
        << withDetail(R"({"type": "text", "x": 60, "width": 20, "height": 4, "text": "x"})")
        << u"detail, item 1: reaches 80 mm from the left margin, beyond the 72 mm between the margins"_s;
    // A y of 8 plus a height of 4 reaches 12 mm, past the 10 mm band that withDetail sets.
    QTest::newRow("item below its band")
        << withDetail(R"({"type": "text", "y": 8, "width": 20, "height": 4, "text": "x"})")
        << u"detail, item 1: reaches 12 mm down, below the band's \"height\" of 10 mm"_s;
    QTest::newRow("text without size") << withDetail(R"({"type": "text", "text": "x"})")
                                       << u"a text needs a \"width\" and a \"height\" above 0"_s;
    QTest::newRow("unknown format")
        << withDetail(R"({"type": "text", "width": 20, "height": 4, "text": "{SaleOrder.IssueDate:thai}"})")
        << u"\"thai\" is not a format"_s;
    QTest::newRow("unmatched brace")
        << withDetail(R"({"type": "text", "width": 20, "height": 4, "text": "{SaleOrder.txtId"})")
        << u"detail, item 1: a \"{\" without its \"}\""_s;
    QTest::newRow("bad alignment")
        << withDetail(R"({"type": "text", "width": 20, "height": 4, "align": "middle"})")
        << u"\"align\" is \"middle\"; it must be one of left, center, right"_s;
    // No logo.png is ever written into the temporary folder.
    QTest::newRow("image file missing")
        << withDetail(R"({"type": "image", "width": 20, "height": 8, "file": "logo.png"})")
        << u"the image file"_s;
    QTest::newRow("image without source") << withDetail(R"({"type": "image", "width": 20, "height": 8})")
                                          << u"an image takes either a \"file\" or a \"field\""_s;
    QTest::newRow("bad fill colour")
        << withDetail(R"({"type": "box", "width": 20, "height": 8, "fill": "blueish"})") << u"\"fill\" must be a colour"_s;
    QTest::newRow("detail without table")
        << ours(R"("detail": {"height": 5})") << u"data: the detail band and groups need"_s;
    QTest::newRow("order without table") << ours(R"("data": {"orderBy": "SerialNo"})")
                                         << u"\"orderBy\" needs the \"table\""_s;
    // The item list is empty, so the groups in the extra text are the only thing checked.
    QTest::newRow("group on another table")
        << withDetail({}, R"("groups": [{"field": "SaleOrder.txtId"}])")
        << u"the group field SaleOrder.txtId is not a field of the detail table SaleOrderDetails"_s;
    // Builds 2,001 group objects on the same field, joined by commas. The expected message gives
    // 20 as the limit.
    QByteArray deepGroups = R"("groups": [)";
    for (int level = 0; level < 2001; ++level)
        deepGroups += QByteArray(level == 0 ? "" : ", ") + R"({"field": "SaleOrderDetails.SerialNo"})";
    QTest::newRow("groups nested 2,001 deep")
        << withDetail({}, deepGroups + "]") << u"groups: at most 20 group levels, not 2001"_s;
    QTest::newRow("sum of another table")
        << withDetail(R"({"type": "text", "width": 20, "height": 4, "text": "{sum(SaleOrder.VatNet)}"})")
        << u"sum() and count() work on fields of the detail table SaleOrderDetails, not on SaleOrder.VatNet"_s;
    // A5 is 210 mm tall, and its default 10 mm top and bottom margins leave 190 mm.
    QTest::newRow("band taller than a sheet")
        << ours(R"("page": {"size": "A5"}, "reportHeader": {"height": 200})")
        << u"reportHeader: the band is 200 mm high, but a page leaves 190 mm"_s;
}

void TestReportTemplateReader::refusesBadFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, problem);

    Written file;
    QVERIFY(file.write(content));
    QString error;
    QVERIFY(!ReportTemplateReader::read(file.path, &error));
    // The prefix carries the native path, so on Windows the separators appear as backslashes.
    QVERIFY2(error.startsWith(u"Report template %1: "_s.arg(QDir::toNativeSeparators(file.path))), qPrintable(error));
    QVERIFY2(error.contains(problem), qPrintable(error));
}

void TestReportTemplateReader::reportsMissingFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"invtm300a.rpt"_s);
    QString error;
    QVERIFY(!ReportTemplateReader::read(path, &error));
    // The whole message is compared, not just a part of it.
    QCOMPARE(error, u"Report template %1: the file does not exist."_s.arg(QDir::toNativeSeparators(path)));
}

void TestReportTemplateReader::readsTemplate()
{
    Written file;
    // The template sets a non-ASCII title, a landscape A4 page, partial margins, a report font, a
    // two-field order, one group with a footer and three detail items.
    QVERIFY(file.write(ours(R"(
        "title": "ใบเสร็จ",
        "page": {"size": "A4", "orientation": "landscape", "margins": {"left": 15, "top": 12}},
        "font": {"family": "AngsanaUPC", "size": 16},
        "data": {"table": "SaleOrderDetails", "orderBy": ["PageNo", "SerialNo"]},
        "groups": [{"field": "SaleOrderDetails.PageNo", "newPage": true,
                    "footer": {"items": [{"type": "text", "y": 1, "width": 30, "height": 5,
                                          "text": "{sum(SaleOrderDetails.TotalAmount)}"}]}}],
        "detail": {"height": 6, "items": [
            {"type": "text", "width": 100, "height": 6, "align": "Right", "wrap": true,
             "font": {"size": 12, "bold": true}, "text": "{SaleOrderDetails.ProductName}"},
            {"type": "line", "y": 6, "width": 267, "style": "dot"},
            {"type": "box", "x": 100, "width": 20, "height": 6, "fill": "#eeeeee"}]}
    )")));
    QString error;
    const auto report = ReportTemplateReader::read(file.path, &error);
    QVERIFY2(report, qPrintable(error));
    QCOMPARE(report->title, u"ใบเสร็จ"_s);
    QCOMPARE(report->page.paper, PaperKind::A4);
    QVERIFY(report->page.landscape);
    // Landscape swaps the sides, so A4's 297 mm becomes the width.
    QCOMPARE(report->page.widthMm(), 297.0);
    // Only left and top are given; right and bottom keep the 10 mm default.
    QCOMPARE(report->page.marginsMm, QMarginsF(15, 12, 10, 10));
    QCOMPARE(report->orderBy, (QStringList{u"PageNo"_s, u"SerialNo"_s}));
    QCOMPARE(report->groups.size(), 1);
    QVERIFY(report->groups.first().newPage);
    // The footer names no height, so the reader takes y 1 plus height 5, giving 6.
    QCOMPARE(report->groups.first().footer.heightMm, 6.0);     // as far down as its items reach

    const QList<ReportItem> &items = report->detail.items;
    QCOMPARE(items.size(), 3);
    // The family comes from the report font, while size 12 and bold come from the item's own font.
    QCOMPARE(items.at(0).font, (ReportFont{u"AngsanaUPC"_s, 12, true, false, false}));
    // The value is written "Right" and still maps to Qt::AlignRight, so the case of the name is
    // ignored.
    QCOMPARE(items.at(0).alignment, Qt::AlignRight);
    QVERIFY(items.at(0).wrap);
    // origin uses the same "detail, item N" wording that the error messages start with.
    QCOMPARE(items.at(0).origin, u"detail, item 1"_s);
    QCOMPARE(items.at(1).kind, ReportItem::Kind::Line);
    QCOMPARE(items.at(1).lineStyle, Qt::DotLine);
    QCOMPARE(items.at(2).fill, QColor(0xee, 0xee, 0xee));
}

void TestReportTemplateReader::fillsDefaults_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<double>("width");
    QTest::addColumn<QMarginsF>("margins");

    QTest::newRow("A4 by default") << QByteArray() << 210.0 << QMarginsF(10, 10, 10, 10);
    // Size names are matched without regard to case, as "a5" here and "ROLL58" below show.
    QTest::newRow("A5") << QByteArray(R"("page": {"size": "a5"})") << 148.0 << QMarginsF(10, 10, 10, 10);
    // roll80 defaults to 4 mm margins at the sides and 3 mm at the top and bottom.
    QTest::newRow("80 mm roll") << QByteArray(R"("page": {"size": "roll80"})") << 80.0 << QMarginsF(4, 3, 4, 3);
    // A single number sets all four margins.
    QTest::newRow("58 mm roll, one margin") << QByteArray(R"("page": {"size": "ROLL58", "margins": 2})") << 58.0
                                            << QMarginsF(2, 2, 2, 2);
}

void TestReportTemplateReader::fillsDefaults()
{
    QFETCH(QByteArray, page);
    QFETCH(double, width);
    QFETCH(QMarginsF, margins);

    QString error;
    // parse() works on bytes already in memory; the name is used only in messages.
    const auto report = ReportTemplateReader::parse(ours(page), u"x.rpt"_s, &error);
    QVERIFY2(report, qPrintable(error));
    QCOMPARE(report->page.widthMm(), width);
    QCOMPARE(report->page.marginsMm, margins);
    // Without a data section, detailTable stays empty.
    QVERIFY(report->detailTable.isEmpty());
}

QTEST_APPLESS_MAIN(TestReportTemplateReader)
#include "tst_report_template_reader.moc"
