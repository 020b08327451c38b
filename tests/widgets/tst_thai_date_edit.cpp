/*
 * Exercises ThaiDateEdit, which shows dates with Thai month names and a Buddhist-era year, the
 * Christian year plus 543, and checks that typed or stepped input maps back to the right QDate.
 * Each _data slot fills rows that Qt Test feeds one at a time into the slot of the same name.
 * Input arrives either as whole text in the inner QLineEdit confirmed with Enter, or as key events
 * after a section is chosen.
 */
#include "widgets/thai_date_edit.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

class TestThaiDateEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsBuddhistEraAndReadsItBack_data();
    void showsBuddhistEraAndReadsItBack();
    void readsTypedText_data();
    void readsTypedText();
    void refusesInvalidText_data();
    void refusesInvalidText();
    void typesYearInBuddhistEra();
    void arrowsStepSections_data();
    void arrowsStepSections();
};

namespace {

// Puts text in the box as if typed whole, then presses Enter.
void enterText(ThaiDateEdit &edit, const QString &text)
{
    // Sets the whole string on the inner line edit at once instead of typing it key by key.
    auto *line = edit.findChild<QLineEdit *>();
    QVERIFY(line);
    line->setText(text);
    QTest::keyClick(&edit, Qt::Key_Return);
}

} // namespace

void TestThaiDateEdit::showsBuddhistEraAndReadsItBack_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");

    // For example, 2024 plus 543 gives 2567, and the leap day must survive that shift.
    QTest::newRow("leap day") << QDate(2024, 2, 29) << u"29 กุมภาพันธ์ 2567"_s;
    QTest::newRow("first of the year") << QDate(2026, 1, 1) << u"1 มกราคม 2569"_s;
    QTest::newRow("last of the year") << QDate(2026, 12, 31) << u"31 ธันวาคม 2569"_s;
    QTest::newRow("earliest date") << QDate(1752, 9, 14) << u"14 กันยายน 2295"_s;
}

void TestThaiDateEdit::showsBuddhistEraAndReadsItBack()
{
    QFETCH(QDate, date);
    QFETCH(QString, text);
    ThaiDateEdit shown(date);
    QCOMPARE(shown.text(), text);

    // Starting from an unrelated date means the comparison passes only if the entered text was
    // actually parsed.
    ThaiDateEdit typed(QDate(2000, 6, 15));
    enterText(typed, shown.text());
    QCOMPARE(typed.date(), date);
}

void TestThaiDateEdit::readsTypedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");

    QTest::newRow("day with leading zero") << u"05 พฤษภาคม 2566"_s << QDate(2023, 5, 5);
    // 2568 is a common year in the Christian era, though 2568 itself divides by four
    QTest::newRow("no leap day in 2568: the 28th") << u"29 กุมภาพันธ์ 2568"_s << QDate(2025, 2, 28);
}

void TestThaiDateEdit::readsTypedText()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    ThaiDateEdit edit(QDate(2000, 6, 15));
    enterText(edit, text);
    QCOMPARE(edit.date(), date);
}

void TestThaiDateEdit::refusesInvalidText_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("day past the month") << u"32 มกราคม 2569"_s;
    QTest::newRow("english month") << u"13 December 2569"_s;
    QTest::newRow("christian year") << u"13 ธันวาคม 2026"_s;
    QTest::newRow("no year") << u"13 ธันวาคม"_s;
    QTest::newRow("not a date") << u"พรุ่งนี้"_s;
}

void TestThaiDateEdit::refusesInvalidText()
{
    QFETCH(QString, text);
    // 2026 plus 543 is 2569, so each refused entry must leave both the date and this formatted
    // text unchanged.
    const QDate before(2026, 12, 13);
    ThaiDateEdit edit(before);
    enterText(edit, text);
    QCOMPARE(edit.date(), before);
    QCOMPARE(edit.text(), u"13 ธันวาคม 2569"_s);
}

void TestThaiDateEdit::typesYearInBuddhistEra()
{
    ThaiDateEdit edit(QDate(2026, 12, 13));
    // The typed digits replace the selected year, and 2567 minus 543 gives 2024, with the day and
    // month kept.
    edit.setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(&edit, u"2567"_s);
    QCOMPARE(edit.date(), QDate(2024, 12, 13));
    QCOMPARE(edit.text(), u"13 ธันวาคม 2567"_s);
}

void TestThaiDateEdit::arrowsStepSections_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDateTimeEdit::Section>("section");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");

    QTest::newRow("day up") << QDate(2026, 12, 13) << QDateTimeEdit::DaySection << int(Qt::Key_Up)
                            << u"14 ธันวาคม 2569"_s;
    // Stepping back from 31 December lands in November, which has only 30 days, so the day becomes
    // 30.
    QTest::newRow("month down") << QDate(2026, 12, 31) << QDateTimeEdit::MonthSection << int(Qt::Key_Down)
                                << u"30 พฤศจิกายน 2569"_s;
    // 2024 plus one is 2025, a common year, so 29 February becomes the 28th and the year shows as
    // 2568.
    QTest::newRow("year up from a leap day") << QDate(2024, 2, 29) << QDateTimeEdit::YearSection
                                             << int(Qt::Key_Up) << u"28 กุมภาพันธ์ 2568"_s;
}

void TestThaiDateEdit::arrowsStepSections()
{
    QFETCH(QDate, date);
    QFETCH(QDateTimeEdit::Section, section);
    // The key is stored in an int column and cast back to Qt::Key before the click.
    QFETCH(int, key);
    QFETCH(QString, text);
    ThaiDateEdit edit(date);
    edit.setCurrentSection(section);
    QTest::keyClick(&edit, Qt::Key(key));
    QCOMPARE(edit.text(), text);
}

QTEST_MAIN(TestThaiDateEdit)
#include "tst_thai_date_edit.moc"
