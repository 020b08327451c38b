/*
 * Checks ValueFormat::format, which turns a stored value into report text from the field's type
 * and an optional format, and ValueFormat::isKnown, which says whether a format string is one the
 * formatter accepts. Patterns of # and 0 set grouping and decimal places, named forms pick a date
 * layout, and with no format each type has its own default. In these rows dates come out with the
 * Thai year, 543 ahead of the Gregorian one, except in the english and style4 forms.
 */
#include "printing/value_format.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestValueFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formatsFieldValues_data();
    void formatsFieldValues();
    void knowsFormats_data();
    void knowsFormats();
};

void TestValueFormat::formatsFieldValues_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<FieldType>("type");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");

    // With no format, Currency gets two decimals and thousands grouping, so 1234567.5 becomes
    // 1,234,567.50.
    QTest::newRow("currency by default two decimals grouped")
        << QVariant(1234567.5) << FieldType::Currency << QString() << u"1,234,567.50"_s;
    // The double nearest 2.675 lies just below it, so the expected 2.68 is half-up rounding of the
    // written digits, which rounding that double exactly would not give.
    QTest::newRow("currency stored as text") << QVariant(u"2.675"_s) << FieldType::Currency << QString()
                                             << u"2.68"_s;
    QTest::newRow("currency with pattern") << QVariant(1234.5) << FieldType::Currency << u"####0.0"_s
                                           << u"1234.5"_s;
    // 1.1f widened to double is 1.10000002…, so the expected 1.1 needs the shortest text that
    // reads back as the same single-precision value.
    QTest::newRow("single quantity plain") << QVariant(1.1f) << FieldType::Single << QString() << u"1.1"_s;
    // QString::number's default 'g' form with six digits would give 1.23457e+06; the row expects
    // all seven digits and no exponent.
    QTest::newRow("large single without exponent") << QVariant(1234567.0f) << FieldType::Single << QString()
                                                   << u"1234567"_s;
    QTest::newRow("double plain") << QVariant(0.125) << FieldType::Double << QString() << u"0.125"_s;
    // The .## decimals are optional, so a whole 2.0 prints with no decimal point at all.
    QTest::newRow("single quantity optional decimals") << QVariant(2.0f) << FieldType::Single << u"#,##0.##"_s
                                                       << u"2"_s;
    // Long values with no format print without grouping.
    QTest::newRow("long plain") << QVariant(660100017) << FieldType::Long << QString() << u"660100017"_s;
    // A number pattern applies to Text only when the text reads as a number; other text is kept
    // unchanged, as the next row shows.
    QTest::newRow("number pattern on numeric text") << QVariant(u"1500"_s) << FieldType::Text << u"##,##0.00"_s
                                                    << u"1,500.00"_s;
    QTest::newRow("number pattern on other text kept") << QVariant(u"abc"_s) << FieldType::Text
                                                       << u"##,##0.00"_s << u"abc"_s;
    QTest::newRow("text as it is") << QVariant(u"เงินสด / CASH"_s) << FieldType::Text << QString()
                                   << u"เงินสด / CASH"_s;
    QTest::newRow("null is empty") << QVariant() << FieldType::Currency << QString() << QString();
    // An ISO date string in a Date field prints as day/month/Thai year by default: 2023-05-07
    // becomes 07/05/2566.
    QTest::newRow("date field by default") << QVariant(u"2023-05-07"_s) << FieldType::Date << QString()
                                           << u"07/05/2566"_s;
    QTest::newRow("date field thai long") << QVariant(QDate(2023, 5, 7)) << FieldType::Date << u"thai-long"_s
                                          << u"7 พฤษภาคม 2566"_s;
    // Text in year/month/day form with the Thai year is read as a date as well, then shown in the
    // short Thai form.
    QTest::newRow("date key text thai short") << QVariant(u"2566/05/07"_s) << FieldType::Text << u"thai-short"_s
                                              << u"7 พ.ค. 2566"_s;
    QTest::newRow("english") << QVariant(u"2023-05-07"_s) << FieldType::Date << u"english"_s
                             << u"May 07, 2023"_s;
    QTest::newRow("date key") << QVariant(u"2023-05-07"_s) << FieldType::Date << u"datekey"_s << u"2566/05/07"_s;
    QTest::newRow("date style 4") << QVariant(u"2023-05-07"_s) << FieldType::Date << u"style4"_s
                                  << u"20230507"_s;
    // A date form applied to text that holds no date leaves the text as it is.
    QTest::newRow("date form on text without a date") << QVariant(u"-"_s) << FieldType::Text << u"thai-long"_s
                                                      << u"-"_s;
    // Binary values produce no text at all.
    QTest::newRow("picture shows nothing") << QVariant(QByteArray("\x89PNG")) << FieldType::LongBinary
                                           << QString() << QString();
}

void TestValueFormat::formatsFieldValues()
{
    QFETCH(QVariant, value);
    QFETCH(FieldType, type);
    QFETCH(QString, format);
    QFETCH(QString, expected);

    QCOMPARE(ValueFormat::format(value, type, format), expected);
}

void TestValueFormat::knowsFormats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("known");

    // An empty format counts as known; it leaves the type's default in charge.
    QTest::newRow("none") << QString() << true;
    QTest::newRow("money") << u"##,##0.00"_s << true;
    // Text in front of the pattern, such as a currency sign, still leaves the format known.
    QTest::newRow("with prefix") << u"฿ #,##0"_s << true;
    QTest::newRow("thai date") << u"thai-date"_s << true;
    QTest::newRow("style 0") << u"style0"_s << true;
    QTest::newRow("words") << u"bold"_s << false;
    // Form names must match exactly: one extra letter makes the format unknown, just like an
    // ordinary word.
    QTest::newRow("date form misspelt") << u"thai-longg"_s << false;
}

void TestValueFormat::knowsFormats()
{
    QFETCH(QString, format);
    QFETCH(bool, known);

    QCOMPARE(ValueFormat::isKnown(format), known);
}

QTEST_APPLESS_MAIN(TestValueFormat)
#include "tst_value_format.moc"
