/*
 * Formats amounts and dates for readings and writes one reading into the work tables.
 * writeReadingTables empties ShiftReading and ShiftReadingLines, then inserts one heading row and
 * one row per line, all inside inTransaction. The tables therefore hold only the last reading
 * written.
 */
#include "shift/reading_tables.h"

#include "core/number_format.h"
#include "core/thai_dates.h"
#include "data/database.h"
#include "data/in_transaction.h"
#include "shift/shift_reading.h"

using namespace Qt::StringLiterals;

namespace ReadingText {

QString amount(Money value)
{
    return NumberFormat::withPattern(value, u"##,##0.00"_s);
}

// Zero is shown with no prefix. Otherwise the sign picks one of the two prefixes, and the amount
// is shown as its absolute value; for example, -150 shows the first prefix before 150.00.
QString overShort(Money value)
{
    if (value == Money())
        return amount(value);
    return (value.isNegative() ? u"ขาด "_s : u"เกิน "_s) + amount(value.abs());
}

QString dateTime(const QString &dateKey, const QString &time)
{
    const std::optional<QDate> date = ThaiDates::fromDateKey(dateKey);
    // A key that does not parse as a date is shown as it stands.
    return (date ? ThaiDates::formatDateByStyle(*date, 1) : dateKey) + u' ' + time;
}

QString dateTime(const QDateTime &at)
{
    return dateTime(ThaiDates::dateKey(at.date()), at.time().toString(u"HH:mm:ss"_s));
}

} // namespace ReadingText

bool writeReadingTables(Database &workDb, const ReadingHeading &heading, const QList<ReadingLine> &lines,
                        QString *error)
{
    return inTransaction(workDb, error, [&] {
        // Any failed statement makes the lambda return false.
        if (!workDb.exec(u"DELETE FROM ShiftReading"_s) || !workDb.exec(u"DELETE FROM ShiftReadingLines"_s))
            return false;
        if (!workDb.exec(u"INSERT INTO ShiftReading (Title, Till, ShiftId, Cashier, Opened, Closed, Printed) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                         {heading.title, heading.till, heading.shiftId, heading.cashier, heading.opened,
                          heading.closed, heading.printed}))
            return false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // SerialNo starts at 1, and the heading flag is stored as 1 or 0.
            if (!workDb.exec(u"INSERT INTO ShiftReadingLines (SerialNo, Label, Amount, Heading) VALUES (?, ?, ?, ?)"_s,
                             {qint64(i + 1), lines[i].label, lines[i].value, lines[i].heading ? 1 : 0}))
                return false;
        }
        return true;
    });
}
