#pragma once

#include <QString>

#include <optional>

class Database;

// Which shift of a till a bill belongs to: the till's open shift when the bill is paid.
// Shared by the till, which pays bills, and the shift, which counts them.
namespace TillShiftLink {

// The open shift of the till, locked until the transaction ends so that it cannot be
// closed under a bill being paid; 0 when the till has none, nullopt on failure.
std::optional<qint64> lockOpenShift(Database &shopDb, const QString &till);

// Puts the bill into the till's open shift, inside the caller's transaction. A bill of a
// shift already closed stays in it, since a closed shift never changes; with no open shift
// the bill is left where it was. False with db.lastError() on failure.
bool attachBill(Database &shopDb, qint64 billNumber, const QString &till);

} // namespace TillShiftLink
