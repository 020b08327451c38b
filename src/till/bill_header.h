#pragma once

#include "core/money.h"
#include "sale/bill_totals.h"

#include <QString>

// The header of one bill: its SaleOrder record as the sales screen shows and writes it.
struct BillHeader
{
    // The walk-in cash customer of a new bill.
    static inline const QString WalkInCustomer = QStringLiteral("000");

    qint64 refferenceId = 0;
    QString customerId;
    qint64 employeeId = 0;
    qint64 saleman = 0;
    QString issueDate;        // date keys "yyyy/mm/dd", Buddhist year
    QString saleDate;
    QString dueDate;
    QString atTime;           // "HH:MM:SS"
    Money sumTotal;
    Money discountRate;       // bill discount in percent
    Money discount;           // bill discount amount
    double vatRate = 7;       // percent
    int vatStatus = 0;
    Money vatTotal;
    Money vatable;
    Money netAmount;
    Money payAmount;
    int payby = 0;            // 0 cash, 1 card, 2 credit account, 3 transfer
    int status = 0;           // 0 open or unpaid, 2 paid
    int bankCode = 0;
    int saleCategory = 0;
    int branch = 0;
    QString remarks;
    QString spare1;           // card or account number
    QString spare2;           // bank name
    QString spare3;           // card expiry

    // Takes over the totals; a bill whose lines sum to zero has nothing paid.
    void setTotals(const BillTotals &totals)
    {
        sumTotal = totals.sumTotal;
        discount = totals.discount;
        vatTotal = totals.vatTotal;
        vatable = totals.vatable;
        netAmount = totals.netAmount;
        if (totals.sumTotal.isZero())
            payAmount = {};
    }
};
