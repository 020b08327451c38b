/*
 * Finds saved sale bills for the sales screen. It reads a bill number from typed text, decides
 * whether an employee may see a given bill, and builds and runs the bill-list queries.
 * findByNumber reads the bill's owner and either allows the bill (the owner, or right 1) or builds
 * a warning that names the owner. The two query builders return a BillListQuery whose SQL starts
 * with listSelect's eight columns, and list runs any such query and maps those columns, in order,
 * onto BillListRow.
 */
#include "till/bill_search.h"

#include "core/thai_dates.h"
#include "data/database.h"
#include "data/shop_lookups.h"

#include <QSqlQuery>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

constexpr int SupervisorRight = 1;
constexpr int DaysBack = 30;
// The date style of the bill date in the warning about another employee's bill.
constexpr int WarningDateStyle = 1;

// The list columns: number, date turned day first, customer, amount, paid, balance, time, officer.
QString listSelect(bool shortYear)
{
    // SaleDate is cut up as text, so this relies on the key being year first, e.g. "2566/05/09":
    // substr 1–4 gives "2566" and substr 3–2 gives "66".
    const QString year = shortYear ? u"substr(s.SaleDate, 3, 2)"_s : u"substr(s.SaleDate, 1, 4)"_s;
    // With the key "2566/05/09", substr(9, 2) is "09" and substr(5, 4) is "/05/", so the column
    // reads "09/05/2566", or "09/05/66" with shortYear. The LEFT JOIN keeps bills whose customer
    // is missing from Customers, giving a null name.
    return u"SELECT s.RefferenceId, substr(s.SaleDate, 9, 2) || substr(s.SaleDate, 5, 4) || "_s + year
           + u", c.CustomerName, s.NetAmount, s.PayAmount, s.NetAmount - s.PayAmount, s.AtTime, s.Saleman "
             "FROM SaleOrder s LEFT JOIN Customers c ON c.CustomerId = s.CustomerId "_s;
}

// When the stored date key cannot be parsed, the warning shows the raw key instead of a formatted
// date.
Refusal otherEmployeeWarning(const QString &employeeName, qint64 billNumber, const QString &issueDate,
                             const QString &atTime, const QString &ownerName)
{
    const auto date = ThaiDates::fromDateKey(issueDate);
    const QString dateText = date ? ThaiDates::formatDateByStyle(*date, WarningDateStyle) : issueDate;
    const QStringList lines = {
        u"สวัสดีค่ะ.... "_s + employeeName,
        u"บิลหมายเลข : "_s + QString::number(billNumber),
        u"ลงวันที่ : "_s + dateText + u"     เวลา : "_s + atTime,
        u"เป็นบิลของ "_s + ownerName,
        QString(),
        u"คุณไม่มีสิทธิดูข้อมูลนี้ "_s,
        QString(),
    };
    return Refusal{u"ห้ามดูบิลของบุคคลอื่น"_s, lines.join(u'\n')};
}

} // namespace

namespace BillSearch {

// Only ASCII digits count, because QChar::isDigit also accepts other scripts' digits, which
// toLongLong would not read. "123abc" gives 123. "abc" leaves end at 0, and the empty text fails
// conversion, giving 0. A run too long for qint64 also fails and gives 0.
qint64 billNumberFromAnswer(const QString &answer)
{
    const QString text = answer.trimmed();
    qsizetype end = 0;
    while (end < text.size() && text.at(end).unicode() < 128 && text.at(end).isDigit())
        ++end;
    bool ok = false;
    const qint64 number = text.left(end).toLongLong(&ok);
    return ok ? number : 0;
}

// The status starts as NotFound, so a query that returns no row needs no further step.
FoundBill findByNumber(Database &shopDb, qint64 billNumber, qint64 employeeId, const QString &employeeName,
                       int right)
{
    FoundBill found;
    auto row = shopDb.query(u"SELECT EmployeeId, IssueDate, AtTime FROM SaleOrder WHERE RefferenceId = ?"_s,
                            {billNumber});
    if (!row) {
        found.status = FoundBill::Status::Failed;
        found.error = shopDb.lastError();
        return found;
    }
    if (!row->next())
        return found;
    const qint64 owner = row->value(0).toLongLong();
    // A supervisor (right 1) passes whoever owns the bill.
    if (owner == employeeId || right == SupervisorRight) {
        found.status = FoundBill::Status::Show;
        return found;
    }
    found.status = FoundBill::Status::OtherEmployee;
    // The owner's name is looked up from the bill's EmployeeId for the warning text.
    found.warning = otherEmployeeWarning(employeeName, billNumber, row->value(1).toString(),
                                         row->value(2).toString(), ShopLookups::employeeNameOf(shopDb, owner));
    return found;
}

// Comparing keys as text works because they are year first. The cashier filter is appended before
// ORDER BY, and its value follows the date value, in the same order as the placeholders.
BillListQuery lastThirtyDaysQuery(QDate saleDate, qint64 employeeId, int right)
{
    const QString from = ThaiDates::dateKey(saleDate.addDays(-DaysBack));
    BillListQuery query{listSelect(false) + u"WHERE s.SaleDate >= ?"_s, {from}, u"(บิลขายสินค้า) Now - "_s + from};
    if (right != SupervisorRight) {
        query.sql += u" AND s.EmployeeId = ?"_s;
        query.values << employeeId;
    }
    query.sql += u" ORDER BY s.RefferenceId"_s;
    return query;
}

// If buddhistYear gives 2566, the bounds are "2566/" and "2567/", which keep exactly the keys that
// start with "2566/". No employee filter is added, so every employee's bills are listed.
BillListQuery ofYearQuery(QDate saleDate)
{
    const int year = ThaiDates::buddhistYear(saleDate.year());
    return {listSelect(true) + u"WHERE s.SaleDate >= ? AND s.SaleDate < ? ORDER BY s.RefferenceId"_s,
            {QString::number(year) + u'/', QString::number(year + 1) + u'/'},
            u"(บิลขายสินค้า) "_s};
}

// error is written only on failure. Rows are appended in the query's order, which is by bill
// number.
std::optional<BillList> list(Database &shopDb, const BillListQuery &query, QString *error)
{
    auto rows = shopDb.query(query.sql, query.values);
    if (!rows) {
        *error = shopDb.lastError();
        return std::nullopt;
    }
    BillList list{query.captionSuffix, {}};
    while (rows->next()) {
        BillListRow row;
        row.refferenceId = rows->value(0).toLongLong();
        row.dateText = rows->value(1).toString();
        row.customerName = rows->value(2).toString();
        row.netAmount = Money::fromVariant(rows->value(3));
        row.payAmount = Money::fromVariant(rows->value(4));
        row.balance = Money::fromVariant(rows->value(5));
        row.atTime = rows->value(6).toString();
        row.saleman = rows->value(7).toLongLong();
        list.rows.append(row);
    }
    return list;
}

} // namespace BillSearch
