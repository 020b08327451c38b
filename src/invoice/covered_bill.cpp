/*
 * Links a full tax invoice to the sales bill it covers in SalePOSINV, and undoes that link. claim
 * asks coverer whether another invoice holds the bill, then copies the bill's SaleOrder header
 * into a copy of the invoice. It writes that copy with InvoiceNumbering::store for a new invoice
 * or with writeLink for an existing one. If the write fails, it asks coverer again to tell a
 * refusal from a database failure. release writes the same columns emptied.
 */
#include "invoice/covered_bill.h"

#include "core/doc_number.h"
#include "core/thai_dates.h"
#include "data/database.h"
#include "invoice/invoice_numbering.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

struct Coverer
{
    qint64 number = 0;
    QString issueDate;
};

// The invoice other than `except` that covers the bill; number 0 when none does.
std::optional<Coverer> coverer(Database &db, qint64 bill, qint64 except)
{
    // The invoice's own row is excluded, so relinking an invoice to the bill it already covers is
    // not refused. A new invoice passes 0 here.
    auto row = db.query(u"SELECT RefferenceId, IssueDate FROM SalePOSINV WHERE ABB_Bill = ? AND RefferenceId <> ?"_s,
                        {bill, except});
    // Returns nullopt on a query error, so callers can tell that apart from there being no
    // coverer.
    if (!row)
        return std::nullopt;
    Coverer found;
    if (row->next())
        found = {row->value(0).toLongLong(), row->value(1).toString()};
    return found;
}

ClaimOutcome failed(const QString &error)
{
    return {ClaimOutcome::Status::Failed, std::nullopt, error};
}

// The bill's header values into the invoice; false when there is no such bill.
std::optional<bool> copyBillHeader(Database &db, InvoiceHeader &invoice, qint64 bill)
{
    auto row = db.query(u"SELECT SaleDate, IssueDate, CustomerId, Saleman, DiscountRate, VatRate, SumTotal, Discount, "
                        "VatTotal, NetAmount, PayAmount FROM SaleOrder WHERE RefferenceId = ?"_s,
                        {bill});
    if (!row)
        return std::nullopt;
    if (!row->next())
        return false;
    invoice.abbBill = bill;
    invoice.posDate = row->value(0).toString();
    invoice.abbDate = row->value(1).toString();
    invoice.customerId = row->value(2).toString();
    invoice.saleman = row->value(3).toLongLong();
    invoice.discountRate = Money::fromVariant(row->value(4));
    invoice.vatRate = Money::fromVariant(row->value(5));
    invoice.sumTotal = Money::fromVariant(row->value(6));
    invoice.discount = Money::fromVariant(row->value(7));
    invoice.vatAmount = Money::fromVariant(row->value(8));
    invoice.netAmount = Money::fromVariant(row->value(9));
    invoice.payAmount = Money::fromVariant(row->value(10));
    return true;
}

bool writeLink(Database &db, const InvoiceHeader &h)
{
    return db.exec(u"UPDATE SalePOSINV SET ABB_Bill = ?, POSDate = ?, ABB_Date = ?, CustomerId = ?, Saleman = ?, "
                   "DiscountRate = ?, VatRate = ?, SumTotal = ?, Discount = ?, VatAmount = ?, NetAmount = ?, "
                   "PayAmount = ? WHERE RefferenceId = ?"_s,
                   {h.abbBill, h.posDate, h.abbDate, h.customerId, h.saleman, h.discountRate.toSqlValue(),
                    h.vatRate.toSqlValue(), h.sumTotal.toSqlValue(), h.discount.toSqlValue(),
                    h.vatAmount.toSqlValue(), h.netAmount.toSqlValue(), h.payAmount.toSqlValue(), h.number});
}

} // namespace

namespace CoveredBill {

ListQuery recentBills(QDate issueDate)
{
    // The second column rearranges SaleDate. For a stored 2024/03/15, the pieces are 15, /03/ and
    // 2024, giving 15/03/2024.
    return {u"SELECT RefferenceId, substr(SaleDate, 9, 2) || substr(SaleDate, 5, 4) || substr(SaleDate, 1, 4), "
            "CustomerId, SumTotal, Discount, NetAmount, PayAmount, AtTime, SaleDate FROM SaleOrder "
            "WHERE SaleDate > ? ORDER BY RefferenceId"_s,
            {ThaiDates::dateKey(issueDate.addDays(-OfferedDays))}};
}

Refusal refusal(qint64 bill, qint64 invoiceNumber, const QString &issueDateKey, const SystemConfig &config)
{
    // An unreadable key gives a null date, which is passed on to the number and date formatting.
    const QDate issued = ThaiDates::fromDateKey(issueDateKey).value_or(QDate());
    const QStringList lines = {
        u"ใบกำกับภาษีอย่างย่อฉบับนี้  ["_s + formatDocNumber(bill, issued, DocSeries::PosBill, config) + u"] "_s,
        u"ได้ออกใบกำกับภาษีเต็มรูปแบบแล้ว"_s,
        u"เลขที่   : "_s + formatDocNumber(invoiceNumber, issued, DocSeries::FullTaxInvoice, config),
        u"ลงวันที่ : "_s + ThaiDates::formatDateByStyle(issued, 1),
        QString(),
        u"...ไม่อนุญาตให้ออกซ้ำ..."_s,
        QString(),
    };
    // The refusal's first field is left empty. Its text is the seven lines joined by newlines, two
    // of them blank.
    return {QString(), lines.join(u'\n')};
}

ClaimOutcome claim(Database &shopDb, InvoiceHeader &invoice, qint64 bill, const SystemConfig &config)
{
    const auto before = coverer(shopDb, bill, invoice.number);
    if (!before)
        return failed(shopDb.lastError());
    if (before->number != 0)
        return {ClaimOutcome::Status::Refused, refusal(bill, before->number, before->issueDate, config), {}};
    // The work is done on a copy, so the caller's invoice stays untouched on every path that does
    // not end in Claimed.
    InvoiceHeader claimed = invoice;
    const auto copied = copyBillHeader(shopDb, claimed, bill);
    if (!copied)
        return failed(shopDb.lastError());
    if (!*copied)
        return failed(u"There is no bill %1."_s.arg(bill));
    QString error;
    if (invoice.number == 0) {
        // a new invoice is stored with its bill at once, or not at all
        const auto stored = InvoiceNumbering::store(shopDb, claimed, &error);
        // A nullopt from store is a failure with its own text. A false falls through to the second
        // coverer check below.
        if (!stored)
            return failed(error);
        if (*stored) {
            invoice = claimed;
            return {ClaimOutcome::Status::Claimed, std::nullopt, {}};
        }
    } else if (writeLink(shopDb, claimed)) {
        invoice = claimed;
        return {ClaimOutcome::Status::Claimed, std::nullopt, {}};
    } else {
        error = shopDb.lastError();
    }
    // the unique index refused it: another till linked the bill a moment ago
    const auto after = coverer(shopDb, bill, invoice.number);
    if (after && after->number != 0)
        return {ClaimOutcome::Status::Refused, refusal(bill, after->number, after->issueDate, config), {}};
    // The generic text covers a write that failed with no coverer and no error, for example when
    // store returns false and leaves error empty.
    return failed(error.isEmpty() ? u"The bill %1 could not be linked."_s.arg(bill) : error);
}

bool release(Database &shopDb, InvoiceHeader &invoice, QString *error)
{
    // error must not be null, because it is written on failure.
    InvoiceHeader released = invoice;
    released.abbBill = 0;
    released.posDate.clear();
    released.abbDate.clear();
    released.customerId.clear();
    released.saleman = 0;
    released.discountRate = released.vatRate = released.sumTotal = released.discount = Money();
    released.vatAmount = released.netAmount = released.payAmount = Money();
    // termOfPayment is not among the columns that writeLink sets, so clearing it changes only the
    // returned invoice.
    released.termOfPayment.clear();
    if (!writeLink(shopDb, released)) {
        *error = shopDb.lastError();
        return false;
    }
    // The caller's invoice changes only after the write has succeeded.
    invoice = released;
    return true;
}

} // namespace CoveredBill
