/*
 * Reads the shifts opened in a date range from the shop database into list rows, then groups those
 * rows into per-day shift counts and over/short sums. read filters by viewer inside the SQL
 * statement and orders the rows by opened date and shift id. byDay depends on that order, because
 * it starts a new day only when the date differs from the row before.
 */
#include "shift/shift_list.h"

#include "core/thai_dates.h"
#include "data/database.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace ShiftList {

std::optional<QList<ShiftListRow>> read(Database &shopDb, QDate from, QDate to, const ShiftViewer &viewer,
                                         QString *error)
{
    // an employee who is no supervisor reads his own shifts only: the condition is in the statement
    auto rows = shopDb.query(
        u"SELECT TillShift.OpenedDate, TillShift.ShiftId, TillShift.Till, TillShift.EmployeeId, "
        "Employees.EmployeeName, TillShift.Status, TillShift.ZNumber, TillShift.NetSales, TillShift.ExpectedCash, "
        "TillShift.CountedCash, TillShift.OverShort, TillShift.OpenedTime, TillShift.ClosedDate, TillShift.ClosedTime "
        "FROM TillShift "
        "LEFT JOIN Employees ON Employees.EmployeeId = TillShift.EmployeeId "
        "WHERE TillShift.OpenedDate >= ? AND TillShift.OpenedDate <= ? AND (? = 1 OR TillShift.EmployeeId = ?) "
        "ORDER BY TillShift.OpenedDate, TillShift.ShiftId"_s,
        {ThaiDates::dateKey(from), ThaiDates::dateKey(to), viewer.isSupervisor() ? 1 : 0, viewer.employeeId});
    // A failed query gives nullopt with the database's error text.
    if (!rows) {
        *error = shopDb.lastError();
        return std::nullopt;
    }
    QList<ShiftListRow> list;
    while (rows->next()) {
        ShiftListRow row;
        row.openedDate = rows->value(0).toString();
        row.shiftId = rows->value(1).toLongLong();
        row.till = rows->value(2).toString();
        row.employeeId = rows->value(3).toLongLong();
        row.employeeName = rows->value(4).toString();
        // Status 1 marks a closed shift; any other value reads as open.
        row.closed = rows->value(5).toInt() == 1;
        row.zNumber = rows->value(6).toLongLong();
        row.openedTime = rows->value(11).toString();
        // The closing date, time and money columns are taken only for closed shifts. An open row
        // keeps default values, so whatever those columns hold for it never shows.
        if (row.closed) {
            row.closedDate = rows->value(12).toString();
            row.closedTime = rows->value(13).toString();
        }
        if (row.closed) {
            row.netSales = Money::fromVariant(rows->value(7));
            row.expectedCash = Money::fromVariant(rows->value(8));
            row.countedCash = Money::fromVariant(rows->value(9));
            row.overShort = Money::fromVariant(rows->value(10));
        }
        list.append(row);
    }
    return list;
}

QList<ShiftDayTotal> byDay(const QList<ShiftListRow> &rows)
{
    QList<ShiftDayTotal> days;
    for (const ShiftListRow &row : rows) {
        // Rows of one date must be adjacent: a date that comes back after a different date starts
        // a second entry. An open row adds its default overShort unchanged.
        if (days.isEmpty() || days.last().date != row.openedDate)
            days.append(ShiftDayTotal{row.openedDate, 0, {}});
        ++days.last().shifts;
        days.last().overShort += row.overShort;
    }
    return days;
}

} // namespace ShiftList
