#pragma once

#include <QString>

#include <optional>

class Database;
struct SaleProduct;

// A product that runs short by a sale: what the shortage notice shows. Selling goes
// on whatever it says.
struct StockShortage
{
    QString productCode;
    QString productName;
    QString units;
    double stock = 0;     // on hand
    double minimum = 0;   // reorder point
    double quantity = 0;  // about to be sold

    bool outOfStock() const { return stock <= 0; }
    // "คำเตือนสินค้า" when nothing is on hand, else "สินค้าใกล้หมด (ถึงจุดสั่งซื้อ)".
    QString heading() const;
    // code + " : " + name
    QString caption() const;

    // Selling a positive quantity runs short when nothing is on hand, when it is more than
    // is on hand, or when the stock before or after the sale is at or below the reorder point.
    static bool isShort(double stock, double minimum, double quantity);
    // The notice for selling quantity of the product; nullopt when the alarm is off or it does not run short.
    static std::optional<StockShortage> check(bool alarmOn, const SaleProduct &product, double quantity);
    // The same after reading the product's stock (for a changed quantity); nullopt also
    // for an unknown product or a failed read (logged).
    static std::optional<StockShortage> checkProduct(Database &shopDb, bool alarmOn, const QString &productCode,
                                                     double quantity);
};
