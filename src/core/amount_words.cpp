#include "core/amount_words.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// An amount rounded to satang, split into its parts.
struct SplitAmount
{
    bool negative = false;
    QString wholeDigits; // no leading zeros; "0" below one
    int hundredths = 0;
};

SplitAmount split(Money amount)
{
    const QString text = amount.abs().rounded(2).toString(2);
    const qsizetype point = text.indexOf(u'.');
    SplitAmount parts;
    parts.negative = amount.isNegative();
    parts.wholeDigits = text.left(point);
    parts.hundredths = text.mid(point + 1).toInt();
    return parts;
}

// --- Thai ---

const std::array<QString, 10> ThaiUnits = {
    QString(), u"หนึ่ง"_s, u"สอง"_s, u"สาม"_s, u"สี่"_s, u"ห้า"_s, u"หก"_s, u"เจ็ด"_s, u"แปด"_s, u"เก้า"_s};

const std::array<QString, 10> ThaiTens = {
    QString(), u"สิบ"_s, u"ยี่สิบ"_s, u"สามสิบ"_s, u"สี่สิบ"_s, u"ห้าสิบ"_s,
    u"หกสิบ"_s, u"เจ็ดสิบ"_s, u"แปดสิบ"_s, u"เก้าสิบ"_s};

const QString OneAfterTens = u"เอ็ด"_s;
const QString Million = u"ล้าน"_s;

// The word of a digit at a place within its group of six: units, tens, hundreds ... hundred thousands.
QString thaiDigitAt(int digit, int place, bool moreDigitsLeft)
{
    static const std::array<QString, 6> placeWords = {
        QString(), u"สิบ"_s, u"ร้อย"_s, u"พัน"_s, u"หมื่น"_s, u"แสน"_s};
    if (place == 0)
        return digit == 1 && moreDigitsLeft ? OneAfterTens : ThaiUnits[std::size_t(digit)];
    if (place == 1)
        return ThaiTens[std::size_t(digit)];
    return digit == 0 ? QString() : ThaiUnits[std::size_t(digit)] + placeWords[std::size_t(place)];
}

// Reads the whole baht in groups of six digits, each group above the first closed by "ล้าน".
QString thaiWhole(const QString &digits)
{
    QString text;
    const qsizetype count = digits.size();
    for (qsizetype position = 1; position <= count; ++position) {
        const int digit = digits.at(count - position).digitValue();
        const int place = int((position - 1) % 6);
        QString part = thaiDigitAt(digit, place, position < count);
        if (place == 0 && position > 1)
            part += Million;
        text.prepend(part);
    }
    return text;
}

QString thaiSatang(int hundredths)
{
    const int tens = hundredths / 10;
    const int units = hundredths % 10;
    const QString unitWord = units == 1 ? (tens != 0 ? OneAfterTens : ThaiUnits[1]) : ThaiUnits[std::size_t(units)];
    return ThaiTens[std::size_t(tens)] + unitWord + u"สตางค์"_s;
}

// --- English ---

const std::array<QString, 10> EnglishUnits = {
    QString(), u"one "_s, u"two "_s, u"three "_s, u"four "_s, u"five "_s, u"six "_s, u"seven "_s, u"eight "_s, u"nine "_s};

const std::array<QString, 10> EnglishTens = {
    QString(), u"ten "_s, u"twenty "_s, u"thirty "_s, u"forty "_s, u"fifty "_s,
    u"sixty "_s, u"seventy "_s, u"eighty "_s, u"ninety "_s};

const std::array<QString, 10> EnglishTeens = {
    u"ten "_s, u"eleven "_s, u"twelve "_s, u"thirteen "_s, u"fourteen "_s,
    u"fifteen "_s, u"sixteen "_s, u"seventeen "_s, u"eighteen "_s, u"nineteen "_s};

const QString And = u"and "_s;
const QString Hundred = u"hundred "_s;
const QString Thousand = u"thousand "_s;
constexpr qint64 TenThousandMillion = 10'000'000'000;

bool isTeen(int pair)
{
    return pair >= 10 && pair <= 19;
}

// 0..99 in words: "fifteen ", "forty five ", "seven "; nothing for 0.
QString englishPair(int pair)
{
    if (isTeen(pair))
        return EnglishTeens[std::size_t(pair - 10)];
    return EnglishTens[std::size_t(pair / 10)] + EnglishUnits[std::size_t(pair % 10)];
}

// A pair of ten or more takes "and " when asked; a single digit never does.
QString pairWithAnd(int pair, bool withAnd)
{
    return (withAnd && pair >= 10 ? And : QString()) + englishPair(pair);
}

// 0..999: "three hundred and forty five "; `withAnd` puts "and " before tens and teens.
QString englishGroup(int group, bool withAnd)
{
    const int hundreds = group / 100;
    const QString hundredWords = hundreds == 0 ? QString() : EnglishUnits[std::size_t(hundreds)] + Hundred;
    return hundredWords + pairWithAnd(group % 100, withAnd);
}

// 1 .. 9,999,999,999 in words. "and" stands before the last tens of the amount when
// anything stands before them, and before the tens of the millions when more digits stand to
// their left; an all-zero thousands group is not read.
QString englishWhole(qint64 whole)
{
    const int units = int(whole % 1000);
    const int thousands = int(whole / 1000 % 1000);
    const int millions = int(whole / 1'000'000 % 1000);
    const int thousandMillions = int(whole / 1'000'000'000);

    QString text;
    if (thousandMillions > 0)
        text += EnglishUnits[std::size_t(thousandMillions)] + Thousand;
    if (whole >= 1'000'000)
        text += englishGroup(millions, whole >= 100'000'000) + u"million "_s;
    if (thousands > 0)
        text += englishGroup(thousands, false) + Thousand;
    return text + englishGroup(units, whole >= 100);
}

// What differs between amounts in baht and in US dollars.
struct Currency
{
    QString unitWord;
    QString teenFractionWord;
    QString fractionWord;
    QString noFractionTail;
    QString zeroText;
};

QString englishAmount(Money amount, const Currency &currency)
{
    const SplitAmount parts = split(amount);
    const qint64 whole = parts.wholeDigits.toLongLong();
    if (whole == 0 && parts.hundredths == 0)
        return currency.zeroText;
    if (whole >= TenThousandMillion)
        return u"Sorry, too much value. It's not true."_s;

    QString text = parts.negative ? u"minus "_s : QString();
    if (whole > 0)
        text += englishWhole(whole) + currency.unitWord;
    if (parts.hundredths == 0)
        return text + currency.noFractionTail;
    const QString fractionWord = isTeen(parts.hundredths) ? currency.teenFractionWord : currency.fractionWord;
    return text + (whole > 0 ? And : QString()) + englishPair(parts.hundredths) + fractionWord;
}

QString withFirstLetterUpper(QString text)
{
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

} // namespace

namespace AmountWords {

QString thai(Money amount)
{
    const SplitAmount parts = split(amount);
    if (parts.wholeDigits == u"0"_s && parts.hundredths == 0)
        return {};
    const QString tail = parts.hundredths == 0 ? u"ถ้วน"_s : thaiSatang(parts.hundredths);
    const QString sign = parts.negative ? u"ลบ"_s : QString();
    return u'(' + sign + thaiWhole(parts.wholeDigits) + u"บาท"_s + tail + u')';
}

QString english(Money amount)
{
    static const Currency baht{u"Baht "_s, u"Satang "_s, u"Satang "_s, QString(), QString()};
    return englishAmount(amount, baht);
}

QString dollar(Money amount)
{
    static const Currency usDollar{u"US$ "_s, u"Cent "_s, u"Cent"_s, u"Only"_s, u" "_s};
    // a leading minus is dropped first: an invoice in dollars reads the amount only
    return withFirstLetterUpper(englishAmount(amount.abs(), usDollar));
}

} // namespace AmountWords
