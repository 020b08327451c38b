/*
 * Looks up sale bills for the sales screen: one bill by number, checked against the employee who
 * owns it, and lists of bills over the last thirty days or over one Buddhist-calendar year. Both
 * lists go through listRows, which runs one shared SELECT of bills joined to customer names with a
 * WHERE clause and bound values given by the caller, ordered by bill number. Text typed as a bill
 * number is read with billNumberFromAnswer before it is passed to findByNumber. Database failures
 * come back as nullopt with the engine's text in *error, or as a Failed status with the text in
 * found.error.
 */
#include "bill_search.h"

#include "database.h"
#include "purchase_history.h"
#include "shop_lookups.h"
#include "thai_dates.h"

#include <QSqlQuery>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// A right of 1 marks a supervisor, who may see and list the bills of every employee.
constexpr int SupervisorRight = 1;
constexpr int DaysBack = 30;
// The date style of the bill date in the warning about another employee's bill.
constexpr int WarningDateStyle = 1;

// Built once on the first call as a function-local static; callers append a WHERE clause, which is
// why the text ends in a space.
const QString &listSelect()
{
    static const QString sql = u"SELECT s.RefferenceId, s.SaleDate, c.CustomerName, s.NetAmount, s.PayAmount, "
                               "s.AtTime, s.Saleman FROM SaleOrder s "
                               "LEFT JOIN Customers c ON c.CustomerId = s.CustomerId "_s;
    return sql;
}

// "2567/03/15" → "15/03/2567", or "15/03/67" with a two-digit year.
QString dayFirst(const QString &dateKey, bool shortYear)
{
    // The date key is "yyyy/mm/dd"; the short form joins the day (from position 8), the "/mm/"
    // part (position 4, four characters) and the last two year digits (position 2).
    return shortYear ? dateKey.mid(8, 2) + dateKey.mid(4, 4) + dateKey.mid(2, 2)
                     : PurchaseHistory::dayFirstDate(dateKey);
}

std::optional<QList<BillListRow>> listRows(Database &db, const QString &where, const QVariantList &values,
                                           bool shortYear, QString *error)
{
    // The column order of listSelect is the order of the indices read below.
    auto rows = db.query(listSelect() + where + u" ORDER BY s.RefferenceId"_s, values);
    if (!rows) {
        *error = db.lastError();
        return std::nullopt;
    }
    QList<BillListRow> list;
    while (rows->next()) {
        BillListRow row;
        row.refferenceId = rows->value(0).toLongLong();
        row.dateText = dayFirst(rows->value(1).toString(), shortYear);
        row.customerName = rows->value(2).toString();
        row.netAmount = Money::fromVariant(rows->value(3));
        row.payAmount = Money::fromVariant(rows->value(4));
        // The balance is what is still unpaid, e.g. net 500.00 with 300.00 paid leaves 200.00.
        row.balance = row.netAmount - row.payAmount;
        row.atTime = rows->value(5).toString();
        row.saleman = rows->value(6).toLongLong();
        list.append(row);
    }
    return list;
}

Refusal otherEmployeeWarning(const QString &employeeName, qint64 billNumber, const QString &issueDate,
                             const QString &atTime, const QString &ownerName)
{
    const auto date = ThaiDates::fromDateKey(issueDate);
    // A key that cannot be read as a date is shown as it stands.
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

qint64 billNumberFromAnswer(const QString &answer)
{
    const QString text = answer.trimmed();
    qsizetype end = 0;
    // Only the leading run of ASCII digits counts, so "1234 abc" gives 1234; text that does not
    // start with such a digit gives 0.
    while (end < text.size() && text.at(end).unicode() < 128 && text.at(end).isDigit())
        ++end;
    bool ok = false;
    const qint64 number = text.left(end).toLongLong(&ok);
    // toLongLong fails on empty text or on a number too large for qint64, and either case gives 0.
    return ok ? number : 0;
}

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
    // No such bill: found goes back as default-constructed, with no error text.
    if (!row->next())
        return found;
    const qint64 owner = row->value(0).toLongLong();
    // The owner of the bill, or any supervisor, may see it; anyone else gets the warning instead.
    if (owner == employeeId || right == SupervisorRight) {
        found.status = FoundBill::Status::Show;
        return found;
    }
    found.status = FoundBill::Status::OtherEmployee;
    found.warning = otherEmployeeWarning(employeeName, billNumber, row->value(1).toString(),
                                         row->value(2).toString(), ShopLookups::employeeNameOf(shopDb, owner));
    return found;
}

std::optional<BillList> lastThirtyDays(Database &shopDb, QDate saleDate, qint64 employeeId, int right,
                                       QString *error)
{
    // Date keys are fixed-width "yyyy/mm/dd", so comparing them as text keeps date order.
    const QString from = ThaiDates::dateKey(saleDate.addDays(-DaysBack));
    QString where = u"WHERE s.SaleDate >= ?"_s;
    QVariantList values = {from};
    // A non-supervisor lists only their own bills.
    if (right != SupervisorRight) {
        where += u" AND s.EmployeeId = ?"_s;
        values << employeeId;
    }
    auto rows = listRows(shopDb, where, values, false, error);
    if (!rows)
        return std::nullopt;
    return BillList{u"(บิลขายสินค้า) Now - "_s + from, *rows};
}

std::optional<BillList> ofYear(Database &shopDb, QDate saleDate, QString *error)
{
    // Every key of year 2567 starts with "2567/", which sorts at or after "2567/" and before
    // "2568/", so these two bounds take exactly that year.
    const int year = ThaiDates::buddhistYear(saleDate.year());
    auto rows = listRows(shopDb, u"WHERE s.SaleDate >= ? AND s.SaleDate < ?"_s,
                         {QString::number(year) + u'/', QString::number(year + 1) + u'/'}, true, error);
    if (!rows)
        return std::nullopt;
    return BillList{u"(บิลขายสินค้า) "_s, *rows};
}

} // namespace BillSearch
