/*
 * Builds the daily chart series for a report's month: one label per calendar day, and each line's
 * VAT added into the slot of its date's day.
 */
#include "salestax/sales_tax_chart.h"

using namespace Qt::StringLiterals;

namespace SalesTaxChart {

SalesChartSeries of(const SalesTaxReport &report)
{
    SalesChartSeries series;
    series.title = u"ภาษีขายรายวัน"_s;
    const QDate first = report.request.firstDay();
    const int days = first.daysInMonth();
    series.values.resize(days);
    for (int day = 1; day <= days; ++day)
        series.labels << QString::number(day);
    for (const SalesTaxLine &line : report.lines) {
        // The index is the day offset from the first of the month, so a line dated the 15th lands
        // in slot 14; undated lines and dates outside the month are skipped.
        const qint64 index = first.daysTo(line.date);
        if (line.date.isValid() && index >= 0 && index < days)
            series.values[index] += line.amounts.vat;
    }
    return series;
}

} // namespace SalesTaxChart
