#pragma once

#include "core/money.h"
#include "shift/shift_figures.h"

#include <QString>

// One shift of a till as the shop database keeps it (a TillShift row).
struct TillShift
{
    qint64 shiftId = 0;
    QString till;
    qint64 employeeId = 0;      // the cashier who opened it
    QString openedDate;         // date key "yyyy/mm/dd", Buddhist year
    QString openedTime;         // "HH:MM:SS"
    Money openingFloat;
    bool closed = false;
    qint64 closedBy = 0;
    QString closedDate;
    QString closedTime;
    qint64 zNumber = 0;         // its Z reading's number; 0 while open
    // The figures of the Z reading, kept at closing: what a closed shift always shows.
    ShiftFigures closedFigures;
    Money countedCash;
};
