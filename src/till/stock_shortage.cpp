/*
 * Decides when a sale would run a product short and builds the notice for it, either from a
 * product already loaded or from a fresh read of its stock row.
 */
#include "till/stock_shortage.h"

#include "core/failure_log.h"
#include "data/database.h"
#include "till/sale_product.h"

using namespace Qt::StringLiterals;

QString StockShortage::heading() const
{
    return outOfStock() ? u"คำเตือนสินค้า"_s : u"สินค้าใกล้หมด (ถึงจุดสั่งซื้อ)"_s;
}

QString StockShortage::caption() const
{
    return productCode + u" : "_s + productName;
}

bool StockShortage::isShort(double stock, double minimum, double quantity)
{
    // A zero or negative quantity never warns.
    if (quantity <= 0)
        return false;
    // Example with stock 10 and reorder point 3: selling 8 leaves 2 and warns; selling 5 leaves 5
    // and does not.
    return stock <= 0 || quantity > stock || stock <= minimum || stock - quantity <= minimum;
}

std::optional<StockShortage> StockShortage::check(bool alarmOn, const SaleProduct &product, double quantity)
{
    if (!alarmOn || !isShort(product.stockQuantity, product.minQuantity, quantity))
        return std::nullopt;
    return StockShortage{product.code, product.name, product.units, product.stockQuantity, product.minQuantity,
                         quantity};
}

std::optional<StockShortage> StockShortage::checkProduct(Database &shopDb, bool alarmOn, const QString &productCode,
                                                         double quantity)
{
    if (!alarmOn || quantity <= 0)
        return std::nullopt;
    auto row = shopDb.query(u"SELECT ProductName, Units, StockQuantity, MinQuantity FROM Products "
                            "WHERE ProductCode = ?"_s,
                            {productCode});
    // A failed query is logged and gives no notice, so selling is not held up.
    if (!row) {
        FailureLog::record(u"stock alarm look-up"_s, shopDb.lastError());
        return std::nullopt;
    }
    // An unknown code has no row and gets no notice.
    if (!row->next())
        return std::nullopt;
    SaleProduct product;
    product.code = productCode;
    product.name = row->value(0).toString().trimmed();
    product.units = row->value(1).toString();
    product.stockQuantity = row->value(2).toDouble();
    product.minQuantity = row->value(3).toDouble();
    // alarmOn is known to be true here; check repeats the test with the freshly read stock.
    return check(alarmOn, product, quantity);
}
