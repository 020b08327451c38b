/*
 * Builds a BillHeader from a SaleOrder QSqlRecord. Each column is looked up by name through
 * field(), so a row that lacks some columns still yields a header. QSqlRecord::indexOf matches
 * names without regard to case, so lower-case column names match too.
 */
#include "till/bill_header_row.h"

#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace {

// QSqlRecord::value(name) warns on a missing field; a partial row is read quietly.
QVariant field(const QSqlRecord &row, const QString &name)
{
    const int at = row.indexOf(name);
    // A missing column gives a null QVariant, which the Qt conversions below turn into 0 or an
    // empty string.
    return at < 0 ? QVariant() : row.value(at);
}

} // namespace

// Each field is copied one for one. Nothing is checked or computed, so the totals are exactly as
// stored.
BillHeader BillHeaderRow::read(const QSqlRecord &row)
{
    BillHeader header;
    header.refferenceId = field(row, u"RefferenceId"_s).toLongLong();
    header.customerId = field(row, u"CustomerId"_s).toString();
    header.employeeId = field(row, u"EmployeeId"_s).toLongLong();
    header.saleman = field(row, u"Saleman"_s).toLongLong();
    header.issueDate = field(row, u"IssueDate"_s).toString();
    header.saleDate = field(row, u"SaleDate"_s).toString();
    header.dueDate = field(row, u"DueDate"_s).toString();
    header.atTime = field(row, u"AtTime"_s).toString();
    // Money columns go through Money::fromVariant, while VatRate below is read as a plain double.
    header.sumTotal = Money::fromVariant(field(row, u"SumTotal"_s));
    header.discountRate = Money::fromVariant(field(row, u"DiscountRate"_s));
    header.discount = Money::fromVariant(field(row, u"Discount"_s));
    header.vatRate = field(row, u"VatRate"_s).toDouble();
    header.vatStatus = field(row, u"VatStatus"_s).toInt();
    header.vatTotal = Money::fromVariant(field(row, u"VatTotal"_s));
    header.vatable = Money::fromVariant(field(row, u"Vatable"_s));
    header.netAmount = Money::fromVariant(field(row, u"NetAmount"_s));
    header.payAmount = Money::fromVariant(field(row, u"PayAmount"_s));
    header.payby = field(row, u"Payby"_s).toInt();
    header.status = field(row, u"Status"_s).toInt();
    header.bankCode = field(row, u"BankCode"_s).toInt();
    header.saleCategory = field(row, u"SaleCategory"_s).toInt();
    header.branch = field(row, u"Branch"_s).toInt();
    header.remarks = field(row, u"Remarks"_s).toString();
    header.spare1 = field(row, u"Spare1"_s).toString();
    header.spare2 = field(row, u"Spare2"_s).toString();
    header.spare3 = field(row, u"Spare3"_s).toString();
    return header;
}
