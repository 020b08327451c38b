#pragma once

#include "core/money.h"
#include "till/bank_payment.h"

#include <QString>
#include <QStringList>

// What the change window (frmChange2) shows after a payment.
struct ChangeNotice
{
    int sign = 0;               // ASign: 0 cash, 1 card or transfer
    QString caption;
    QStringList labels;         // lbl(0..2)
    QStringList amounts;        // LblAmt(0..2)
    QString bigTotal;           // lblTotal

    // Cash taken, or a sale on credit ("ขายเงินเชื่อ / CREDIT"); a negative change shows as 0.
    static ChangeNotice forCash(Money received, Money netAmount, Money change, bool onCredit);
    static ChangeNotice forBank(const BankPayment &payment, Money netAmount);

    // The payment notes printed with the bill.
    static QString cashNote(Money received, Money netAmount);
    static QString bankNote(const BankPayment &payment);
};
