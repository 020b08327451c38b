/*
 * Fills the single TaxInvoice print row in the work database. write first reads the seller's
 * branch from Company. Then, in one transaction, it deletes every TaxInvoice row and inserts one
 * row whose values come from rowValues. The helper functions format the header, discount,
 * amount-in-words and branch texts that the row carries.
 */
#include "invoice/invoice_print_row.h"

#include "core/amount_words.h"
#include "core/doc_number.h"
#include "core/thai_dates.h"
#include "data/database.h"
#include "data/transaction.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int BranchDigits = 5;

QString percentText(Money rate)
{
    // QString::number drops trailing zeros: 7 gives "7", 7.5 gives "7.5".
    return QString::number(rate.toDouble());
}

// The seller's head office or branch, from the shop's branch number in the work Company row.
std::optional<QString> sellerBranch(Database &workDb)
{
    // Sorting by CompanyNo descending puts the highest CompanyNo's branch first.
    const auto branch = workDb.scalar(u"SELECT Branch FROM Company ORDER BY CompanyNo DESC"_s);
    if (!branch)
        return std::nullopt;
    // The branch is padded to five digits: 1 gives "00001", so "สาขาที่ 00001"; 0 gives "00000",
    // so head office.
    return InvoicePrintRow::branchText(u"%1"_s.arg(branch->toLongLong(), BranchDigits, 10, QChar(u'0')));
}

// AfterDiscount: the amount after discount for VAT status 0 and 1, the amount before VAT for 2.
QVariant afterDiscount(const InvoicePrintRequest &r)
{
    if (r.invoice.vatStatus == 0 || r.invoice.vatStatus == 1)
        return r.totals.afterDiscount.toSqlValue();
    if (r.invoice.vatStatus == 2)
        return r.totals.beforeVat.toSqlValue();
    // Any other status, such as 99 for exempt, leaves AfterDiscount null.
    return {};
}

QVariantList rowValues(const InvoicePrintRequest &r, const QString &seller)
{
    const InvoiceCustomer &c = r.customer;
    const bool line1Empty = c.addressLine1.trimmed().isEmpty();
    // The "-" placeholder counts as no tax id, so Spare3 stays empty and Spare2 gets no branch
    // text.
    const QString taxId = c.taxId == u"-"_s ? QString() : c.taxId;
    // Each value must sit at the position of its column in write's INSERT list.
    return {
        r.companyNo,
        r.invoice.number,
        formatDocNumber(r.invoice.number, r.issueDate, DocSeries::FullTaxInvoice, r.config),
        QString::number(r.invoice.number),
        c.id,
        c.name,
        r.options.printDate ? ThaiDates::formatDateByStyle(r.issueDate, r.config.dateStyle) : QString(),
        formatDocNumber(r.invoice.abbBill, r.billDate, DocSeries::PosBill, r.config),
        ThaiDates::formatDateByStyle(r.billDate, r.config.dateStyle),
        InvoicePrintRow::header(r.options.copy, r.options.english),
        r.invoice.remarks.trimmed(),
        r.invoice.termOfPayment,
        r.totals.sumTotal.toSqlValue(),
        r.totals.discount.toSqlValue(),
        r.invoice.discountRate.toSqlValue(),
        r.totals.discount.toDouble(),
        r.totals.beforeVat.toSqlValue(),
        0,
        r.totals.finalTotal.toSqlValue(),
        r.totals.vatAmount.toSqlValue(),
        QString::number(r.invoice.employeeId),
        r.issuerName,
        r.invoice.saleman,
        r.salesName,
        line1Empty ? c.addressLine2 : c.addressLine1,
        line1Empty ? c.phone : c.addressLine2,
        line1Empty ? QString() : c.phone,
        c.address,
        c.subDistrict,
        afterDiscount(r),
        percentText(r.invoice.vatRate) + u" %"_s,
        InvoicePrintRow::discountText(r.invoice.discountRate, r.options.english),
        InvoicePrintRow::amountText(r.totals.finalTotal, r.invoice.curUnit, r.options.english),
        r.invoice.atTime,
        c.contactName,
        c.taxId,
        c.branch == u"-"_s ? 0 : c.branch.toLongLong(),
        c.branch,
        c.branch,
        c.contactTitle,
        seller,
        taxId.isEmpty() ? QString() : InvoicePrintRow::branchText(c.branch),
        taxId,
    };
}

} // namespace

namespace InvoicePrintRow {

QString header(bool copy, bool english)
{
    // a copy says "สำเนา" in either language, as a tax invoice copy must
    if (english)
        return copy ? u"สำเนา (COPY)"_s : u"(ORIGINAL)"_s;
    return copy ? u"สำเนา / COPY"_s : u"ต้นฉบับ / ORIGINAL"_s;
}

QString discountText(Money discountRate, bool english)
{
    const QString word = english ? u"Discount "_s : u"ส่วนลด "_s;
    // A rate of 5 gives "ส่วนลด 5 %"; 0 or less gives the word alone.
    return discountRate > Money() ? word + percentText(discountRate) + u" %"_s : word;
}

QString amountText(Money amount, int curUnit, bool english)
{
    // Currency 1 gives dollars in words regardless of the language option.
    if (curUnit == 1)
        return AmountWords::dollar(amount);
    return english ? AmountWords::english(amount) : AmountWords::thai(amount);
}

QString branchText(const QString &branch)
{
    const QString digits = branch.trimmed();
    // " 3 " gives "สาขาที่ 00003" and "00000" gives head office. Text that does not parse as a
    // number also converts to 0 and gives head office.
    if (digits.isEmpty() || digits == u"-"_s)
        return {};
    if (digits.toLongLong() == 0)
        return u"สำนักงานใหญ่"_s;
    return u"สาขาที่ "_s + digits.rightJustified(BranchDigits, u'0');
}

bool write(Database &workDb, const InvoicePrintRequest &request, QString *error)
{
    const auto seller = sellerBranch(workDb);
    if (!seller) {
        *error = workDb.lastError();
        return false;
    }
    Transaction transaction(workDb);
    const bool written =
        transaction.isActive() && workDb.exec(u"DELETE FROM TaxInvoice"_s)
        && workDb.exec(
            u"INSERT INTO TaxInvoice (CompanyNo, RefferenceId, txtId, Refference2, CustomerId, CustomerName, "
            "IssueDate, PurchaseId, PurchaseDate, Header, Remarks, TermOfPayment, SumTotal, Discount, DiscountRate, SumDisc, "
            "VatableAmt, NoVatAmt, FinalTotal, VatNet, EmployeeId, ReffMan, SaleNo, Sales, Address1, Address2, "
            "Address3, Address, Tambon, AfterDiscount, VatText, DisCounttxt, AmountText, AtTime, Boss, TaxId, GroupId, "
            "Branch, CNId, Position, Spare1, Spare2, Spare3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            rowValues(request, *seller));
    if (!written) {
        *error = transaction.isActive() ? workDb.lastError() : transaction.error();
        return false;
    }
    // A commit failure is reported as an error even though both statements succeeded.
    if (!transaction.commit()) {
        *error = transaction.error();
        return false;
    }
    return true;
}

} // namespace InvoicePrintRow
