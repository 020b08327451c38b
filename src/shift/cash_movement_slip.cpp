/*
 * Turns a cash movement into label and value lines and writes them, under a heading built from the
 * shift, into the work tables that are printed as a slip.
 */
#include "shift/cash_movement_slip.h"

#include "shift/reading_tables.h"
#include "shift/shift_reading.h"

using namespace Qt::StringLiterals;

namespace CashMovementSlip {

QList<ReadingLine> lines(const CashMovement &movement)
{
    // writeReadingTables numbers the lines in the order given, so this order is the printed order.
    QList<ReadingLine> lines = {
        {CashMovement::kindText(movement.kind), ReadingText::amount(movement.amount)},
        {u"เหตุผล"_s, movement.reason},
        {u"รายการที่"_s, QString::number(movement.serial)},
        {u"พนักงานรหัส"_s, QString::number(movement.employeeId)},
    };
    // The approver line appears only when someone approved.
    if (movement.approverId != 0)
        lines << ReadingLine{u"อนุมัติโดยรหัส"_s, QString::number(movement.approverId)};
    return lines;
}

bool fillWorkTables(Database &workDb, const TillShift &shift, const CashMovement &movement,
                    const QString &cashierName, QString *error)
{
    // A slip has no closing time, so that field is empty. The printed time is the movement's own
    // time, not the time of printing.
    const ReadingHeading heading{u"ใบ%1 / CASH SLIP"_s.arg(CashMovement::kindText(movement.kind)),
                                 shift.till,
                                 shift.shiftId,
                                 cashierName,
                                 ReadingText::dateTime(shift.openedDate, shift.openedTime),
                                 QString(),
                                 ReadingText::dateTime(movement.at)};
    return writeReadingTables(workDb, heading, lines(movement), error);
}

} // namespace CashMovementSlip
