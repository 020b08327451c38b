/*
 * Derives the entry limits from the shop's options and applies them: quantities are checked and
 * rounded to three decimals, typed amounts are checked against the money limit, and a bill line is
 * checked with each set component's total and the line's amount. Each refusal names the limit in
 * force, formatted with thousands separators.
 */
#include "till/entry_bounds.h"

#include "core/number_format.h"
#include "core/system_config.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The largest bound a shop may set: beyond it stock kept in single precision loses whole units.
constexpr double LargestQuantityBound = 1'000'000;
constexpr Money LargestAmountBound = Money::fromScaled(1'000'000'000 * Money::Scale);

} // namespace

EntryBounds EntryBounds::fromConfig(const SystemConfig &config)
{
    EntryBounds bounds;
    // Each option is checked on its own, so a quantity of 0, NaN or 2,000,000 keeps
    // DefaultMaxQuantity while a usable MaxAmount still applies.
    if (std::isfinite(config.maxQuantity) && config.maxQuantity > 0 && config.maxQuantity <= LargestQuantityBound)
        bounds.maxQuantity = config.maxQuantity;
    const Money amount = Money::fromDouble(config.maxAmount);
    if (std::isfinite(config.maxAmount) && amount > Money() && amount <= LargestAmountBound)
        bounds.maxAmount = amount;
    return bounds;
}

EntryBounds::Quantity EntryBounds::checkQuantity(double quantity) const
{
    if (!std::isfinite(quantity) || std::abs(quantity) > maxQuantity)
        return {0, quantityRefusal()};
    // Negative quantities pass within the bound; 2.34567 becomes round(2345.67) / 1000 = 2.346.
    const double scale = std::pow(10.0, QuantityDecimals);
    return {std::round(quantity * scale) / scale, std::nullopt};
}

Refusal EntryBounds::quantityRefusal() const
{
    const QString limit = NumberFormat::withPattern(maxQuantity, u"##,##0.000"_s);
    return {u"จำนวนไม่ถูกต้อง"_s,
            u"จำนวนสินค้าต้องเป็นตัวเลข ไม่เกิน %1 หน่วย\nThe quantity must be a number of at most %1 units."_s.arg(
                limit)};
}

std::optional<Refusal> EntryBounds::amountRefusal(Money amount) const
{
    if (amount.abs() <= maxAmount)
        return std::nullopt;
    const QString limit = NumberFormat::withPattern(maxAmount, u"##,##0.00"_s);
    return Refusal{u"จำนวนเงินไม่ถูกต้อง"_s,
                   u"จำนวนเงินต้องไม่เกิน %1 บาท\nThe amount must be at most %1 baht."_s.arg(limit)};
}

std::optional<Refusal> EntryBounds::lineRefusal(double quantity, Money unitPrice,
                                                const QList<SetComponent> &components) const
{
    const auto beyond = [this](double units) { return !std::isfinite(units) || std::abs(units) > maxQuantity; };
    if (beyond(quantity))
        return quantityRefusal();
    for (const SetComponent &component : components) {
        // A set line checks each component's total: 50,000 sets of 3 give 150,000 units, beyond
        // the default 99,999.999.
        if (beyond(quantity * component.quantityPerSet))
            return quantityRefusal();
    }
    // Quantities are checked before the amount, so a line beyond both bounds shows the quantity
    // refusal.
    return amountRefusal(unitPrice.times(quantity, 2));
}
