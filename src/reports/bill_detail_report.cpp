/*
 * Builds the bill detail report in the work database from the bills that the last bill list put
 * into InvReports. Inside one work transaction it empties SalesReport and SalesReportDetails.
 * Then, for each batch of up to 500 bills, it reads the orders with their customers and the order
 * lines with their products from the shop database and bulk-inserts the report rows. After all
 * batches, every SalesReport row gets the grand totals. A failing step stores the database error
 * in m_error, and the transaction is then not committed.
 */
#include "reports/bill_detail_report.h"

#include "core/amount_words.h"
#include "core/doc_number.h"
#include "core/number_format.h"
#include "core/thai_dates.h"
#include "data/bulk_inserter.h"
#include "data/copy_finish.h"
#include "data/database.h"
#include "data/transaction.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// Bills are read in batches so each IN list stays bounded; 1,234 bills, for example, make batches
// of 500, 500 and 234.
constexpr int BillsPerQuery = 500;
// Few rows per statement: binding cost grows faster than the number of placeholders.
constexpr int RowsPerStatement = 20;
const QString NoCustomerCode = u"00"_s;

// Gives count question marks separated by commas; 3 gives "?, ?, ?".
QString placeholders(qsizetype count)
{
    return QStringList(count, u"?"_s).join(u", "_s);
}

// "ส่วนลด 5 %" for a discount of one percent or more, else "ส่วนลด".
QString discountText(Money rate)
{
    // Rates under one percent, zero included, show only the word.
    if (rate < Money::fromBaht(1))
        return u"ส่วนลด"_s;
    return u"ส่วนลด "_s + NumberFormat::withPattern(rate, u"0.####"_s) + u" %"_s;
}

// A date key that cannot be read gives an empty string when emptyWhenMissing is set, and otherwise
// a null value that leaves the column null.
QVariant dateTextOf(const QVariant &key, int style, bool emptyWhenMissing)
{
    const auto date = ThaiDates::fromDateKey(key.toString());
    if (date)
        return ThaiDates::formatDateByStyle(*date, style);
    return emptyWhenMissing ? QVariant(QString()) : QVariant();
}

QString joinedTrimmed(const QString &first, const QString &second)
{
    // Trimming means a missing part leaves no stray spaces; an empty second part gives the first
    // part alone.
    return (first + u"  "_s + second).trimmed();
}

// The bill numbers of the last bill list, in number order.
std::optional<QList<QVariant>> listedBills(Database &work)
{
    auto query = work.query(u"SELECT RefferenceId FROM InvReports WHERE RefferenceId IS NOT NULL "
                            "ORDER BY RefferenceId"_s);
    // On failure the caller reads the error from the work database.
    if (!query)
        return std::nullopt;
    QList<QVariant> bills;
    while (query->next())
        bills << query->value(0).toLongLong();
    return bills;
}

} // namespace

BillDetailReport::BillDetailReport(Database &shop, Database &work)
    : m_shop(shop)
    , m_work(work)
{
}

// Records the database's last error and returns false, so a caller can write return fail(db) or
// chain it after ||.
bool BillDetailReport::fail(Database &db)
{
    m_error = db.lastError();
    return false;
}

bool BillDetailReport::build(const SalesReportRequest &request, double vatRate, QString *error)
{
    m_error.clear();
    const auto bills = listedBills(m_work);
    if (!bills) {
        *error = m_work.lastError();
        return false;
    }
    // Every write below happens inside this transaction, which is committed only after all the
    // steps succeed.
    Transaction transaction(m_work);
    if (!transaction.isActive()) {
        *error = transaction.error();
        return false;
    }
    // The || fail(m_work) stores the error only when a delete fails, and built is then false.
    bool built = (m_work.exec(u"DELETE FROM SalesReport"_s) && m_work.exec(u"DELETE FROM SalesReportDetails"_s))
                 || fail(m_work);
    // Each batch writes its bill rows and then their lines, and the loop stops at the first
    // failure.
    for (qsizetype first = 0; built && first < bills->size(); first += BillsPerQuery) {
        const QList<QVariant> batch = bills->mid(first, BillsPerQuery);
        built = writeBills(request, vatRate, batch) && writeLines(request, batch);
    }
    // every row carries the grand totals of all bills
    built = built
            && (m_work.exec(u"UPDATE SalesReport SET AfterDiscount = (SELECT SUM(FinalTotal) FROM SalesReport), "
                            "Cash = (SELECT SUM(FinalTotal) FROM SalesReport), "
                            "SumDisc = (SELECT SUM(Discount) FROM SalesReport)"_s)
                || fail(m_work));
    // m_error was set by fail or by finishCopy in whichever step failed.
    if (!built) {
        *error = m_error;
        return false;
    }
    if (!transaction.commit()) {
        *error = transaction.error();
        return false;
    }
    return true;
}

bool BillDetailReport::writeBills(const SalesReportRequest &request, double vatRate, const QList<QVariant> &bills)
{
    auto query = m_shop.query(
        u"SELECT o.RefferenceId, o.CustomerId, c.CustomerName, c.Address, c.SubDistrict, c.DistrictName, "
        "c.ProvinceName, c.PostalCode, o.IssueDate, o.PurchaseDate, o.RequireDate, o.SumTotal, o.AtTime, "
        "o.Discount, o.DiscountRate, o.VatTotal, o.NetAmount "
        "FROM SaleOrder o LEFT JOIN Customers c ON c.CustomerId = o.CustomerId "
        "WHERE o.RefferenceId IN ("_s
            + placeholders(bills.size()) + u") ORDER BY o.RefferenceId"_s,
        bills);
    if (!query)
        return fail(m_shop);
    const int style = request.dateStyle();
    const QString vatText = QString::number(vatRate) + u" %"_s;
    const QString period = request.periodText(style);
    BulkInserter rows(m_work, u"SalesReport"_s,
                      {u"VatText"_s, u"CompanyNo"_s, u"RefferenceId"_s, u"CustomerId"_s, u"CustomerName"_s,
                       u"Address1"_s, u"Address2"_s, u"Address3"_s, u"Header"_s, u"IssueDate"_s, u"PurchaseDate"_s,
                       u"RequireDate"_s, u"Remarks"_s, u"SumTotal"_s, u"AtTime"_s, u"Discount"_s, u"VatNet"_s,
                       u"FinalTotal"_s, u"AmountText"_s, u"txtId"_s, u"DisCounttxt"_s},
                      RowsPerStatement, BulkInserter::Commits::CallerTransaction);
    while (query->next()) {
        const qint64 bill = query->value(0).toLongLong();
        const QString customerId = query->value(1).toString();
        // The customer's text fields are blanked when the join found no customer or the bill
        // carries the code 00.
        const bool customerKnown = !query->value(2).isNull() && customerId != NoCustomerCode;
        auto customerText = [&](const QString &text) { return customerKnown ? text : QString(); };
        const Money net = Money::fromVariant(query->value(16));
        // An issue date that cannot be read becomes a null QDate for the document number.
        const QDate issueDate = ThaiDates::fromDateKey(query->value(8).toString()).value_or(QDate());
        // The values follow the column list above in order; Remarks takes the period text and
        // AmountText the net amount in Thai words.
        const QVariantList values{
            vatText, request.companyNo, bill, customerId, customerText(query->value(2).toString()),
            customerText(query->value(3).toString()),
            customerText(joinedTrimmed(query->value(4).toString(), query->value(5).toString())),
            customerText(query->value(6).toString() + u"  "_s + query->value(7).toString()),
            u"รายงานสรุปการขาย (ทั้งหมด)"_s, dateTextOf(query->value(8), style, true),
            dateTextOf(query->value(9), style, false), dateTextOf(query->value(10), style, false), period,
            Money::fromVariant(query->value(11)).toSqlValue(), query->value(12).toString(),
            Money::fromVariant(query->value(13)).toSqlValue(), Money::fromVariant(query->value(15)).toSqlValue(),
            net.toSqlValue(), AmountWords::thai(net), formatDocNumber(bill, issueDate, DocSeries::PosBill, request.config),
            discountText(Money::fromVariant(query->value(14)))};
        if (!rows.add(values))
            return fail(m_work);
    }
    return finishCopy(*query, rows, m_work, &m_error);
}

bool BillDetailReport::writeLines(const SalesReportRequest &request, const QList<QVariant> &bills)
{
    auto query = m_shop.query(
        u"SELECT d.RefferenceId, d.ProductCode, d.Quantity, d.UnitPrice, d.TotalAmount, d.Models, d.CatId, "
        "d.ProStatus, p.ProductCode, p.ProductName, p.Units, p.UnitCost "
        "FROM SaleOrderDetails d LEFT JOIN Products p ON p.ProductCode = d.ProductCode "
        "WHERE d.RefferenceId IN ("_s
            + placeholders(bills.size()) + u") ORDER BY d.RefferenceId, d.CatId"_s,
        bills);
    if (!query)
        return fail(m_shop);
    BulkInserter rows(m_work, u"SalesReportDetails"_s,
                      {u"RefferenceId"_s, u"ProductCode"_s, u"Quantity"_s, u"UnitPrice"_s, u"TotalAmount"_s,
                       u"Model"_s, u"CategoryId"_s, u"ProStatus"_s, u"SerialNo"_s, u"CompNo"_s, u"ProductName"_s,
                       u"Units"_s, u"DisCount"_s},
                      RowsPerStatement, BulkInserter::Commits::CallerTransaction);
    // Lines arrive ordered by bill, so SerialNo restarts at 1 for each new bill; lines of bills 7,
    // 7 and 8 get 1, 2 and 1. The starting -1 matches no bill.
    qint64 currentBill = -1;
    int serialNo = 0;
    while (query->next()) {
        const qint64 bill = query->value(0).toLongLong();
        serialNo = bill == currentBill ? serialNo + 1 : 1;
        currentBill = bill;
        const QString note = query->value(5).toString();
        // The product fields stay null when the join found no product, that is, when its
        // ProductCode is null.
        const bool productKnown = !query->value(8).isNull();
        // The line's Models note is appended to the product name after a space.
        const QString name = query->value(9).toString() + (note.isEmpty() ? QString() : u' ' + note);
        const QVariantList values{
            bill, query->value(1).toString(), query->value(2).toDouble(), query->value(3).toDouble(),
            query->value(4).toDouble(), note, query->value(6).toInt(), query->value(7).toInt(), serialNo,
            request.companyNo, productKnown ? QVariant(name) : QVariant(),
            productKnown ? query->value(10) : QVariant(),
            productKnown && !query->value(11).isNull() ? Money::fromVariant(query->value(11)).toSqlValue()
                                                       : QVariant()};
        if (!rows.add(values))
            return fail(m_work);
    }
    return finishCopy(*query, rows, m_work, &m_error);
}
