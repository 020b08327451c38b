/*
 * Links bills to their till's open shift: lockOpenShift first writes to the open shift row so it
 * stays locked inside the caller's transaction, then reads its id; attachBill uses that id to move
 * the bill. The order matters, since reading before the write would leave the shift free to close
 * in between.
 */
#include "sale/till_shift_link.h"

#include "data/database.h"

using namespace Qt::StringLiterals;

namespace TillShiftLink {

std::optional<qint64> lockOpenShift(Database &shopDb, const QString &till)
{
    // an update that changes nothing takes the row's lock on a server; SQLite writes one at a time
    if (!shopDb.exec(u"UPDATE TillShift SET Status = 0 WHERE Till = ? AND Status = 0"_s, {till}))
        return std::nullopt;
    const std::optional<QVariant> shift =
        shopDb.scalar(u"SELECT ShiftId FROM TillShift WHERE Till = ? AND Status = 0"_s, {till});
    if (!shift)
        return std::nullopt;
    // No open shift means no row, an invalid value, which turns into 0 rather than a failure.
    return shift->isValid() ? shift->toLongLong() : 0;
}

bool attachBill(Database &shopDb, qint64 billNumber, const QString &till)
{
    const std::optional<qint64> shift = lockOpenShift(shopDb, till);
    if (!shift)
        return false;
    // With no open shift there is nothing to attach and the call succeeds.
    if (*shift == 0)
        return true;
    // The NOT EXISTS keeps a bill whose current shift is closed (Status 1) where it is; a bill
    // with no shift yet, or in an open one, moves to the locked shift.
    return shopDb.exec(u"UPDATE SaleOrder SET ShiftId = ? WHERE RefferenceId = ? AND NOT EXISTS "
                       "(SELECT 1 FROM TillShift WHERE TillShift.ShiftId = SaleOrder.ShiftId AND TillShift.Status = 1)"_s,
                       {*shift, billNumber});
}

} // namespace TillShiftLink
