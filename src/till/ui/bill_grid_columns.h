#pragma once

#include <QString>

// The columns of the sales screen's bill grid, in their order on screen.
namespace BillGridColumns {

enum Column {
    SerialNo, ProductCode, Quantity, ProductName, Units, UnitPrice, Discount, DiscSum,
    TotalAmount, VatAmount, VatCat, Model, ProStatus, RefferenceId, Count
};

QString caption(int column);
// Width in twips the column has before the cashier resizes it.
int designWidth(int column);
// Number pattern of a money or quantity column by the shop's decimal settings; empty for text columns.
QString pattern(int column, int qtyDecimals, int priceDecimals);
// A line's quantity by the shop's quantity decimals; a weighed quantity keeps the decimals
// it has, up to three (1.25 kg never shows as 1).
QString quantityText(double quantity, int qtyDecimals);
// The settings key keeping the column's width.
QString widthKey(int column);

} // namespace BillGridColumns
