/*
 * Builds a document number from a configured series. The head is made from the series prefix and
 * divider, plus the two-digit year and month fields that idStyle picks. The number follows, with
 * its sign kept in front of the zero padding.
 */
#include "core/doc_number.h"

#include "core/thai_dates.h"

using namespace Qt::StringLiterals;

namespace {

// Document heads take a year below this as Christian and a year above it as Buddhist.
constexpr int EraThreshold = 2500;

QString twoDigits(int value)
{
    return u"%1"_s.arg(value % 100, 2, 10, QChar(u'0'));
}

// A year of 2500 or more is kept as it is, so 2567 yields "67" through twoDigits. christianYear
// keeps a year of 2500 or less.
int buddhistYear(int year)
{
    return year < EraThreshold ? year + ThaiDates::EraOffset : year;
}

int christianYear(int year)
{
    return year > EraThreshold ? year - ThaiDates::EraOffset : year;
}

QString head(int idStyle, const DocNumbering &series, QDate date)
{
    const QString buddhist = twoDigits(buddhistYear(date.year()));
    const QString christian = twoDigits(christianYear(date.year()));
    const QString month = twoDigits(date.month());
    switch (idStyle) {
    case 0:
        return series.prefix + buddhist + series.divider;
    case 1:
        return series.prefix + christian + series.divider;
    case 2:
        return series.prefix + series.divider;
    case 3:
        return series.prefix + christian + month + series.divider;
    case 4:
        return series.prefix + buddhist + month + series.divider;
    // Any other style gives the Buddhist two-digit year alone, with no prefix or divider.
    default:
        return buddhist;
    }
}

QString paddedNumber(qint64 number)
{
    // The magnitude is padded so the minus sign stays in front: -7 gives "-0007", and 12345 is not
    // cut.
    const QString digits = QString::number(number < 0 ? -number : number).rightJustified(4, u'0');
    return number < 0 ? u'-' + digits : digits;
}

} // namespace

QString formatDocNumber(qint64 number, QDate date, int row, const SystemConfig &config)
{
    const DocNumbering series = config.docRows.value(row);
    const QString documentHead = row == DocSeries::PosBill ? series.prefix : head(config.idStyle, series, date);
    return documentHead + paddedNumber(number);
}
