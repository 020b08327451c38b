/*
 * Reads MIN and MAX of a column in one query and splits that range at its middle, so two readers
 * can each take one half.
 */
#include "reports/number_halves.h"

#include "data/database.h"

#include <QSqlError>

using namespace Qt::StringLiterals;

std::optional<NumberHalves> NumberHalves::of(Database &db, const QString &column, const QString &table,
                                             QString *error)
{
    auto range = db.query(u"SELECT MIN(%1), MAX(%1) FROM %2"_s.arg(column, table));
    if (!range || !range->next()) {
        *error = range ? range->lastError().text() : db.lastError();
        return std::nullopt;
    }
    NumberHalves halves;
    // MIN is NULL only when the table has no rows; the result then keeps empty true and all
    // numbers at zero.
    if (range->value(0).isNull())
        return halves;
    halves.empty = false;
    halves.first = range->value(0).toLongLong();
    halves.last = range->value(1).toLongLong();
    // First 1 and last 10 give middle 5, so the halves are 1–5 and 6–10. The difference form
    // avoids adding first and last together.
    halves.middle = halves.first + (halves.last - halves.first) / 2;
    return halves;
}
