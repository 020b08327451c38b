/*
 * Puts a bill aside and brings it back through rows of ItemFile whose ItemCode1 is the held-bill
 * list. hold saves the bill through the session and then writes its row; recallList reads an
 * employee's rows; recall shows the chosen bill and then deletes its row. The row is found by list
 * and bill number, so writing it again for the same bill replaces it.
 */
#include "till/held_bills.h"

#include "core/thai_dates.h"
#include "data/database.h"
#include "data/transaction.h"
#include "till/bill_session.h"
#include "till/sales_context.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// The day of holding is kept as "dd/mm/yyyy" with the Christian year.
constexpr int HeldDateStyle = 2;

} // namespace

namespace HeldBills {

bool hold(BillSession &session, const SalesContext &context, QDate today, QString *error)
{
    error->clear();
    // Without a bill number there is nothing to hold, and the call succeeds with an empty error.
    if (!session.hasBill())
        return true;
    // The bill is saved first, so a failed save writes no held row.
    if (!session.saveBill(error))
        return false;
    const BillHeader &header = session.header();
    return writeRow(context.shopDb,
                    {header.refferenceId, ThaiDates::formatDateByStyle(today, HeldDateStyle), header.atTime,
                     header.netAmount, context.employeeId},
                    error);
}

// An update, else an insert: databases brought in from elsewhere may have no key to conflict on.
bool writeRow(Database &shopDb, const HeldBill &bill, QString *error)
{
    Transaction transaction(shopDb);
    if (!transaction.isActive()) {
        *error = transaction.error();
        return false;
    }
    const auto updated = shopDb.execCounted(
        u"UPDATE ItemFile SET ItemName = ?, ShortName = ?, Rate1 = ?, EmpId = ? WHERE ItemCode1 = ? AND ItemCode2 = ?"_s,
        {bill.atTime, bill.heldOn, bill.netAmount.toSqlValue(), bill.employeeId, ItemList, bill.billNumber});
    // A failed update skips the insert; zero rows updated means no row exists yet, so one is
    // inserted. Both run in one transaction, and any failure returns before commit.
    const bool written = updated
                         && (*updated > 0
                             || shopDb.exec(u"INSERT INTO ItemFile (ItemCode1, ItemCode2, ItemName, ShortName, Rate1, "
                                            "EmpId) VALUES (?, ?, ?, ?, ?, ?)"_s,
                                            {ItemList, bill.billNumber, bill.atTime, bill.heldOn,
                                             bill.netAmount.toSqlValue(), bill.employeeId}));
    if (!written) {
        *error = shopDb.lastError();
        return false;
    }
    if (transaction.commit())
        return true;
    *error = transaction.error();
    return false;
}

QString recallListStatement()
{
    return u"SELECT ItemCode2, ShortName, ItemName, Rate1, EmpId FROM ItemFile "
           "WHERE ItemCode1 = ? AND EmpId = ? ORDER BY ItemCode2"_s;
}

std::optional<QList<HeldBill>> recallList(Database &shopDb, qint64 employeeId)
{
    auto rows = shopDb.query(recallListStatement(), {ItemList, employeeId});
    if (!rows)
        return std::nullopt;
    QList<HeldBill> bills;
    while (rows->next()) {
        // Column indexes follow recallListStatement's select order: bill number, day held, time,
        // amount, employee.
        bills.append({rows->value(0).toLongLong(), rows->value(1).toString(), rows->value(2).toString(),
                      Money::fromVariant(rows->value(3)), rows->value(4).toLongLong()});
    }
    return bills;
}

bool recall(BillSession &session, Database &shopDb, qint64 billNumber, QString *error)
{
    if (!session.showBill(billNumber, error))
        return false;
    session.setBillOpen(true);
    // The row is deleted only after the bill is shown and opened, so a bill that fails to show
    // stays held.
    if (shopDb.exec(u"DELETE FROM ItemFile WHERE ItemCode1 = ? AND ItemCode2 = ?"_s, {ItemList, billNumber}))
        return true;
    *error = shopDb.lastError();
    return false;
}

} // namespace HeldBills
