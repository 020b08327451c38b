#pragma once

#include "core/money.h"
#include "shift/cash_movement.h"
#include "shift/shift_figures.h"
#include "shift/till_shift.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class Database;

// One line of a reading: a caption and its amount or number, or a heading alone.
struct ReadingLine
{
    QString label;
    QString value;
    bool heading = false;

    bool operator==(const ReadingLine &) const = default;
};

// The X reading (mid-shift, changes nothing) or the Z reading (at closing, numbered) of a
// shift: its bills and number range, sales by payment kind, VAT, discounts, cash movements,
// expected and counted cash and over/short.
struct ShiftReading
{
    enum class Kind { X, Z };

    Kind kind = Kind::X;
    TillShift shift;
    ShiftFigures figures;
    QList<CashMovement> movements;
    std::optional<Money> counted;  // the Z reading's count; an X reading shows none
    QString cashierName;
    QDateTime printedAt;

    // "รายงาน X ..." or "รายงาน Z เลขที่ 0001".
    QString title() const;
    QList<ReadingLine> lines() const;

    // Fills the work tables ShiftReading (one row) and ShiftReadingLines that the template
    // ShiftReading.rpt prints, on the receipt printer or as PDF. One transaction.
    bool fillWorkTables(Database &workDb, QString *error) const;
};
