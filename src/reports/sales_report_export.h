#pragma once

#include "reports/sales_report_table.h"

#include <QString>

// Writes a built report to a spreadsheet file. Each returns false with the reason in
// *error; an old file of that name is replaced only when the new one is complete.
namespace SalesReportExport {

// UTF-8 with a byte-order mark, so spreadsheet programs read the Thai text; a header row,
// the rows and the totals row. Numbers are plain ("1234.50"), dates Buddhist-era "dd/mm/yyyy".
bool writeCsv(const SalesReportTable &table, const QString &path, QString *error);

// An Excel workbook: the title and comment above the table, numbers as numbers and dates
// as date cells shown in the Buddhist era.
bool writeXlsx(const SalesReportTable &table, const QString &path, QString *error);

} // namespace SalesReportExport
