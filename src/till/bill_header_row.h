#pragma once

#include "till/bill_header.h"

class QSqlRecord;

// A SaleOrder row as a BillHeader, read by field name in any case (PostgreSQL hands the
// names back in lower case); a field the row lacks keeps its default.
namespace BillHeaderRow {

BillHeader read(const QSqlRecord &row);

} // namespace BillHeaderRow
