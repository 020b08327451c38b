#pragma once

#include "sale/payment_way.h"

#include <QString>

// What the card dialog (frmCreditBox) or the transfer dialog (frmCashTF) hands back on OK, or
// the PromptPay payment the cashier confirmed.
struct BankPayment
{
    PaymentWay way = PaymentWay::Card;   // Card, Transfer or PromptPay
    QString number;       // card number, the account number of a transfer, the PromptPay id
    int bankCode = 0;
    QString bankName;     // the card's or the bank's name
    QString expiry;       // card only
};
