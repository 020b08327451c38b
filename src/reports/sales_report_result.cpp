/*
 * Turns a built result's totals into display text: three status-bar panels, and the bills' net
 * amounts grouped by payment kind, which wayTotalsText joins into one line.
 */
#include "reports/sales_report_result.h"

#include "core/number_format.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString AmountPattern = u"##,##0.00"_s;
const QString PanelEnd = u"   "_s;

// Each panel ends in three spaces, which pad it from the next panel.
QString panel(const QString &label, const QString &amount)
{
    return label + amount + PanelEnd;
}

} // namespace

QStringList SalesReportResult::statusTexts() const
{
    if (kind == SalesReportKind::Products) {
        return {panel(u"จำนวนสินค้า : "_s, NumberFormat::withPattern(quantityTotal, AmountPattern)),
                panel(u"รวมมูลค่า : "_s, NumberFormat::withPattern(amountTotal, AmountPattern)),
                panel(u"รวมลดท้ายบิล : "_s, NumberFormat::withPattern(billDiscounts, AmountPattern))};
    }
    return {panel(u"ยอดขาย : "_s, NumberFormat::withPattern(netTotal, AmountPattern)),
            panel(u"ยอดชำระ : "_s, NumberFormat::withPattern(payTotal, AmountPattern)),
            panel(u"ค้างชำระ : "_s, NumberFormat::withPattern(balanceTotal, AmountPattern))};
}

// Starts with all five kinds in display order and matches each bill's payby against the kind's
// integer value. A bill with no match falls back to the first entry, cash. Removing empty kinds
// afterwards keeps the order. Example: a cash bill of 25 and a bill of an unknown kind of 10 give
// one Cash entry of 2 bills and 35.00.
QList<WayTotal> SalesReportResult::totalsByWay() const
{
    QList<WayTotal> totals = {{PaymentWay::Cash},     {PaymentWay::Card},   {PaymentWay::Transfer},
                              {PaymentWay::PromptPay}, {PaymentWay::Credit}};
    for (const SalesBillRow &bill : bills) {
        auto kind = std::find_if(totals.begin(), totals.end(),
                                 [&bill](const WayTotal &total) { return int(total.way) == bill.payby; });
        if (kind == totals.end())
            kind = totals.begin();
        ++kind->bills;
        kind->netTotal += bill.netAmount;
    }
    totals.removeIf([](const WayTotal &total) { return total.bills == 0; });
    return totals;
}

QString SalesReportResult::wayTotalsText() const
{
    QStringList parts;
    for (const WayTotal &total : totalsByWay())
        parts << paymentWayText(int(total.way)) + u' ' + NumberFormat::withPattern(total.netTotal, AmountPattern);
    return parts.join(u" · "_s);
}
