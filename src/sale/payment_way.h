#pragma once

#include <QString>

// How a bill was settled: the values of SaleOrder.Payby.
enum class PaymentWay {
    Cash = 0,
    Card = 1,
    Credit = 2,    // on the customer's credit account
    Transfer = 3,
    PromptPay = 4, // a Thai QR code with the bill's amount, scanned by the customer's bank app
};

// Paid through a bank, with no cash in the drawer: card, transfer or PromptPay.
constexpr bool paidThroughBank(PaymentWay way)
{
    return way == PaymentWay::Card || way == PaymentWay::Transfer || way == PaymentWay::PromptPay;
}

// The kind as reports and their exports name it: "เงินสด", "บัตรเครดิต", "เงินเชื่อ", "เงินโอน",
// "PromptPay"; the number itself for a value that is none of these.
QString paymentWayText(int payby);
