#include "reports/sales_report_result.h"

#include "core/number_format.h"

using namespace Qt::StringLiterals;

namespace {

const QString AmountPattern = u"##,##0.00"_s;
const QString PanelEnd = u"   "_s;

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
