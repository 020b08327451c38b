/*
 * Saves the edited boxes of one customer with a single bound UPDATE and turns each text into its
 * column's kind: whole numbers are rounded, amounts become money values, GroupId becomes a number
 * text and anything else is written as typed. The counters, the id and the credit line are skipped
 * in the loop. The credit line is written only when it changed, and then the balance is worked out
 * again from it in the same statement.
 */
#include "customers/customer_row.h"

#include "core/money.h"
#include "customers/customer_boxes.h"
#include "data/database.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QString CreditLine = u"AmtCredit"_s;
// Counters kept by the tills and the credit commands.
const QStringList Counters = {u"AmtDebit"_s, u"AmtBalance"_s};
const QStringList WholeNumbers = {u"Zone"_s, u"UsePrice"_s};
const QStringList Amounts = {u"DiscountRate"_s};
// Text fields holding a number: anything else becomes "0".
const QStringList NumberTexts = {u"GroupId"_s};

Money numberOf(const QString &text)
{
    // Text that does not parse counts as zero.
    return Money::fromString(CustomerBoxes::numberOrZero(text)).value_or(Money());
}

QVariant valueOf(const QString &field, const QString &text)
{
    if (WholeNumbers.contains(field))
        return qint64(numberOf(text).rounded(0).toDouble());
    if (Amounts.contains(field))
        return numberOf(text).toSqlValue();
    if (NumberTexts.contains(field))
        return CustomerBoxes::numberOrZero(text);
    return text;
}

} // namespace

namespace CustomerRow {

bool save(Database &shopDb, const QString &customerId, const QHash<QString, QString> &texts, bool creditLineChanged,
          QString *error)
{
    QStringList assignments;
    QVariantList values;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QString &field = it.key();
        // The id is never written here, and the counters are left to the tills and the credit
        // commands.
        if (Counters.contains(field) || field == CreditLine || field == u"CustomerId"_s)
            continue;
        assignments << shopDb.dialect().quoteName(field) + u" = ?"_s;
        values << valueOf(field, it.value());
    }
    if (creditLineChanged) {
        const QVariant line = numberOf(texts.value(CreditLine)).toSqlValue();
        // The balance becomes the new credit line minus the row's own AmtDebit, for example 5000 -
        // 1200 = 3800; the line is bound twice because each placeholder takes its own value.
        assignments << u"AmtCredit = ?"_s << u"AmtBalance = ? - AmtDebit"_s;
        values << line << line;
    }
    // With nothing to write, the call succeeds without touching the database.
    if (assignments.isEmpty())
        return true;
    values << customerId;
    if (shopDb.exec(u"UPDATE Customers SET "_s + assignments.join(u", "_s) + u" WHERE CustomerId = ?"_s, values))
        return true;
    *error = shopDb.lastError();
    return false;
}

} // namespace CustomerRow
