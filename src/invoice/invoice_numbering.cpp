#include "invoice/invoice_numbering.h"

#include "core/thai_dates.h"
#include "data/database.h"

using namespace Qt::StringLiterals;

namespace {

// tills that clash keep taking the next number; this many clashes in a row is not a clash
constexpr int MaxClashes = 50;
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
    if (row->next())
        last = {row->value(0).toLongLong(), row->value(1).toInt(), Money::fromVariant(row->value(2))};
    return last;
}

// Inserts the invoice unless the number is taken; false when another till has it.
std::optional<bool> insert(Database &db, qint64 number, const LastInvoice &terms, qint64 employeeId,
                           const QDateTime &now)
{
    const QString day = ThaiDates::dateKey(now.date());
    const auto inserted = db.execCounted(
        u"INSERT INTO SalePOSINV (RefferenceId, VatRate, VatStatus, EmployeeId, CustomerId, IssueDate, SaleDate, "
        "DiscountRate, CurUnit, Status, AtTime, ABB_Bill) VALUES (?, ?, ?, ?, '0', ?, ?, 0, 0, 0, ?, 0) "
        "ON CONFLICT DO NOTHING"_s,
        {number, terms.vatRate.toSqlValue(), terms.vatStatus, employeeId, day, day,
         now.time().toString(u"HH:mm:ss"_s)});
    if (!inserted)
        return std::nullopt;
    return *inserted > 0;
}

} // namespace

namespace InvoiceNumbering {

qint64 firstOfYear(QDate date)
{
    return ThaiDates::billYearCode(date).toLongLong() * YearSpan + 1;
}

std::optional<NewInvoice> openNew(Database &shopDb, qint64 employeeId, const QDateTime &now, QString *error)
{
    const qint64 first = firstOfYear(now.date());
    for (int clash = 0; clash < MaxClashes; ++clash) {
        const auto last = lastOfYear(shopDb, first);
        if (!last) {
            *error = shopDb.lastError();
            return std::nullopt;
        }
        const qint64 number = last->number == 0 ? first : last->number + 1;
        if (number >= first - 1 + YearSpan) {
            *error = u"The invoice numbers of this year are used up."_s;
            return std::nullopt;
        }
        const auto inserted = insert(shopDb, number, *last, employeeId, now);
        if (!inserted) {
            *error = shopDb.lastError();
            return std::nullopt;
        }
        if (*inserted)
            return NewInvoice{number, last->vatStatus, last->vatRate};
    }
    *error = u"Other tills keep taking the next invoice number."_s;
    return std::nullopt;
}

} // namespace InvoiceNumbering
