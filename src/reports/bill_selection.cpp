/*
 * Builds the WHERE text and matching values that pick a report's bills from SaleOrder. It starts
 * with the date range and two time limits, then adds the kind's condition and the payment filter.
 * Each part is appended by add as " AND condition" with its values in placeholder order.
 * areMostBills compares a bill count with the whole table to choose between scanning and looking
 * bills up.
 */
#include "reports/bill_selection.h"

#include "core/thai_dates.h"
#include "data/database.h"

using namespace Qt::StringLiterals;

namespace {

// The hours and minutes are zero-padded, so a text comparison with SUBSTR(o.AtTime, 1, 5) orders
// times correctly; for example, "07:30" sorts before "08:00".
const QString TimeFormat = u"HH:mm"_s;

// Keeps where and values in step: each condition's placeholders are matched by the values appended
// right after it.
void add(BillSelection &selection, const QString &condition, const QVariantList &values)
{
    selection.where += u" AND "_s + condition;
    selection.values += values;
}

// The kind's own condition and the limit to the viewer's own bills.
void addKindCondition(BillSelection &selection, const SalesReportRequest &request)
{
    switch (request.kind) {
    case SalesReportKind::Bills:
    case SalesReportKind::Products:
        // For the bill and product kinds, a viewer who may not see everyone is limited to bills
        // under their own employee id; other viewers get no extra condition.
        if (!request.viewer.seesEveryone())
            add(selection, u"o.EmployeeId = ?"_s, {request.viewer.employeeId});
        break;
    case SalesReportKind::Customer:
        add(selection, u"o.CustomerId = ?"_s, {request.customerId});
        break;
    case SalesReportKind::Salesperson:
        add(selection, u"o.EmployeeId = ?"_s, {request.salespersonId});
        break;
    case SalesReportKind::CustomerPrefix:
        // Compares only the first four characters of the customer id; a request id shorter than
        // four characters is compared as it is.
        add(selection, u"SUBSTR(o.CustomerId, 1, 4) = ?"_s, {request.customerId.left(4)});
        break;
    case SalesReportKind::CustomerGroup:
        add(selection, u"o.CustomerId IN (SELECT g.CustomerId FROM Customers g WHERE g.GroupId = ?)"_s,
            {request.groupId.trimmed()});
        break;
    }
}

// The product list counts every bill whatever its payment.
void addPaymentFilter(BillSelection &selection, const SalesReportRequest &request)
{
    if (request.kind == SalesReportKind::Products)
        return;
    // Any other filter adds no condition, so paid and unpaid bills both count.
    if (request.filter == BillFilter::Paid)
        add(selection, u"o.Status >= 1"_s, {});
    else if (request.filter == BillFilter::Unpaid)
        add(selection, u"o.Status = 0"_s, {});
}

} // namespace

BillSelection BillSelection::of(const SalesReportRequest &request)
{
    const QString firstDay = ThaiDates::dateKey(request.dateBegin);
    const QString lastDay = ThaiDates::dateKey(request.dateEnd);
    BillSelection selection{u"o.SaleDate BETWEEN ? AND ?"_s, {firstDay, lastDay}};
    // On the first day, a bill timed before timeStart is left out; for example, a start of 08:00
    // drops a bill at "07:30:15". A null or empty time keeps the bill.
    add(selection,
        u"NOT (o.SaleDate = ? AND COALESCE(o.AtTime, '') <> '' AND SUBSTR(o.AtTime, 1, 5) < ?)"_s,
        {firstDay, request.timeStart.toString(TimeFormat)});
    // On the last day, a bill timed after timeEnd is left out. When both dates are the same day,
    // both limits apply to it.
    add(selection,
        u"NOT (o.SaleDate = ? AND COALESCE(o.AtTime, '') <> '' AND SUBSTR(o.AtTime, 1, 5) > ?)"_s,
        {lastDay, request.timeEnd.toString(TimeFormat)});
    addKindCondition(selection, request);
    addPaymentFilter(selection, request);
    return selection;
}

std::optional<bool> BillSelection::areMostBills(Database &shop, qint64 count, QString *error)
{
    const auto all = shop.scalar(u"SELECT COUNT(*) FROM SaleOrder"_s);
    if (!all) {
        *error = shop.lastError();
        return std::nullopt;
    }
    // The test is strictly more than half: 600 of 1000 gives true, and 500 of 1000 gives false.
    return count * 2 > all->toLongLong();
}
