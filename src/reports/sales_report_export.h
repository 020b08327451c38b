#pragma once

#include "reports/sales_report_table.h"

#include <QString>

// Writes a built report to a spreadsheet file. Each returns false with the reason in
// *error; an old file of that name is replaced only when the new one is complete.
namespace SalesReportExport {

// UTF-8 with a byte-order mark, so spreadsheet programs read the Thai text; a header row,
// the rows, the totals row and, after an empty line, the table's figures as label and amount. Numbers are plain ("1234.50"), dates Buddhist-era "dd/mm/yyyy".
bool writeCsv(const SalesReportTable &table, const QString &path, QString *error);

// An Excel workbook: the title and comment above the table, numbers as numbers and dates
// as date cells shown in the Buddhist era; the figures under the totals after an empty row.
bool writeXlsx(const SalesReportTable &table, const QString &path, QString *error);

} // namespace SalesReportExport
