/*
 * Turns a built report into one chart series of labels and values. of picks the kind: top products
 * for the product list, hourly bars when the period is a single day, and daily bars otherwise.
 * Hours come from each bill's time text, and days from its issue date. Bills that fit no bar are
 * left out.
 */
#include "reports/sales_chart_series.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int HoursPerDay = 24;

// The hour of a bill time such as "14:05:33"; nullopt when the text holds none.
std::optional<int> hourOf(const QString &atTime)
{
    bool ok = false;
    // For "14:05:33", the section before the first colon gives 14; "7" also parses. Empty or
    // non-numeric text fails toInt.
    const int hour = atTime.section(u':', 0, 0).trimmed().toInt(&ok);
    // Hours outside 0–23, such as "25:00", give nullopt, so the bill adds to no bar.
    if (!ok || hour < 0 || hour >= HoursPerDay)
        return std::nullopt;
    return hour;
}

} // namespace

SalesChartSeries SalesChartSeries::of(const SalesReportRequest &request, const SalesReportResult &result)
{
    if (result.kind == SalesReportKind::Products)
        return topProducts(result.products);
    if (request.dateBegin == request.dateEnd)
        return perHour(result.bills);
    return perDay(request.dateBegin, request.dateEnd, result.bills);
}

SalesChartSeries SalesChartSeries::perDay(QDate first, QDate last, const QList<SalesBillRow> &bills)
{
    SalesChartSeries series;
    series.title = u"ยอดขายรายวัน"_s;
    // An invalid or reversed range gives a titled series with no bars.
    if (!first.isValid() || !last.isValid() || last < first)
        return series;
    // For a first day of the 1st and a last day of the 3rd, days is 3, labels are "1/3", "2/3" and
    // "3/3", and a bill on the 2nd adds to index 1.
    const qint64 days = first.daysTo(last) + 1;
    series.values.resize(days);
    for (QDate day = first; day <= last; day = day.addDays(1))
        series.labels << day.toString(u"d/M"_s);
    for (const SalesBillRow &bill : bills) {
        const qint64 index = first.daysTo(bill.issueDate);
        // Bills with no valid issue date or dated outside the range are skipped.
        if (bill.issueDate.isValid() && index >= 0 && index < days)
            series.values[index] += bill.netAmount;
    }
    return series;
}

SalesChartSeries SalesChartSeries::perHour(const QList<SalesBillRow> &bills)
{
    SalesChartSeries series;
    series.title = u"ยอดขายรายชั่วโมง"_s;
    series.values.resize(HoursPerDay);
    // the hour alone: 24 labels of "00:00" are wider than their bars and show as "…"
    for (int hour = 0; hour < HoursPerDay; ++hour)
        series.labels << u"%1"_s.arg(hour, 2, 10, QLatin1Char('0'));
    for (const SalesBillRow &bill : bills) {
        if (const auto hour = hourOf(bill.atTime))
            series.values[*hour] += bill.netAmount;
    }
    return series;
}

SalesChartSeries SalesChartSeries::topProducts(const QList<SalesProductRow> &products, int count)
{
    QList<SalesProductRow> ranked = products;
    // stable_sort keeps the incoming order among products with equal amounts.
    std::stable_sort(ranked.begin(), ranked.end(), [](const SalesProductRow &a, const SalesProductRow &b) {
        return a.totalAmount > b.totalAmount;
    });
    SalesChartSeries series;
    series.title = u"สินค้าขายดี %1 อันดับ"_s.arg(count);
    // The clamp keeps count within 0 and the list size, so a negative count gives no bars and a
    // large one takes all products.
    for (const SalesProductRow &product : ranked.first(std::clamp<qsizetype>(count, 0, ranked.size()))) {
        // A product without a name is labelled with its code.
        series.labels << (product.productName.isEmpty() ? product.productCode : product.productName);
        series.values << product.totalAmount;
    }
    return series;
}
