/*
 * Checks ThaiDates conversions between QDate and the Buddhist-era texts. It covers year
 * conversion, the stored yyyy/MM/dd key and its parsing, the Thai and English display forms,
 * numbered styles, month names and two-digit bill year codes. Several rows pass a date whose year
 * is already Buddhist (2566) and expect the same text as for 2023, so every formatter accepts
 * either era. Invalid dates and out-of-range months give empty strings.
 */
#include "core/thai_dates.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestThaiDates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buddhistYear_data();
    void buddhistYear();
    void datesAsText_data();
    void datesAsText();
    void formatsByStyle_data();
    void formatsByStyle();
    void readsDateKeys_data();
    void readsDateKeys();
    void namesMonths_data();
    void namesMonths();
    void invalidDateGivesEmptyText();
};

// Years up to 2400 count as Christian and get 543 added, as 2400 gives 2943. From 2401 on, a year
// counts as Buddhist and is kept.
void TestThaiDates::buddhistYear_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("expected");

    QTest::newRow("christian") << 2023 << 2566;
    QTest::newRow("already buddhist") << 2566 << 2566;
    QTest::newRow("2400 still christian") << 2400 << 2943;
    QTest::newRow("2401 taken as buddhist") << 2401 << 2401;
}

void TestThaiDates::buddhistYear()
{
    QFETCH(int, year);
    QFETCH(int, expected);

    QCOMPARE(ThaiDates::buddhistYear(year), expected);
}

void TestThaiDates::datesAsText_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("thaiText");
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("longDate");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("yearCode");

    // The key and the short numeric form pad day and month to two digits, and the Thai word forms
    // do not. The English form pads the day and uses the Christian year.
    QTest::newRow("7 May 2023") << QDate(2023, 5, 7) << u"2566/05/07"_s << u"07/05/2566"_s
                                << u"7 พ.ค. 2566"_s << u"7 พฤษภาคม 2566"_s << u"May 07, 2023"_s << u"66"_s;
    QTest::newRow("year already 2566") << QDate(2566, 5, 7) << u"2566/05/07"_s << u"07/05/2566"_s
                                       << u"7 พ.ค. 2566"_s << u"7 พฤษภาคม 2566"_s << u"May 07, 2023"_s << u"66"_s;
    QTest::newRow("31 Dec 2000") << QDate(2000, 12, 31) << u"2543/12/31"_s << u"31/12/2543"_s
                                 << u"31 ธ.ค. 2543"_s << u"31 ธันวาคม 2543"_s << u"December 31, 2000"_s << u"43"_s;
    // 2057 is 2600 in the Buddhist era, so the two-digit bill year code wraps to 00.
    QTest::newRow("BE 2600 year code") << QDate(2057, 1, 1) << u"2600/01/01"_s << u"01/01/2600"_s
                                       << u"1 ม.ค. 2600"_s << u"1 มกราคม 2600"_s << u"January 01, 2057"_s << u"00"_s;
}

void TestThaiDates::datesAsText()
{
    QFETCH(QDate, date);
    QFETCH(QString, key);
    QFETCH(QString, thaiText);
    QFETCH(QString, shortDate);
    QFETCH(QString, longDate);
    QFETCH(QString, english);
    QFETCH(QString, yearCode);

    QCOMPARE(ThaiDates::dateKey(date), key);
    QCOMPARE(ThaiDates::thaiDateText(date), thaiText);
    QCOMPARE(ThaiDates::thaiShortDate(date), shortDate);
    QCOMPARE(ThaiDates::thaiLongDate(date), longDate);
    QCOMPARE(ThaiDates::englishDate(date), english);
    QCOMPARE(ThaiDates::billYearCode(date), yearCode);
}

// Style 0 is the Thai long form and style 1 is dd/MM with the Buddhist year. Style 2 is dd/MM with
// the Christian year, 3 is English, and 4 is yyyyMMdd in the Christian year. The rows with 9 and
// -1 expect dd/MM/yyyy in the Christian year.
void TestThaiDates::formatsByStyle_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("expected");

    const QDate may7(2023, 5, 7);
    const QDate may7Buddhist(2566, 5, 7);
    QTest::newRow("0 thai long") << may7 << 0 << u"7 พฤษภาคม 2566"_s;
    QTest::newRow("1 buddhist") << may7 << 1 << u"07/05/2566"_s;
    QTest::newRow("1 buddhist given BE") << may7Buddhist << 1 << u"07/05/2566"_s;
    QTest::newRow("2 christian") << may7 << 2 << u"07/05/2023"_s;
    QTest::newRow("2 christian given BE") << may7Buddhist << 2 << u"07/05/2023"_s;
    QTest::newRow("3 english") << may7 << 3 << u"May 07, 2023"_s;
    QTest::newRow("4 run together") << may7 << 4 << u"20230507"_s;
    QTest::newRow("4 run together given BE") << may7Buddhist << 4 << u"20230507"_s;
    QTest::newRow("9 other christian") << may7Buddhist << 9 << u"07/05/2023"_s;
    QTest::newRow("-1 year as it stands") << may7 << -1 << u"07/05/2023"_s;
}

void TestThaiDates::formatsByStyle()
{
    QFETCH(QDate, date);
    QFETCH(int, style);
    QFETCH(QString, expected);

    QCOMPARE(ThaiDates::formatDateByStyle(date, style), expected);
}

// A key must be exactly yyyy/MM/dd with two-digit parts after outer blanks are trimmed. A Buddhist
// year such as 2567 loses 543 before the day is checked, so 2567/02/29 is 29 February 2024, a leap
// year. 2566/02/29 would be 29 February 2023 and is refused. A Christian year such as 2023 is
// kept.
void TestThaiDates::readsDateKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QDate>("expected");

    QTest::newRow("buddhist key") << u"2566/05/07"_s << QDate(2023, 5, 7);
    QTest::newRow("leap day of BE 2567") << u"2567/02/29"_s << QDate(2024, 2, 29);
    QTest::newRow("christian year kept") << u"2023/05/07"_s << QDate(2023, 5, 7);
    QTest::newRow("blanks around") << u" 2566/05/07 "_s << QDate(2023, 5, 7);
    QTest::newRow("no such day") << u"2566/02/29"_s << QDate();
    QTest::newRow("month 13") << u"2566/13/01"_s << QDate();
    QTest::newRow("dashes") << u"2566-05-07"_s << QDate();
    QTest::newRow("short parts") << u"2566/5/7"_s << QDate();
    QTest::newRow("shown form") << u"07/05/2566"_s << QDate();
    QTest::newRow("empty") << QString() << QDate();
}

void TestThaiDates::readsDateKeys()
{
    QFETCH(QString, key);
    QFETCH(QDate, expected);

    const std::optional<QDate> date = ThaiDates::fromDateKey(key);
    QCOMPARE(date.has_value(), expected.isValid());
    // A refused key must give no value at all, so the date is compared only when one came back.
    if (date)
        QCOMPARE(*date, expected);
}

void TestThaiDates::namesMonths_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("fullName");
    QTest::addColumn<QString>("shortName");

    QTest::newRow("January") << 1 << u"มกราคม"_s << u"ม.ค."_s;
    QTest::newRow("July") << 7 << u"กรกฎาคม"_s << u"ก.ค."_s;
    QTest::newRow("December") << 12 << u"ธันวาคม"_s << u"ธ.ค."_s;
    // Month numbers outside 1 to 12 give empty names rather than failing.
    QTest::newRow("0") << 0 << QString() << QString();
    QTest::newRow("13") << 13 << QString() << QString();
}

void TestThaiDates::namesMonths()
{
    QFETCH(int, month);
    QFETCH(QString, fullName);
    QFETCH(QString, shortName);

    QCOMPARE(ThaiDates::thaiMonthName(month), fullName);
    QCOMPARE(ThaiDates::thaiShortMonthName(month), shortName);
}

void TestThaiDates::invalidDateGivesEmptyText()
{
    const QDate invalid;
    QCOMPARE(ThaiDates::dateKey(invalid), QString());
    QCOMPARE(ThaiDates::thaiLongDate(invalid), QString());
    QCOMPARE(ThaiDates::englishDate(invalid), QString());
    QCOMPARE(ThaiDates::formatDateByStyle(invalid, 1), QString());
    QCOMPARE(ThaiDates::billYearCode(invalid), QString());
}

QTEST_GUILESS_MAIN(TestThaiDates)
#include "tst_thai_dates.moc"
