#pragma once

#include "salestax/sales_tax_report.h"

#include <QString>

class Database;

// Writes a built output-tax report into the work database for its template (salestax.rpt):
// InvReports one row per line, with the running totals for the amounts carried from page to
// page, and SalesReport one row with the heading's month and establishment and the VAT return's boxes. The shop's name, tax id and POS
// registration number are the work Company row's. Both tables are replaced in one transaction.
namespace SalesTaxWorkRows {

inline constexpr char TemplateFile[] = "salestax.rpt";

// False with the reason in *error; the tables then hold what they held before.
bool write(Database &work, const SalesTaxReport &report, QString *error);

} // namespace SalesTaxWorkRows
