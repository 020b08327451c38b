#include "printing/report_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

using namespace Qt::StringLiterals;

class TestReportFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsStandIns_data();
    void findsStandIns();
    void drawsMissingFontWithStandIn();
    void keepsInstalledFont();
};

void TestReportFonts::findsStandIns_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("factor");

    // The factor scales the point size: AngsanaUPC at 15 pt becomes Kinnari at 15 × 0.67 = 10.05
    // pt.
    QTest::newRow("AngsanaUPC") << u"AngsanaUPC"_s << u"Kinnari"_s << 0.67;
    QTest::newRow("Angsana New") << u"Angsana New"_s << u"Kinnari"_s << 0.67;
    QTest::newRow("Cordia New") << u"Cordia New"_s << u"Umpush"_s << 0.65;
    QTest::newRow("KodchiangUPC") << u"KodchiangUPC"_s << u"Norasi"_s << 0.67;
    QTest::newRow("BrowalliaUPC") << u"browalliaupc"_s << u"Garuda"_s << 0.68;
    QTest::newRow("Tahoma") << u"Tahoma"_s << u"Loma"_s << 1.0;
    QTest::newRow("MS Sans Serif") << u"MS Sans Serif"_s << u"Loma"_s << 1.0;
    QTest::newRow("no stand-in") << u"Courier New"_s << QString() << 0.0;
}

void TestReportFonts::findsStandIns()
{
    QFETCH(QString, requested);
    QFETCH(QString, family);
    QFETCH(double, factor);

    const auto substitute = ReportFonts::substituteFor(requested);
    QCOMPARE(substitute.has_value(), !family.isEmpty());
    if (substitute) {
        QCOMPARE(substitute->family, family);
        QCOMPARE(substitute->sizeFactor, factor);
    }
}

void TestReportFonts::drawsMissingFontWithStandIn()
{
    // Skipped where the requested font exists, since resolve then keeps it.
    if (QFontDatabase::hasFamily(u"AngsanaUPC"_s))
        QSKIP("AngsanaUPC is installed here and is used as it is");
    // The first flag asks for bold, as the check below shows; keepsInstalledFont sets the second
    // flag for italic.
    const QFont font = ReportFonts::resolve(ReportFont{u"AngsanaUPC"_s, 15, true, false, false});
    QCOMPARE(QFontInfo(font).family(), u"Kinnari"_s);
    QCOMPARE(font.pointSizeF(), 15 * 0.67);
    QVERIFY(font.bold());
    QCOMPARE(font.hintingPreference(), QFont::PreferNoHinting);
}

void TestReportFonts::keepsInstalledFont()
{
    const QFont font = ReportFonts::resolve(ReportFont{u"Loma"_s, 9, false, true, false});
    QCOMPARE(QFontInfo(font).family(), u"Loma"_s);
    QCOMPARE(font.pointSizeF(), 9.0);
    QVERIFY(font.italic());
}

QTEST_MAIN(TestReportFonts)
#include "tst_report_fonts.moc"
