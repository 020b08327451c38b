#pragma once

#include "reports/sales_report_table.h"

#include <QString>

#include <optional>

class Database;

// The lines of one bill as the bill detail report wrote them into the work
// SalesReportDetails, in their order on the bill, for the bill list's pop-up.
namespace BillDetailLines {

// The pop-up's caption: "บิลเลขที่ :  [number]  " and the customer's name.
QString caption(qint64 billNo, const QString &customerName);

// Empty when the bill detail report has not written the bill's lines; nullopt with *error
// when the work database fails.
std::optional<SalesReportTable> of(Database &work, qint64 billNo, QString *error);

} // namespace BillDetailLines
