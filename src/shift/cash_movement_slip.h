#pragma once

#include "shift/cash_movement.h"
#include "shift/till_shift.h"

#include <QList>
#include <QString>

class Database;
struct ReadingLine;

// The slip printed when cash goes into or out of the drawer, for the drawer and the cashier's file.
namespace CashMovementSlip {

QList<ReadingLine> lines(const CashMovement &movement);

// Fills the work tables the template ShiftReading.rpt prints; false with the reason in *error.
bool fillWorkTables(Database &workDb, const TillShift &shift, const CashMovement &movement,
                    const QString &cashierName, QString *error);

} // namespace CashMovementSlip
