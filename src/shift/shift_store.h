#pragma once

#include "shift/cash_count.h"
#include "shift/cash_movement.h"
#include "shift/shift_figures.h"
#include "shift/till_shift.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class Database;

// The result of starting work at a till: the shift opened, or the one a till left open.
struct ShiftStart
{
    TillShift shift;
    bool continued = false;   // the till already had this shift open (a restart, another login)
};

// What closing a shift wrote: the shift with its Z number and figures.
struct ShiftClosing
{
    TillShift shift;
    ShiftFigures figures;
    Money counted;
    QList<CashMovement> movements;
};

// Shifts and their cash movements in the shop database. One open shift per till; every
// write checks the shift is still open in the same transaction, so a closed shift never changes.
// Each call returns nullopt or false with the reason in *error.
class ShiftStore
{
public:
    explicit ShiftStore(Database &shopDb);

    // The till's open shift; nullopt with *error empty when it has none.
    std::optional<TillShift> openShiftOf(const QString &till, QString *error);
    // Opens a shift on the till with the float the cashier typed, or continues the shift
    // the till left open (its float stays as it was opened).
    std::optional<ShiftStart> openOrContinue(const QString &till, qint64 employeeId, Money openingFloat,
                                             const QDateTime &now, QString *error);
    std::optional<TillShift> load(qint64 shiftId, QString *error);

    // Records the movement in the open shift with its next serial number; refused for a
    // closed shift or an amount not above zero.
    std::optional<CashMovement> addMovement(qint64 shiftId, const CashMovement &movement, QString *error);
    std::optional<QList<CashMovement>> movements(qint64 shiftId, QString *error);

    // The figures as they stand: counted from the shift's bills and movements while it is
    // open, as the Z reading kept them once it is closed. An X reading; changes nothing.
    std::optional<ShiftFigures> figures(qint64 shiftId, QString *error);

    // Closes the shift with the drawer counted: the Z reading, numbered in its own series,
    // its figures, the count and over/short are written with the closing in one transaction.
    // A shift already closed is refused: its Z reading cannot be made twice.
    std::optional<ShiftClosing> close(qint64 shiftId, const CashCount &count, qint64 closedBy,
                                      const QDateTime &now, QString *error);

private:
    std::optional<ShiftFigures> countFigures(const TillShift &shift, QString *error);
    bool claimForClosing(qint64 shiftId, qint64 closedBy, const QDateTime &now, QString *error);
    bool storeFigures(qint64 shiftId, const ShiftFigures &figures, Money counted, QString *error);
    bool storeCount(qint64 shiftId, const CashCount &count, QString *error);
    bool fail(QString *error);

    Database &m_db;
};
