#pragma once

#include "core/money.h"
#include "core/sales_checks.h"
#include "till/set_component.h"

#include <QList>
#include <QString>

#include <optional>

struct SystemConfig;

// The largest quantity and amount a cashier may type or scan. Beyond them an entry is a
// slip of the finger or a barcode in the wrong box, and would carry stock and totals past
// what the shop database and the money type hold; such entries are refused with a message
// naming the limit. Quantities keep three decimals.
struct EntryBounds
{
    static constexpr double DefaultMaxQuantity = 99'999.999;
    static constexpr Money DefaultMaxAmount = Money::fromScaled(99'999'999'900); // 9,999,999.99 baht
    static constexpr int QuantityDecimals = 3;

    double maxQuantity = DefaultMaxQuantity;
    Money maxAmount = DefaultMaxAmount;

    // The shop's options "MaxQuantity" and "MaxAmount"; a missing or unusable one keeps its default.
    static EntryBounds fromConfig(const SystemConfig &config);

    // A quantity the cashier gave: finite and at most maxQuantity either way, rounded to
    // three decimals; otherwise the refusal to show.
    struct Quantity
    {
        double value = 0;
        std::optional<Refusal> refusal;
    };
    Quantity checkQuantity(double quantity) const;
    // A typed amount (price, discount, cash received) at most maxAmount either way; else the refusal.
    std::optional<Refusal> amountRefusal(Money amount) const;
    Refusal quantityRefusal() const;
    // A line of `quantity` at `unitPrice` and the lines its set expands to: every quantity
    // and the line's amount within the bounds; else the refusal.
    std::optional<Refusal> lineRefusal(double quantity, Money unitPrice, const QList<SetComponent> &components) const;
};
