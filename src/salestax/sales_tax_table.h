#pragma once

#include "reports/sales_report_table.h"
#include "salestax/sales_tax_report.h"

// The output-tax report as a table for the grid and the spreadsheet exports: the columns
// the Revenue Department's report asks for, the goods without VAT in two columns of their
// own, the notes of each till day, the totals and the VAT return's boxes as figures.
namespace SalesTaxTable {

enum Column { Serial, Date, Document, Buyer, BuyerTaxId, BuyerBranch, Value, Vat, ZeroRated, Exempt, Notes };

SalesReportTable of(const SalesTaxReport &report);

} // namespace SalesTaxTable
