#pragma once

#include "core/money.h"

#include <QString>

// One full tax invoice as kept in the shop database's SalePOSINV.
struct InvoiceHeader
{
    // VatStatus of an invoice exempt from VAT.
    static constexpr int VatExempt = 99;

    qint64 number = 0;        // RefferenceId: YY + five-digit running number of the Buddhist year
    qint64 abbBill = 0;       // ABB_Bill: the covered bill, 0 for none
    QString posDate;          // POSDate: the covered bill's SaleDate key
    QString abbDate;          // ABB_Date: the covered bill's date key, for display
    QString customerId;
    QString issueDate;        // IssueDate key: the day the row was made
    QString saleDate;         // SaleDate key: the issue date as the picker shows it
    QString atTime;           // "HH:MM:SS"
    qint64 employeeId = 0;    // the issuer
    qint64 saleman = 0;
    Money discountRate;
    Money discount;
    Money sumTotal;
    Money vatRate;
    int vatStatus = 1;        // 99 exempt; 0, 1, 2 VAT inside the amount
    Money vatAmount;
    Money netAmount;
    Money payAmount;
    int curUnit = 0;          // currency of the amount in words: 0 baht, 1 US dollars
    int status = 0;
    QString remarks;
    QString termOfPayment;

    bool isExempt() const { return vatStatus == VatExempt; }
};
