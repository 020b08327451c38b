#pragma once

#include "invoice/invoice_header.h"

#include <QDateTime>
#include <QString>

#include <optional>

class Database;

// A new invoice before it is stored, and the number it expects to take.
struct NewInvoice
{
    InvoiceHeader header;       // number 0 until stored
    qint64 expectedNumber = 0;  // the next free number when it was opened; another till may take it first
};

// Numbering of full tax invoices: YY00001 upward in each Buddhist-era year, unique across
// every till and without gaps: an invoice takes its number only when it is stored with content.
namespace InvoiceNumbering {

// VAT terms of the first invoice of a shop.
constexpr int DefaultVatStatus = 1;
constexpr qint64 DefaultVatRate = 7;

// YY00001 for the Buddhist-era year of date: 6800001 in 2568.
qint64 firstOfYear(QDate date);

// A new invoice issued by employeeId at `now` with the VAT status and rate of the year's last
// invoice (defaults for the first); nothing is stored. nullopt with *error.
std::optional<NewInvoice> draft(Database &shopDb, qint64 employeeId, const QDateTime &now, QString *error);

// Stores the new invoice with its content under the next free number of its issue year, in one
// statement, and sets header.number. When another till took the number first, the next free
// one is taken. false when another unique key (its covered bill) refuses the row: nothing is
// stored. nullopt with *error.
std::optional<bool> store(Database &shopDb, InvoiceHeader &header, QString *error);

} // namespace InvoiceNumbering
