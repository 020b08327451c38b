#pragma once

#include "core/system_config.h"
#include "invoice/invoice_customer.h"
#include "invoice/invoice_header.h"
#include "invoice/invoice_totals.h"

#include <QDate>
#include <QString>

class Database;

// The print options of the invoice window.
struct InvoicePrintOptions
{
    bool printDate = true;   // "พิมพ์วันที่"
    bool copy = false;       // "พิมพ์สำเนา"
    bool english = false;    // "อังกฤษ/English"
};

// Everything the printed invoice shows beside its lines.
struct InvoicePrintRequest
{
    InvoiceHeader invoice;
    InvoiceTotals totals;
    InvoiceCustomer customer;
    InvoicePrintOptions options;
    QDate issueDate;          // the issue-date picker
    QDate billDate;           // the covered bill's date
    QString issuerName;
    QString salesName;
    int companyNo = 0;
    SystemConfig config;      // document-number prefixes and the date style
};

// PrepareInvoicePrint: the one print row of the work database's TaxInvoice that the invoice
// templates read beside the work lines (TaxInvoiceDetails, the invoice's lines).
namespace InvoicePrintRow {

// "ต้นฉบับ / ORIGINAL", "สำเนา / COPY"; in English "(ORIGINAL)", "สำเนา (COPY)".
QString header(bool copy, bool english);
// "ส่วนลด " or "Discount ", followed by the percent and " %" when it is above 0.
QString discountText(Money discountRate, bool english);
// The amount in words: US dollars for currency 1 whatever the language, else Thai or English baht.
QString amountText(Money amount, int curUnit, bool english);
// "สำนักงานใหญ่" for branch 00000 (or 0), "สาขาที่ 00001" for a branch; empty when not given.
QString branchText(const QString &branch);

// Replaces the work TaxInvoice rows by the invoice's print row; one transaction. The seller's
// branch comes from the work database's Company row. False with *error when nothing was written.
bool write(Database &workDb, const InvoicePrintRequest &request, QString *error);

} // namespace InvoicePrintRow
