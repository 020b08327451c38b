#pragma once

#include "reports/sales_report_request.h"

#include <QString>
#include <QVariantList>

#include <optional>

class Database;

// The condition that picks a report's bills from the shop's SaleOrder (alias "o"): the
// period, the start time on the first day and the end time on the last (a bill without a
// time stays in), the kind's own condition, the viewer's rights and the payment filter.
struct BillSelection
{
    QString where;          // "o.SaleDate BETWEEN ? AND ? AND ..." without the WHERE word
    QVariantList values;    // for its placeholders, in order

    static BillSelection of(const SalesReportRequest &request);
    // Whether count bills are more than half of the shop's: reading the whole table in stored
    // order then costs less than looking them up. nullopt with *error on a failure.
    static std::optional<bool> areMostBills(Database &shop, qint64 count, QString *error);
};
