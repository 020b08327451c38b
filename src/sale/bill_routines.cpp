/*
 * Finds the highest bill number of an employee's series for a year code in the shop database, and
 * rescales set component lines in the work database.
 */
#include "sale/bill_routines.h"

#include "core/failure_log.h"
#include "data/database.h"

using namespace Qt::StringLiterals;

namespace BillRoutines {

std::optional<qint64> findLastBillNumber(Database &shopDb, int employeeId, const QString &billYearCode)
{
    bool ok = false;
    const qint64 yearCode = billYearCode.toLongLong(&ok);
    if (!ok || yearCode < 0 || yearCode > 99 || employeeId < 0 || employeeId > 99) {
        shopDb.setLastError(u"No bill series for year code \"%1\" and employee %2."_s.arg(billYearCode).arg(employeeId));
        return std::nullopt;
    }
    // a range on the key instead of text functions, so the primary key index answers it
    const qint64 first = (yearCode * 100 + employeeId) * 100000;
    const qint64 last = first + 99999;
    const qint64 lowestNineDigits = 100000000;
    const auto highest = shopDb.scalar(u"SELECT MAX(RefferenceId) FROM SaleOrder "
                                       "WHERE RefferenceId >= ? AND RefferenceId <= ?"_s,
                                       {std::max(first, lowestNineDigits), last});
    if (!highest)
        return std::nullopt;
    return highest->isNull() ? 0 : highest->toLongLong();
}

bool scaleSetLines(Database &workDb, int lineKind, double factor)
{
    const auto changed = workDb.execCounted(u"UPDATE SaleOrderDetails SET Quantity = ? * Weight WHERE ProStatus = ?"_s,
                                            {factor, lineKind});
    if (!changed) {
        FailureLog::record(u"scaling set lines"_s, workDb.lastError());
        return false;
    }
    // Zero changed rows also give false, but with no error recorded, which is how callers tell a
    // line that is no set from a failure.
    return *changed > 0;
}

} // namespace BillRoutines
