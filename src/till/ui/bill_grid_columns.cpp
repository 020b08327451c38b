/*
 * Describes the bill grid's columns: captions and design widths come from fixed tables indexed by
 * the Column enum, and number patterns follow the shop's quantity and price decimal settings.
 * Decimal settings out of range fall back to the two-decimal money pattern. An unknown column gets
 * an empty caption or a width of 1000. quantityText widens the decimals until the quantity shows
 * without loss, up to three.
 */
#include "till/ui/bill_grid_columns.h"

#include "core/number_format.h"

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace BillGridColumns {

namespace {

const QString MoneyPattern = u"##,##0.00"_s;

QString quantityPattern(int decimals)
{
    // Quantities allow 0 to 3 decimals; for example, 2 gives ##,##0.00.
    if (decimals < 0 || decimals > 3)
        return MoneyPattern;
    return decimals == 0 ? u"##,##0"_s : u"##,##0."_s + QString(decimals, u'0');
}

// True when the quantity shows without loss at that many decimals.
bool showsWhole(double quantity, int decimals)
{
    // At 1 decimal, 1.25 scales to 12.5, which is 0.5 from the nearest whole, so it does not show
    // whole; at 2 decimals it scales to 125 and does. The 1e-6 tolerance absorbs binary rounding.
    const double scaled = quantity * std::pow(10.0, decimals);
    return std::abs(scaled - std::round(scaled)) < 1e-6;
}

QString unitPricePattern(int decimals)
{
    // Unit prices allow 0 to 6 decimals; for example, 3 gives ##,##0.000.
    if (decimals < 0 || decimals > 6)
        return MoneyPattern;
    return decimals == 0 ? u"##,##0"_s : u"##,##0."_s + QString(decimals, u'0');
}

QString amountPattern(int decimals)
{
    // Amounts know 0, 1, 2 and 4 decimals; every other value, negatives included, shows three.
    switch (decimals) {
    case 0:
        return u"##,##0"_s;
    case 1:
        return u"##,##0.0"_s;
    case 2:
        return MoneyPattern;
    case 4:
        return u"##,##0.0000"_s;
    default:
        return u"##,##0.000"_s;
    }
}

} // namespace

QString caption(int column)
{
    // Both tables must follow the order of the Column enum, because the column number indexes
    // them.
    static const std::array<QString, Count> captions = {
        u"ที่"_s, u"รหัสสินค้า"_s, u"2.จำนวน"_s, u"3.ชื่อสินค้า"_s, u"หน่วยนับ"_s, u"5.หน่วยละ"_s, u"6.ลด %"_s,
        u"7.รวมลด"_s, u"8.จำนวนเงิน"_s, u"ภาษี "_s, u"V"_s, u"หมายเหตุ"_s, u"Status"_s, u"เลขบิล"_s,
    };
    return column >= 0 && column < Count ? captions.at(size_t(column)) : QString();
}

int designWidth(int column)
{
    static const std::array<int, Count> widths = {600, 2000, 1100, 4500, 1100, 1300, 800,
                                                  1000, 1500, 1000, 400, 1800, 700, 1400};
    return column >= 0 && column < Count ? widths.at(size_t(column)) : 1000;
}

QString pattern(int column, int qtyDecimals, int priceDecimals)
{
    switch (column) {
    case Quantity:
        return quantityPattern(qtyDecimals);
    case UnitPrice:
        return unitPricePattern(priceDecimals);
    case TotalAmount:
        return amountPattern(priceDecimals);
    case DiscSum:
    case VatAmount:
        return MoneyPattern;
    default:
        return {};
    }
}

QString quantityText(double quantity, int qtyDecimals)
{
    constexpr int WeighedDecimals = 3;
    // With a setting of 0, the quantity 1.25 fails at 0 and 1 decimals and stops at 2, showing
    // 1.25. The quantity 1.2345 stops at 3 and is rounded. A setting outside 0 to 3 starts at 2.
    int decimals = qtyDecimals >= 0 && qtyDecimals <= WeighedDecimals ? qtyDecimals : 2;
    while (decimals < WeighedDecimals && !showsWhole(quantity, decimals))
        ++decimals;
    return NumberFormat::withPattern(quantity, quantityPattern(decimals));
}

QString widthKey(int column)
{
    // Column 3 gives F4Col3.
    return u"F4Col%1"_s.arg(column);
}

} // namespace BillGridColumns
