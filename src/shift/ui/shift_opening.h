#pragma once

#include <QDateTime>
#include <QString>

class Database;
class Prompts;

// The shift at the first payment after a login.
namespace ShiftOpening {

// True when the till has an open shift: the one it left open, or one opened now with the
// float the cashier types. False when the cashier cancelled or the shift could not be opened
// (the reason shown).
bool ensureOpen(Database &shopDb, Prompts &prompts, const QString &till, qint64 employeeId, const QDateTime &now);

} // namespace ShiftOpening
