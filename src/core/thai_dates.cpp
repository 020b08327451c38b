/*
 * Formats QDate values as the shop's Thai and English date texts and reads stored "yyyy/mm/dd"
 * Buddhist-era keys back into dates. Month names come from three fixed tables looked up through
 * monthFrom. Years pass through buddhistYear or christianYear depending on the style. Helpers in
 * the anonymous namespace build the dd/mm/year and "day month year" shapes that the public
 * functions share, and an invalid date gives empty text throughout.
 */
#include "core/thai_dates.h"

#include <QRegularExpression>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Years above this are Buddhist era already.
constexpr int BuddhistEraThreshold = 2400;

const std::array<QString, 12> ThaiMonths = {
    u"มกราคม"_s, u"กุมภาพันธ์"_s, u"มีนาคม"_s, u"เมษายน"_s, u"พฤษภาคม"_s, u"มิถุนายน"_s,
    u"กรกฎาคม"_s, u"สิงหาคม"_s, u"กันยายน"_s, u"ตุลาคม"_s, u"พฤศจิกายน"_s, u"ธันวาคม"_s};

const std::array<QString, 12> ThaiShortMonths = {
    u"ม.ค."_s, u"ก.พ."_s, u"มี.ค."_s, u"เม.ย."_s, u"พ.ค."_s, u"มิ.ย."_s,
    u"ก.ค."_s, u"ส.ค."_s, u"ก.ย."_s, u"ต.ค."_s, u"พ.ย."_s, u"ธ.ค."_s};

const std::array<QString, 12> EnglishMonths = {
    u"January"_s, u"February"_s, u"March"_s, u"April"_s, u"May"_s, u"June"_s,
    u"July"_s, u"August"_s, u"September"_s, u"October"_s, u"November"_s, u"December"_s};

QString monthFrom(const std::array<QString, 12> &names, int month)
{
    // A month outside 1..12 gives empty text instead of indexing outside the table.
    return month >= 1 && month <= 12 ? names[std::size_t(month - 1)] : QString();
}

// The date styles from 2 on show Christian years; a year of 2400 or more is taken as Buddhist.
int christianYear(int year)
{
    // 2566 gives 2023, while 2023 is kept as it is.
    return year >= BuddhistEraThreshold ? year - ThaiDates::EraOffset : year;
}

QString twoDigits(int value)
{
    // Pads to two digits with zeros: 7 gives "07".
    return u"%1"_s.arg(value, 2, 10, QChar(u'0'));
}

QString dayMonthYear(QDate date, int year)
{
    // With 7 May and year 2566 the result is "07/05/2566"; the year is not padded.
    return u"%1/%2/%3"_s.arg(twoDigits(date.day()), twoDigits(date.month())).arg(year);
}

QString dayMonthNameYear(QDate date, const std::array<QString, 12> &names)
{
    if (!date.isValid())
        return {};
    // The day is not padded and the year is always the Buddhist year, whichever name table is
    // used.
    return u"%1 %2 %3"_s.arg(date.day()).arg(monthFrom(names, date.month())).arg(ThaiDates::buddhistYear(date.year()));
}

} // namespace

namespace ThaiDates {

int buddhistYear(int year)
{
    // 2023 gives 2566, while 2566 is kept as it is.
    return year > BuddhistEraThreshold ? year : year + EraOffset;
}

QString dateKey(QDate date)
{
    if (!date.isValid())
        return {};
    // The year comes first and the month and day are padded, so that sorting the texts sorts the
    // dates: 7 May 2023 gives "2566/05/07".
    return u"%1/%2/%3"_s.arg(buddhistYear(date.year())).arg(twoDigits(date.month()), twoDigits(date.day()));
}

std::optional<QDate> fromDateKey(const QString &key)
{
    // The pattern is compiled once. It needs exactly four, two and two digits, so "2566/5/7" is
    // rejected.
    static const QRegularExpression form(u"^(\\d{4})/(\\d{2})/(\\d{2})$"_s);
    const QRegularExpressionMatch match = form.match(key.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    int year = match.captured(1).toInt();
    // A key year of 2566 becomes 2023; a year of 2400 or less is used as it is.
    if (year > BuddhistEraThreshold)
        year -= EraOffset;
    const QDate date(year, match.captured(2).toInt(), match.captured(3).toInt());
    // QDate rejects dates that do not exist, so "2566/02/30" gives nullopt.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString thaiDateText(QDate date)
{
    if (!date.isValid())
        return {};
    return dayMonthYear(date, buddhistYear(date.year()));
}

QString thaiShortDate(QDate date)
{
    return dayMonthNameYear(date, ThaiShortMonths);
}

QString thaiLongDate(QDate date)
{
    return dayMonthNameYear(date, ThaiMonths);
}

QString englishDate(QDate date)
{
    if (!date.isValid())
        return {};
    return u"%1 %2, %3"_s.arg(monthFrom(EnglishMonths, date.month()), twoDigits(date.day()))
        .arg(christianYear(date.year()));
}

QString formatDateByStyle(QDate date, int style)
{
    if (!date.isValid())
        return {};
    switch (style) {
    case 0:
        return thaiLongDate(date);
    case 1:
        return dayMonthYear(date, buddhistYear(date.year()));
    case 2:
        return dayMonthYear(date, christianYear(date.year()));
    case 3:
        return englishDate(date);
    case 4:
        // Style 4 gives 7 May 2023 as "20230507".
        return u"%1%2%3"_s.arg(christianYear(date.year())).arg(twoDigits(date.month()), twoDigits(date.day()));
    default:
        // Styles above 4 use the Christian year; negative styles keep the date's own year
        // unchanged.
        return dayMonthYear(date, style > 4 ? christianYear(date.year()) : date.year());
    }
}

QString thaiMonthName(int month)
{
    return monthFrom(ThaiMonths, month);
}

QString thaiShortMonthName(int month)
{
    return monthFrom(ThaiShortMonths, month);
}

QString billYearCode(QDate date)
{
    if (!date.isValid())
        return {};
    // The padding keeps two digits: 2566 gives "66", and 2601 gives "01".
    return twoDigits(buddhistYear(date.year()) % 100);
}

} // namespace ThaiDates
