/*
 * Maps invoice headers to and from rows of the SalePOSINV table through the shared Database, using
 * bound parameters for every value. headerFrom turns a result row into an InvoiceHeader by column
 * position, so the column list in load and the indexes in headerFrom must stay in the same order.
 * load, insert and save clear m_error first and set it only when the engine reports a failure, so
 * an empty lastError() after a nullopt from load means the number is not there. count and
 * removeBlankRows treat number 0 as the mark of a blank row.
 */
#include "invoice/invoice_store.h"

#include "data/database.h"

using namespace Qt::StringLiterals;

namespace {

// Reads columns by position: index 0 is RefferenceId and index 21 is TermOfPayment, in load's
// SELECT order. Inserting or moving a column in that SELECT means shifting every index after it.
// Money columns go through Money::fromVariant, and the date and time columns stay as the text the
// row holds.
InvoiceHeader headerFrom(const QSqlQuery &row)
{
    InvoiceHeader h;
    h.number = row.value(0).toLongLong();
    h.abbBill = row.value(1).toLongLong();
    h.posDate = row.value(2).toString();
    h.abbDate = row.value(3).toString();
    h.customerId = row.value(4).toString();
    h.issueDate = row.value(5).toString();
    h.saleDate = row.value(6).toString();
    h.atTime = row.value(7).toString();
    h.employeeId = row.value(8).toLongLong();
    h.saleman = row.value(9).toLongLong();
    h.discountRate = Money::fromVariant(row.value(10));
    h.discount = Money::fromVariant(row.value(11));
    h.sumTotal = Money::fromVariant(row.value(12));
    h.vatRate = Money::fromVariant(row.value(13));
    h.vatStatus = row.value(14).toInt();
    h.vatAmount = Money::fromVariant(row.value(15));
    h.netAmount = Money::fromVariant(row.value(16));
    h.payAmount = Money::fromVariant(row.value(17));
    h.curUnit = row.value(18).toInt();
    h.status = row.value(19).toInt();
    h.remarks = row.value(20).toString();
    h.termOfPayment = row.value(21).toString();
    return h;
}

} // namespace

InvoiceStore::InvoiceStore(Database &shopDb)
    : m_db(shopDb)
{
}

std::optional<InvoiceHeader> InvoiceStore::load(qint64 number)
{
    // Cleared first so that a "no such invoice" nullopt can be told apart from a failed query by
    // the empty lastError().
    m_error.clear();
    auto row = m_db.query(u"SELECT RefferenceId, ABB_Bill, POSDate, ABB_Date, CustomerId, IssueDate, SaleDate, AtTime, "
                          "EmployeeId, Saleman, DiscountRate, Discount, SumTotal, VatRate, VatStatus, VatAmount, "
                          "NetAmount, PayAmount, CurUnit, Status, Remarks, TermOfPayment "
                          "FROM SalePOSINV WHERE RefferenceId = ?"_s,
                          {number});
    // A null result means the statement itself failed, and this is the only path in load that sets
    // m_error.
    if (!row) {
        m_error = m_db.lastError();
        return std::nullopt;
    }
    // No row means the number does not exist: nullopt with m_error still empty. Only the first row
    // is read.
    if (!row->next())
        return std::nullopt;
    return headerFrom(*row);
}

std::optional<bool> InvoiceStore::insert(const InvoiceHeader &h)
{
    m_error.clear();
    // ON CONFLICT DO NOTHING turns a taken unique key into zero affected rows rather than an
    // error. Remarks and terms are cut to 125 characters before binding.
    const auto inserted = m_db.execCounted(
        u"INSERT INTO SalePOSINV (RefferenceId, ABB_Bill, POSDate, ABB_Date, CustomerId, IssueDate, SaleDate, AtTime, "
        "EmployeeId, Saleman, DiscountRate, Discount, SumTotal, VatRate, VatStatus, VatAmount, NetAmount, PayAmount, "
        "CurUnit, Status, Remarks, TermOfPayment) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?) ON CONFLICT DO NOTHING"_s,
        {h.number, h.abbBill, h.posDate, h.abbDate, h.customerId, h.issueDate, h.saleDate, h.atTime, h.employeeId,
         h.saleman, h.discountRate.toSqlValue(), h.discount.toSqlValue(), h.sumTotal.toSqlValue(),
         h.vatRate.toSqlValue(), h.vatStatus, h.vatAmount.toSqlValue(), h.netAmount.toSqlValue(),
         h.payAmount.toSqlValue(), h.curUnit, h.status, h.remarks.left(125), h.termOfPayment.left(125)});
    // nullopt here means the statement failed, while the false below means a conflict left the
    // table unchanged.
    if (!inserted) {
        m_error = m_db.lastError();
        return std::nullopt;
    }
    // Example: inserting number 512 when 512 is already stored affects 0 rows and gives false, and
    // a fresh number affects 1 row and gives true.
    return *inserted > 0;
}

bool InvoiceStore::save(const InvoiceHeader &h)
{
    m_error.clear();
    // The SET list leaves out RefferenceId, ABB_Bill, POSDate, ABB_Date, IssueDate, AtTime,
    // EmployeeId and Status, so those keep their stored values. The number is bound last to fill
    // the WHERE placeholder. Success depends only on exec's result, not on how many rows matched.
    if (m_db.exec(u"UPDATE SalePOSINV SET CustomerId = ?, SaleDate = ?, Saleman = ?, DiscountRate = ?, Discount = ?, "
                  "SumTotal = ?, VatRate = ?, VatStatus = ?, VatAmount = ?, NetAmount = ?, PayAmount = ?, CurUnit = ?, "
                  "Remarks = ?, TermOfPayment = ? WHERE RefferenceId = ?"_s,
                  {h.customerId, h.saleDate, h.saleman, h.discountRate.toSqlValue(), h.discount.toSqlValue(),
                   h.sumTotal.toSqlValue(), h.vatRate.toSqlValue(), h.vatStatus, h.vatAmount.toSqlValue(),
                   h.netAmount.toSqlValue(), h.payAmount.toSqlValue(), h.curUnit, h.remarks.left(125),
                   h.termOfPayment.left(125), h.number}))
        return true;
    m_error = m_db.lastError();
    return false;
}

std::optional<qint64> InvoiceStore::count()
{
    // Rows numbered 0 are left out of the count, so blank rows never add to it.
    const auto value = m_db.scalar(u"SELECT COUNT(*) FROM SalePOSINV WHERE RefferenceId <> 0"_s);
    if (!value) {
        m_error = m_db.lastError();
        return std::nullopt;
    }
    return value->toLongLong();
}

bool InvoiceStore::removeBlankRows()
{
    // Removes every row numbered 0 in one statement. A failure sets m_error but is reported only
    // through the return value.
    if (m_db.exec(u"DELETE FROM SalePOSINV WHERE RefferenceId = 0"_s))
        return true;
    m_error = m_db.lastError();
    return false;
}
