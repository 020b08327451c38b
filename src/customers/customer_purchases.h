#pragma once

#include "core/money.h"

#include <QDate>
#include <QString>

class Database;

// A customer's purchase history over a range of sale dates, copied into the work database
// for its grids and reports.
namespace CustomerPurchases {

enum class Depth { Summary, Details };

struct HistoryFilled
{
    QString error;          // empty when done
    int bills = 0;
    Money total;            // sum of FinalTotal (the bills' net amounts)
    bool ok() const { return error.isEmpty(); }
};

// Empties the work CustomerHistory and CustomerHistoryDetails (the history's own tables, laid
// out as SaleOrder and SaleOrderDetails) and fills them with the customer's bills of the range
// (and, for Details, their lines). Set-based reads, bound values, one work transaction.
// Each CustomerHistory row carries the caption in Header and the period in Spare1; each line
// its bill's document number in SoldTo and the bill's date in Remarks. On failure the work
// tables are as before.
HistoryFilled fill(Database &shopDb, Database &workDb, const QString &customerId, QDate start, QDate end, Depth kind);

// The rows of the summary grid / the line grid, read from the work database.
QString summaryGridSql();
QString detailGridSql();

// "รวม <n> บิล    จำนวนเงิน <amount> บาท [<start> - <end>]"
QString caption(const HistoryFilled &outcome, QDate start, QDate end);

// SaleCust_tm02.rpt / SaleCustReport4.rpt (Summary), SaleCust_tm01.rpt / SaleCustReport.rpt (Details);
// the till's roll layouts when the register was opened to pick a customer for a bill.
QString templateName(Depth kind, bool pickPending);

} // namespace CustomerPurchases
