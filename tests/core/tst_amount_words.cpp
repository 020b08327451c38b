/*
 * Checks how amounts are read out in words in Thai, English and US dollars. Three helpers add rows
 * with the same columns: the language as an int, the amount as text parsed by Money::fromString,
 * and the exact expected string. wordsIn picks the AmountWords function for each row. The rows pin
 * down rounding to two decimals with halves going up, what zero and tiny amounts give, what
 * happens to the sign, and where English and dollar wording stops with an over-limit message.
 */
#include "core/amount_words.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestAmountWords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsAmount_data();
    void readsAmount();
};

namespace {

// Rows store this as an int so the data column needs no metatype.
enum class Language { Thai, English, Dollar };

QString wordsIn(Language language, Money amount)
{
    switch (language) {
    case Language::Thai:
        return AmountWords::thai(amount);
    case Language::English:
        return AmountWords::english(amount);
    case Language::Dollar:
        return AmountWords::dollar(amount);
    }
    // Reached only for a value outside the enum, such as Language(3).
    return {};
}

void addThaiRows()
{

    // Zero gives an empty string, not a wording. So does any amount that rounds to zero satang,
    // including -0.004 below.
    QTest::newRow("thai zero") << int(Language::Thai) << u"0"_s << QString();
    QTest::newRow("thai below half a satang") << int(Language::Thai) << u"0.004"_s << QString();
    // Thai results are wrapped in parentheses.
    QTest::newRow("thai 1") << int(Language::Thai) << u"1"_s << u"(หนึ่งบาทถ้วน)"_s;
    QTest::newRow("thai 10") << int(Language::Thai) << u"10"_s << u"(สิบบาทถ้วน)"_s;
    QTest::newRow("thai 11") << int(Language::Thai) << u"11"_s << u"(สิบเอ็ดบาทถ้วน)"_s;
    QTest::newRow("thai 101") << int(Language::Thai) << u"101"_s << u"(หนึ่งร้อยเอ็ดบาทถ้วน)"_s;
    QTest::newRow("thai 1500") << int(Language::Thai) << u"1500"_s << u"(หนึ่งพันห้าร้อยบาทถ้วน)"_s;
    QTest::newRow("thai 1234.50") << int(Language::Thai) << u"1234.50"_s << u"(หนึ่งพันสองร้อยสามสิบสี่บาทห้าสิบสตางค์)"_s;
    QTest::newRow("thai 21.01") << int(Language::Thai) << u"21.01"_s << u"(ยี่สิบเอ็ดบาทหนึ่งสตางค์)"_s;
    QTest::newRow("thai 0.01") << int(Language::Thai) << u"0.01"_s << u"(บาทหนึ่งสตางค์)"_s;
    // The expected text equals the 0.01 row, so half a satang rounds up.
    QTest::newRow("thai 0.005 rounds up") << int(Language::Thai) << u"0.005"_s << u"(บาทหนึ่งสตางค์)"_s;
    QTest::newRow("thai 0.25") << int(Language::Thai) << u"0.25"_s << u"(บาทยี่สิบห้าสตางค์)"_s;
    QTest::newRow("thai 0.10") << int(Language::Thai) << u"0.10"_s << u"(บาทสิบสตางค์)"_s;
    QTest::newRow("thai 0.11") << int(Language::Thai) << u"0.11"_s << u"(บาทสิบเอ็ดสตางค์)"_s;
    // The expected text equals a whole three, so the amount rounds to two decimals before it is
    // worded.
    QTest::newRow("thai 2.999 rounds to 3") << int(Language::Thai) << u"2.999"_s << u"(สามบาทถ้วน)"_s;
    QTest::newRow("thai 1,000,000") << int(Language::Thai) << u"1000000"_s << u"(หนึ่งล้านบาทถ้วน)"_s;
    QTest::newRow("thai 1,000,001") << int(Language::Thai) << u"1000001"_s << u"(หนึ่งล้านเอ็ดบาทถ้วน)"_s;
    QTest::newRow("thai 11,000,000") << int(Language::Thai) << u"11000000"_s << u"(สิบเอ็ดล้านบาทถ้วน)"_s;
    QTest::newRow("thai 21,000,000") << int(Language::Thai) << u"21000000"_s << u"(ยี่สิบเอ็ดล้านบาทถ้วน)"_s;
    QTest::newRow("thai 100,000,000") << int(Language::Thai) << u"100000000"_s << u"(หนึ่งร้อยล้านบาทถ้วน)"_s;
    QTest::newRow("thai 1,000,000,000") << int(Language::Thai) << u"1000000000"_s << u"(หนึ่งพันล้านบาทถ้วน)"_s;
    QTest::newRow("thai 100,000,000,000") << int(Language::Thai) << u"100000000000"_s << u"(หนึ่งแสนล้านบาทถ้วน)"_s;
    QTest::newRow("thai 999,999,999,999.99") << int(Language::Thai) << u"999999999999.99"_s
        << u"(เก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าล้านเก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าบาทเก้าสิบเก้าสตางค์)"_s;
    // Thai has no upper limit in these rows; it still words values well past the English limit.
    QTest::newRow("thai 1,000,000,000,000") << int(Language::Thai) << u"1000000000000"_s << u"(หนึ่งล้านล้านบาทถ้วน)"_s;
    QTest::newRow("thai 21,000,000,000,021") << int(Language::Thai) << u"21000000000021"_s << u"(ยี่สิบเอ็ดล้านล้านยี่สิบเอ็ดบาทถ้วน)"_s;
    // A negative Thai amount is worded with a leading word, not refused.
    QTest::newRow("thai negative") << int(Language::Thai) << u"-100.50"_s << u"(ลบหนึ่งร้อยบาทห้าสิบสตางค์)"_s;
    QTest::newRow("thai negative below half a satang") << int(Language::Thai) << u"-0.004"_s << QString();
}

void addEnglishRows()
{

    QTest::newRow("english zero") << int(Language::English) << u"0"_s << QString();
    // The trailing space after "Baht" and "Satang" is part of the exact expected text.
    QTest::newRow("english 100") << int(Language::English) << u"100"_s << u"one hundred Baht "_s;
    QTest::newRow("english 115") << int(Language::English) << u"115"_s << u"one hundred and fifteen Baht "_s;
    QTest::newRow("english 12345") << int(Language::English) << u"12345"_s << u"twelve thousand three hundred and forty five Baht "_s;
    QTest::newRow("english 250.50") << int(Language::English) << u"250.50"_s << u"two hundred and fifty Baht and fifty Satang "_s;
    QTest::newRow("english 1234.56") << int(Language::English) << u"1234.56"_s << u"one thousand two hundred and thirty four Baht and fifty six Satang "_s;
    // "and" appears for 115 but not for 105, and for 120,000,000 but not for 120,000; the rows fix
    // the current output as it is.
    QTest::newRow("english 105 has no and") << int(Language::English) << u"105"_s << u"one hundred five Baht "_s;
    QTest::newRow("english 1") << int(Language::English) << u"1"_s << u"one Baht "_s;
    QTest::newRow("english 19") << int(Language::English) << u"19"_s << u"nineteen Baht "_s;
    QTest::newRow("english 20") << int(Language::English) << u"20"_s << u"twenty Baht "_s;
    QTest::newRow("english 45") << int(Language::English) << u"45"_s << u"forty five Baht "_s;
    QTest::newRow("english 12.13") << int(Language::English) << u"12.13"_s << u"twelve Baht and thirteen Satang "_s;
    QTest::newRow("english 19.19") << int(Language::English) << u"19.19"_s << u"nineteen Baht and nineteen Satang "_s;
    // Below one baht no "Baht" word is written.
    QTest::newRow("english 0.50") << int(Language::English) << u"0.50"_s << u"fifty Satang "_s;
    QTest::newRow("english 0.05") << int(Language::English) << u"0.05"_s << u"five Satang "_s;
    QTest::newRow("english 10,000") << int(Language::English) << u"10000"_s << u"ten thousand Baht "_s;
    QTest::newRow("english 120,000") << int(Language::English) << u"120000"_s << u"one hundred twenty thousand Baht "_s;
    QTest::newRow("english 1,000,000") << int(Language::English) << u"1000000"_s << u"one million Baht "_s;
    QTest::newRow("english 1,000,015") << int(Language::English) << u"1000015"_s << u"one million and fifteen Baht "_s;
    QTest::newRow("english 12,000,000") << int(Language::English) << u"12000000"_s << u"twelve million Baht "_s;
    QTest::newRow("english 120,000,000") << int(Language::English) << u"120000000"_s << u"one hundred and twenty million Baht "_s;
    // There is no "billion"; one thousand million stays in millions.
    QTest::newRow("english 1,000,000,000") << int(Language::English) << u"1000000000"_s << u"one thousand million Baht "_s;
    QTest::newRow("english 9,999,999,999.99") << int(Language::English) << u"9999999999.99"_s
        << u"nine thousand nine hundred and ninety nine million nine hundred ninety nine thousand "
           "nine hundred and ninety nine Baht and ninety nine Satang "_s;
    // 9,999,999,999.99 is the largest amount worded in English; the next whole baht gives this
    // message.
    QTest::newRow("english 10,000,000,000") << int(Language::English) << u"10000000000"_s << u"Sorry, too much value. It's not true."_s;
    QTest::newRow("english negative") << int(Language::English) << u"-115"_s << u"minus one hundred and fifteen Baht "_s;
}

void addDollarRows()
{

    // Dollar zero gives a single space, unlike the empty Thai and English results.
    QTest::newRow("dollar zero") << int(Language::Dollar) << u"0"_s << u" "_s;
    QTest::newRow("dollar 100") << int(Language::Dollar) << u"100"_s << u"One hundred US$ Only"_s;
    QTest::newRow("dollar 12.50") << int(Language::Dollar) << u"12.50"_s << u"Twelve US$ and fifty Cent"_s;
    // A trailing space follows "Cent" here but not after fifty cents.
    QTest::newRow("dollar 12.15") << int(Language::Dollar) << u"12.15"_s << u"Twelve US$ and fifteen Cent "_s;
    QTest::newRow("dollar 0.50") << int(Language::Dollar) << u"0.50"_s << u"Fifty Cent"_s;
    QTest::newRow("dollar 1,000,000") << int(Language::Dollar) << u"1000000"_s << u"One million US$ Only"_s;
    // The sign is dropped, so -100 reads the same as 100.
    QTest::newRow("dollar negative drops the sign") << int(Language::Dollar) << u"-100"_s << u"One hundred US$ Only"_s;
    QTest::newRow("dollar negative cents") << int(Language::Dollar) << u"-0.50"_s << u"Fifty Cent"_s;
    QTest::newRow("dollar too much") << int(Language::Dollar) << u"10000000000"_s << u"Sorry, too much value. It's not true."_s;
}

} // namespace

void TestAmountWords::readsAmount_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("expected");

    addThaiRows();
    addEnglishRows();
    addDollarRows();
}

void TestAmountWords::readsAmount()
{
    QFETCH(int, language);
    QFETCH(QString, amount);
    QFETCH(QString, expected);

    // value() assumes every amount text parses; all rows do.
    QCOMPARE(wordsIn(Language(language), Money::fromString(amount).value()), expected);
}

QTEST_GUILESS_MAIN(TestAmountWords)
#include "tst_amount_words.moc"
