#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Date texts of the shop: Buddhist-era keys stored in the database, Thai and
// English dates shown to users. A date whose year is already above 2400 is taken
// as Buddhist era and keeps its year.
namespace ThaiDates {

// The Buddhist era counts this many years more than the Christian era.
inline constexpr int EraOffset = 543;

// The Buddhist-era year: the Christian year + 543, unless it is already above 2400.
int buddhistYear(int year);

// "2566/05/07": the form in which dates are stored as text, so that text order is date order.
QString dateKey(QDate date);
// Reads a date key back to a Christian date; a key year of 2400 or less is taken
// as Christian already. nullopt for text that is not a valid "yyyy/mm/dd" date.
std::optional<QDate> fromDateKey(const QString &key);

// "07/05/2566"
QString thaiDateText(QDate date);
// "7 พ.ค. 2566"
QString thaiShortDate(QDate date);
// "7 พฤษภาคม 2566"
QString thaiLongDate(QDate date);
// "May 07, 2023" (Christian year)
QString englishDate(QDate date);
// The date in the shop's date style: 0 Thai long, 1 dd/mm/BE year, 2 dd/mm/Christian year,
// 3 English, 4 yyyymmdd (Christian); any other style dd/mm/year.
QString formatDateByStyle(QDate date, int style);

// Thai month names for 1..12; empty for any other month.
QString thaiMonthName(int month);
QString thaiShortMonthName(int month);

// Last two digits of the Buddhist-era year ("66" for 2023): the head of bill numbers.
QString billYearCode(QDate date);

} // namespace ThaiDates
