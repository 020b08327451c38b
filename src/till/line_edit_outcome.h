#pragma once

#include "core/sales_checks.h"
#include "till/stock_shortage.h"

#include <QString>

#include <optional>

// The bill-grid columns a cashier may change.
enum class LineField { Quantity, UnitPrice, DiscountRate, DiscountAmount, Remark };

// What a change typed into the bill grid came to.
struct LineEditOutcome
{
    enum class Status {
        Changed,  // the line was changed; the bill totals need recomputing
        Refused,  // the old value stays; show message when there is one
        Failed,   // error says why; the line is unchanged
    };

    Status status = Status::Failed;
    std::optional<Refusal> message;         // an error box to show (an empty title takes the window's)
    std::optional<StockShortage> shortage;  // show the shortage notice; the change went on
    QString error;
};
