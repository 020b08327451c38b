#pragma once

#include "core/money.h"
#include "reports/sales_report_request.h"
#include "reports/sales_report_result.h"

#include <QList>
#include <QString>
#include <QStringList>

// The figures of the chart beside a report's grid: one label and one amount per bar.
struct SalesChartSeries
{
    static constexpr int TopProductCount = 10;

    QString title;
    QStringList labels;
    QList<Money> values;

    // The chart of a built report: the top products for the product list, otherwise the
    // bills' net amounts per hour for a single day or per day over the range.
    static SalesChartSeries of(const SalesReportRequest &request, const SalesReportResult &result);

    // One bar per day from first to last, days without sales at zero.
    static SalesChartSeries perDay(QDate first, QDate last, const QList<SalesBillRow> &bills);
    // One bar per hour of the day, read from the bills' times.
    static SalesChartSeries perHour(const QList<SalesBillRow> &bills);
    // The products with the largest amounts, largest first, at most `count`.
    static SalesChartSeries topProducts(const QList<SalesProductRow> &products, int count = TopProductCount);
};
