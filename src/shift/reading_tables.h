#pragma once

#include "core/money.h"

#include <QDateTime>
#include <QList>
#include <QString>

class Database;
struct ReadingLine;

// The heading of a printed reading or slip: the one row of the work table ShiftReading.
struct ReadingHeading
{
    QString title;
    QString till;
    qint64 shiftId = 0;
    QString cashier;
    QString opened;
    QString closed;
    QString printed;
};

// The texts a printed reading or slip shows.
namespace ReadingText {

QString amount(Money value);                                  // "##,##0.00"
QString overShort(Money value);                               // "ขาด 20.00", "เกิน 10.00", "0.00"
QString dateTime(const QString &dateKey, const QString &time); // "dd/mm/yyyy HH:MM:SS", Buddhist year
QString dateTime(const QDateTime &at);

} // namespace ReadingText

// Replaces the rows of the work tables ShiftReading and ShiftReadingLines, which the template
// ShiftReading.rpt prints, in one transaction; false with the reason in *error.
bool writeReadingTables(Database &workDb, const ReadingHeading &heading, const QList<ReadingLine> &lines,
                        QString *error);
