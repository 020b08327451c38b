#pragma once

#include "reports/sales_chart_series.h"
#include "salestax/sales_tax_report.h"

// The chart beside the output-tax report: its output tax per day of the month.
namespace SalesTaxChart {

SalesChartSeries of(const SalesTaxReport &report);

} // namespace SalesTaxChart
