#pragma once

#include "core/money.h"

#include <QDateTime>
#include <QString>

#include <optional>

class Database;

// The number and VAT terms a new invoice was opened with.
struct NewInvoice
{
    qint64 number = 0;
    int vatStatus = 1;
    Money vatRate;
};

// Numbering and opening of full tax invoices: YY00001 upward in each Buddhist-era year,
// unique across every till.
namespace InvoiceNumbering {

// VAT terms of the first invoice of a shop.
constexpr int DefaultVatStatus = 1;
constexpr qint64 DefaultVatRate = 7;

// YY00001 for the Buddhist-era year of date: 6800001 in 2568.
qint64 firstOfYear(QDate date);

// Inserts the next free number of the year of `now` with the VAT status and rate of the
// year's last invoice (defaults for the first), issued by employeeId. The number is a unique
// key: when another till took it first, the next free one is taken. nullopt with *error.
std::optional<NewInvoice> openNew(Database &shopDb, qint64 employeeId, const QDateTime &now, QString *error);

} // namespace InvoiceNumbering
