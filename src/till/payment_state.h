#pragma once

#include "core/money.h"
#include "sale/payment_way.h"
#include "till/bill_header.h"

#include <QString>

// What the sales screen keeps about the payment of the bill on screen.
struct PaymentState
{
    Money received;           // cash received
    Money change;             // change given, never negative
    Money loadedNetAmount;    // LoadedNetAmount: the net amount when the bill was shown or last paid
    bool loadedOnCredit = false; // the bill was then a sale on credit
    QString paymentNote;      // PaymentNote, printed as the bill's remarks

    // The state of a bill just shown.
    static PaymentState forShownBill(const BillHeader &header)
    {
        PaymentState state;
        state.loadedNetAmount = header.netAmount;
        state.loadedOnCredit = header.payby == int(PaymentWay::Credit) && header.status == 0;
        return state;
    }

    // The part of the customer's credit this bill already holds.
    Money creditCharged() const { return loadedOnCredit ? loadedNetAmount : Money(); }
};
