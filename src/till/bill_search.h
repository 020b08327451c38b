#pragma once

#include "core/money.h"
#include "core/sales_checks.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

class Database;

// One row of a bill list, in the list window's column order.
struct BillListRow
{
    qint64 refferenceId = 0;
    QString dateText;         // "dd/mm/yyyy", or "dd/mm/yy" in the year list
    QString customerName;     // empty when the customer is not in the register
    Money netAmount;
    Money payAmount;
    Money balance;            // net − paid
    QString atTime;
    qint64 saleman = 0;
};

// The statement of a bill list in the list window's column order, its bound values and
// the text the list window's caption ends with.
struct BillListQuery
{
    QString sql;
    QVariantList values;
    QString captionSuffix;
};

// A bill list and the text the list window's caption ends with.
struct BillList
{
    QString captionSuffix;
    QList<BillListRow> rows;
};

// What the search by number found.
struct FoundBill
{
    enum class Status {
        NotFound,       // show an empty header
        Show,           // show the bill, read-only
        OtherEmployee,  // a cashier may not see another's bill: show `warning`, the header stays empty
        Failed,         // `error` says why
    };

    Status status = Status::NotFound;
    std::optional<Refusal> warning;
    QString error;
};

// Finding saved bills from the sales screen.
namespace BillSearch {

// The bill number in the answer to "ระบุ [เลขที่อ้างอิง] ที่ต้องการค้นหา": the number the text
// starts with; 0 when it does not start with one.
qint64 billNumberFromAnswer(const QString &answer);

// Command 1.11: may the employee see bill n? A supervisor (right 1) sees every bill.
FoundBill findByNumber(Database &shopDb, qint64 billNumber, qint64 employeeId, const QString &employeeName,
                       int right);

// Toolbar Search: the bills from 30 days before saleDate on; a cashier sees only his or her own.
BillListQuery lastThirtyDaysQuery(QDate saleDate, qint64 employeeId, int right);
// Command 1.10: every bill of saleDate's (Buddhist) year, dates with two-digit years.
BillListQuery ofYearQuery(QDate saleDate);
// The rows of a bill list; nullopt with *error when it cannot be read.
std::optional<BillList> list(Database &shopDb, const BillListQuery &query, QString *error);

} // namespace BillSearch
