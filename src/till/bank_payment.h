#pragma once

#include "sale/payment_way.h"

#include <QString>

// What the card dialog (frmCreditBox) or the transfer dialog (frmCashTF) hands back on OK.
struct BankPayment
{
    PaymentWay way = PaymentWay::Card;   // Card or Transfer
    QString number;       // card number, or the account number of a transfer
    int bankCode = 0;
    QString bankName;     // the card's or the bank's name
    QString expiry;       // card only
};
