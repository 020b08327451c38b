#pragma once

#include "salestax/bill_tax_split.h"

#include <QDate>
#include <QString>

// One line of the output-tax report: a day's abbreviated tax invoices of one till, or one
// full tax invoice.
struct SalesTaxLine
{
    enum class Kind { TillDay, FullInvoice };

    Kind kind = Kind::TillDay;
    QDate date;
    QString documentText;   // "690200001–690200187", or the full invoice's number
    QString buyerName;
    QString buyerTaxId;
    QString buyerBranch;    // "สำนักงานใหญ่", "สาขาที่ 00001", or empty
    TaxSplit amounts;

    // A till day: its first and last bill numbers and how the bills between them count.
    qint64 firstBill = 0;
    qint64 lastBill = 0;
    int paidBills = 0;
    int replacedBills = 0;   // left to their full tax invoices
    int voidedBills = 0;     // no goods on them
    int unpaidBills = 0;     // open, held or on credit
    int missingNumbers = 0;  // numbers of the range no bill of the month holds

    // The counts that are not sales, in words: "ใบกำกับเต็มรูป 1 · ยกเลิก 1 · ค้างชำระ 1".
    QString notes() const;
};
