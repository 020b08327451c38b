#pragma once

// How a bill was settled: the values of SaleOrder.Payby.
enum class PaymentWay {
    Cash = 0,
    Card = 1,
    Credit = 2,    // on the customer's credit account
    Transfer = 3,
};
