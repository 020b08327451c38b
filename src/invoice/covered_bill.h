#pragma once

#include "core/sales_checks.h"
#include "core/system_config.h"
#include "invoice/invoice_header.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <optional>

class Database;

// A list statement for a pick window: its text and the values bound to it.
struct ListQuery
{
    QString sql;
    QVariantList values;
};

// The outcome of choosing the bill an invoice covers.
struct ClaimOutcome
{
    enum class Status { Claimed, Refused, Failed };
    Status status = Status::Failed;
    std::optional<Refusal> refusal;   // Refused: the bill carries another invoice
    QString error;                    // Failed: why
};

// The sales bill a full invoice covers: a bill carries at most one invoice, which the
// database enforces with a unique index on SalePOSINV.ABB_Bill for non-zero values.
namespace CoveredBill {

// How many days back the bills offered for an invoice reach.
constexpr int OfferedDays = 30;

// The bills dated later than 30 days before issueDate, by number: number, date
// dd/mm/yyyy, customer, total, discount, net amount, paid amount, time, sale date.
ListQuery recentBills(QDate issueDate);

// The refusal for a bill already covered by invoice `invoiceNumber` issued on issueDateKey.
Refusal refusal(qint64 bill, qint64 invoiceNumber, const QString &issueDateKey, const SystemConfig &config);

// Links the bill to the invoice and copies the bill's header values (customer, salesperson,
// discount, VAT rate, totals, sale date) into it, written at once so that another till
// choosing the same bill is refused. Refused when another invoice covers the bill. A new
// invoice (number 0) is stored with the bill in the same statement and takes its number then;
// refused, it stores nothing.
ClaimOutcome claim(Database &shopDb, InvoiceHeader &invoice, qint64 bill, const SystemConfig &config);

// Unlinks the invoice from its bill and empties the values copied from it.
bool release(Database &shopDb, InvoiceHeader &invoice, QString *error);

} // namespace CoveredBill
