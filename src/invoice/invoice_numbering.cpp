/*
 * Numbers tax invoices inside one Buddhist-era year block of YearSpan numbers, starting at year
 * code × 100000 + 1. draft reads the year's highest invoice to propose the next number and to copy
 * its VAT terms. store repeats a cycle: read the last number, insert at the next one, and, if the
 * insert is refused, check whether that number now exists. It retries only when another till took
 * the number, up to MaxClashes attempts.
 */
#include "invoice/invoice_numbering.h"

#include "core/thai_dates.h"
#include "data/database.h"
#include "invoice/invoice_store.h"

using namespace Qt::StringLiterals;

namespace {

// tills that clash keep taking the next number; this many clashes in a row is not a clash
constexpr int MaxClashes = 50;
// Year code 68 gives first = 6800001 and the block 6800001 up to, but not including, 6900000.
constexpr qint64 YearSpan = 100000;

struct LastInvoice
{
    qint64 number = 0;
    int vatStatus = InvoiceNumbering::DefaultVatStatus;
    Money vatRate = Money::fromBaht(InvoiceNumbering::DefaultVatRate);
};

// The year's last invoice; an empty number when the year has none.
std::optional<LastInvoice> lastOfYear(Database &db, qint64 first)
{
    auto row = db.query(u"SELECT RefferenceId, VatStatus, VatRate FROM SalePOSINV "
                        "WHERE RefferenceId >= ? AND RefferenceId < ? ORDER BY RefferenceId DESC LIMIT 1"_s,
                        {first, first - 1 + YearSpan});
    if (!row)
        return std::nullopt;
    LastInvoice last;
    // With no row, number stays 0 and the VAT terms keep the defaults.
    if (row->next())
        last = {row->value(0).toLongLong(), row->value(1).toInt(), Money::fromVariant(row->value(2))};
    return last;
}

// The number after the year's last; nullopt with *error when there is none left.
std::optional<qint64> nextNumber(qint64 first, const LastInvoice &last, QString *error)
{
    // Number 0 starts the year at first. 6899999 is the last usable number: its successor 6900000
    // fails the test below.
    const qint64 number = last.number == 0 ? first : last.number + 1;
    if (number < first - 1 + YearSpan)
        return number;
    *error = u"The invoice numbers of this year are used up."_s;
    return std::nullopt;
}

} // namespace

namespace InvoiceNumbering {

qint64 firstOfYear(QDate date)
{
    return ThaiDates::billYearCode(date).toLongLong() * YearSpan + 1;
}

std::optional<NewInvoice> draft(Database &shopDb, qint64 employeeId, const QDateTime &now, QString *error)
{
    const qint64 first = firstOfYear(now.date());
    const auto last = lastOfYear(shopDb, first);
    if (!last) {
        *error = shopDb.lastError();
        return std::nullopt;
    }
    const auto expected = nextNumber(first, *last, error);
    if (!expected)
        return std::nullopt;
    NewInvoice opened;
    InvoiceHeader &h = opened.header;
    h.issueDate = h.saleDate = ThaiDates::dateKey(now.date());
    h.atTime = now.time().toString(u"HH:mm:ss"_s);
    h.employeeId = employeeId;
    h.vatStatus = last->vatStatus;
    h.vatRate = last->vatRate;
    opened.expectedNumber = *expected;
    return opened;
}

std::optional<bool> store(Database &shopDb, InvoiceHeader &header, QString *error)
{
    // An issue date that cannot be parsed numbers the invoice in today's year.
    const qint64 first = firstOfYear(ThaiDates::fromDateKey(header.issueDate).value_or(QDate::currentDate()));
    InvoiceStore invoices(shopDb);
    for (int clash = 0; clash < MaxClashes; ++clash) {
        const auto last = lastOfYear(shopDb, first);
        if (!last) {
            *error = shopDb.lastError();
            return std::nullopt;
        }
        const auto number = nextNumber(first, *last, error);
        if (!number)
            return std::nullopt;
        InvoiceHeader numbered = header;
        numbered.number = *number;
        // nullopt is a database error, true means stored, and false means the row was refused.
        const auto inserted = invoices.insert(numbered);
        if (!inserted) {
            *error = invoices.lastError();
            return std::nullopt;
        }
        if (*inserted) {
            header = numbered;
            return true;
        }
        // nullopt with an empty error means the number does not exist, so the refusal came from
        // another key.
        const auto taken = invoices.load(*number);
        if (!taken && !invoices.lastError().isEmpty()) {
            *error = invoices.lastError();
            return std::nullopt;
        }
        if (!taken)
            return false; // the number was free: another unique key refused the row
    }
    *error = u"Other tills keep taking the next invoice number."_s;
    return std::nullopt;
}

} // namespace InvoiceNumbering
