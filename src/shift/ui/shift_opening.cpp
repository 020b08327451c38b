/*
 * Makes sure the till has an open shift before a payment. It keeps the one already open; otherwise
 * it asks the cashier for the opening float and opens one, showing any database error.
 */
#include "shift/ui/shift_opening.h"

#include "shift/shift_store.h"
#include "shift/ui/amount_prompt.h"
#include "widgets/prompts.h"

using namespace Qt::StringLiterals;

namespace ShiftOpening {

bool ensureOpen(Database &shopDb, Prompts &prompts, const QString &till, qint64 employeeId, const QDateTime &now)
{
    const QString title = u"เปิดกะ: เงินทอนตั้งต้น"_s;
    ShiftStore store(shopDb);
    QString error;
    if (store.openShiftOf(till, &error))
        return true;
    // An empty error means the lookup worked and found no shift. A non-empty error skips the
    // prompt and is shown.
    if (error.isEmpty()) {
        const std::optional<Money> openingFloat = askBahtAmount(prompts, title);
        if (!openingFloat)
            return false;
        if (store.openOrContinue(till, employeeId, *openingFloat, now, &error))
            return true;
    }
    prompts.message(Prompts::Icon::Critical, title, error);
    return false;
}

} // namespace ShiftOpening
