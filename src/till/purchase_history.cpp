/*
 * Reads a customer's earlier bill lines for one product by joining saved bill lines to their
 * bills, and turns each stored sale date day first for display.
 */
#include "till/purchase_history.h"

#include "data/database.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace PurchaseHistory {

std::optional<QList<PurchaseHistoryRow>> rows(Database &shopDb, const QString &customerId, const QString &productCode)
{
    auto result = shopDb.query(u"SELECT o.RefferenceId, o.SaleDate, d.Quantity, d.UnitPrice, d.TotalAmount, o.Remarks "
                               "FROM SaleOrderDetails d JOIN SaleOrder o ON o.RefferenceId = d.RefferenceId "
                               "WHERE o.CustomerId = ? AND d.ProductCode = ? ORDER BY o.RefferenceId"_s,
                               {customerId, productCode});
    if (!result)
        return std::nullopt;
    QList<PurchaseHistoryRow> list;
    while (result->next()) {
        // Column indices follow the SELECT list, which is in the order of PurchaseHistoryRow's
        // fields.
        list.append({result->value(0).toLongLong(), dayFirstDate(result->value(1).toString()),
                     result->value(2).toDouble(), Money::fromVariant(result->value(3)),
                     Money::fromVariant(result->value(4)), result->value(5).toString()});
    }
    return list;
}

QString dayFirstDate(const QString &dateKey)
{
    // Works purely by position on a year/month/day key: characters 8–9 are the day, 4–7 keep the
    // month with both slashes, and 0–3 are the year.
    return dateKey.mid(8, 2) + dateKey.mid(4, 4) + dateKey.mid(0, 4);
}

} // namespace PurchaseHistory
