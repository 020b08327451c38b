#pragma once

#include "core/money.h"

#include <QList>
#include <QString>

#include <optional>

class Database;

// One earlier bill line of a customer for a product.
struct PurchaseHistoryRow
{
    qint64 refferenceId = 0;
    QString dateText;     // the sale date as "dd/mm/yyyy" (Buddhist year)
    double quantity = 0;
    Money unitPrice;
    Money totalAmount;
    QString remarks;      // the bill's remarks
};

// What a customer paid for a product before, for the purchase-history window.
namespace PurchaseHistory {

// Every saved bill line of the customer for the product, in bill-number order;
// nullopt with db.lastError() on failure.
std::optional<QList<PurchaseHistoryRow>> rows(Database &shopDb, const QString &customerId, const QString &productCode);

// "2566/05/07" → "07/05/2566": the stored year-first date turned day first.
QString dayFirstDate(const QString &dateKey);

} // namespace PurchaseHistory
