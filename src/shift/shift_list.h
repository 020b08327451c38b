#pragma once

#include "core/money.h"
#include "shift/shift_access.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class Database;

// One shift in the owner's list.
struct ShiftListRow
{
    QString openedDate;   // date key, Buddhist year
    qint64 shiftId = 0;
    QString openedTime;
    QString till;
    qint64 employeeId = 0;
    QString employeeName;
    bool closed = false;
    QString closedDate;
    QString closedTime;
    qint64 zNumber = 0;
    Money netSales;       // closed shifts only: an open shift's figures are its X reading's
    Money expectedCash;
    Money countedCash;
    Money overShort;

    bool operator==(const ShiftListRow &) const = default;
};

// The days of the list, each with its shifts and the day's over/short.
struct ShiftDayTotal
{
    QString date;         // date key
    int shifts = 0;
    Money overShort;      // the sum over the day's closed shifts

    bool operator==(const ShiftDayTotal &) const = default;
};

// The owner's list of shifts by the day they opened, with their over/short.
namespace ShiftList {

// The shifts opened from `from` to `to` (both included) that viewer may see, by day and
// shift number; nullopt with the reason in *error.
std::optional<QList<ShiftListRow>> read(Database &shopDb, QDate from, QDate to, const ShiftViewer &viewer,
                                         QString *error);

// The rows summed by day, in their order.
QList<ShiftDayTotal> byDay(const QList<ShiftListRow> &rows);

} // namespace ShiftList
