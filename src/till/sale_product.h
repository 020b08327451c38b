#pragma once

#include "core/money.h"

#include <QString>

#include <array>

// A product as item entry sells it: the fields a bill line takes and its stock.
struct SaleProduct
{
    QString code;
    QString name;         // trimmed, at most 250 characters
    QString units;
    QString model;
    int categoryId = 0;
    int vatStatus = 0;
    std::array<Money, 8> prices{}; // UnitPrice, UnitPrice2 .. UnitPrice8
    double stockQuantity = 0;
    double minQuantity = 0;

    // The price of a customer price level: level n (1..7) sells at UnitPrice(n+1),
    // any other level at UnitPrice.
    Money priceAtLevel(int level) const
    {
        return level >= 1 && level <= 7 ? prices[size_t(level)] : prices[0];
    }
};
