/*
 * Checks formatDocNumber against a SystemConfig holding an idStyle and two document rows: row 7
 * with prefix IV and separator "/", and row 14 with TX and "-". The rows show that style 0 gives a
 * two-digit Buddhist year, style 1 a Christian year, style 2 only the prefix, style 3 Christian
 * year and month, and style 4 Buddhist year and month. Any other style gives the year with no
 * prefix or separator. Numbers are padded to four digits. Row 14 gives prefix and number whatever
 * the style, and an unknown row gives year and number.
 */
#include "core/doc_number.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestDocNumber : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formatsDocNumber_data();
    void formatsDocNumber();
};

void TestDocNumber::formatsDocNumber_data()
{
    QTest::addColumn<int>("idStyle");
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected");

    const QDate may2006(2006, 5, 17);
    // 2549 minus 543 is 2006, so a date already in the Buddhist era gives the same output as May
    // 2006.
    const QDate may2549(2549, 5, 17);
    QTest::newRow("0 buddhist year") << 0 << qint64(1) << may2006 << 7 << u"IV49/0001"_s;
    QTest::newRow("0 given BE") << 0 << qint64(1) << may2549 << 7 << u"IV49/0001"_s;
    QTest::newRow("1 christian year") << 1 << qint64(1) << may2006 << 7 << u"IV06/0001"_s;
    QTest::newRow("1 given BE") << 1 << qint64(1) << may2549 << 7 << u"IV06/0001"_s;
    QTest::newRow("2 prefix only") << 2 << qint64(1) << may2006 << 7 << u"IV/0001"_s;
    QTest::newRow("3 christian and month") << 3 << qint64(1) << may2006 << 7 << u"IV0605/0001"_s;
    QTest::newRow("4 buddhist and month") << 4 << qint64(1) << may2006 << 7 << u"IV4905/0001"_s;
    QTest::newRow("4 given BE") << 4 << qint64(1) << may2549 << 7 << u"IV4905/0001"_s;
    // The year comes out as in style 0, with neither prefix nor separator.
    QTest::newRow("other style year only") << 5 << qint64(1) << may2006 << 7 << u"490001"_s;
    QTest::newRow("12 padded") << 0 << qint64(12) << may2006 << 7 << u"IV49/0012"_s;
    QTest::newRow("999 padded") << 0 << qint64(999) << may2006 << 7 << u"IV49/0999"_s;
    // Padding only adds zeros up to four digits; longer numbers are left whole.
    QTest::newRow("1000 unpadded") << 0 << qint64(1000) << may2006 << 7 << u"IV49/1000"_s;
    QTest::newRow("123456 unpadded") << 0 << qint64(123456) << may2006 << 7 << u"IV49/123456"_s;
    // Row 14's "-" separator does not appear in the result.
    QTest::newRow("row 14 prefix alone") << 0 << qint64(12) << may2006 << 14 << u"TX0012"_s;
    QTest::newRow("row 14 any style") << 3 << qint64(12) << may2006 << 14 << u"TX0012"_s;
    QTest::newRow("unknown row") << 0 << qint64(5) << may2006 << 3 << u"490005"_s;
}

void TestDocNumber::formatsDocNumber()
{
    QFETCH(int, idStyle);
    QFETCH(qint64, number);
    QFETCH(QDate, date);
    QFETCH(int, row);
    QFETCH(QString, expected);

    SystemConfig config;
    config.idStyle = idStyle;
    // Each key repeats the row number stored in its entry.
    config.docRows.insert(7, {7, u"IV"_s, u"/"_s});
    config.docRows.insert(14, {14, u"TX"_s, u"-"_s});

    QCOMPARE(formatDocNumber(number, date, row, config), expected);
}

QTEST_GUILESS_MAIN(TestDocNumber)
#include "tst_doc_number.moc"
