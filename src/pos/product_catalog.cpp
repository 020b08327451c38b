/*
 * Reads products and customer pricing from the shop database for the sales screen. findForSale
 * looks a code up first as the main product code and then as the second code, and builds a
 * SaleProduct with all its price levels. customerPrice and priceLevelOf give a customer's special
 * price and price level, and setComponents lists the parts of a set. Some look-ups pass failures
 * back as nullopt or through *error; the customer price look-ups record them in the failure log
 * and go on as if nothing was found.
 */
#include "product_catalog.h"

#include "database.h"
#include "failure_log.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

constexpr int MaxNameLength = 250;

const QString &saleProductSelect()
{
    static const QString sql =
        u"SELECT ProductCode, ProductName, Units, Model, CategoryId, VatStatus, StockQuantity, MinQuantity, "
        "UnitPrice, UnitPrice2, UnitPrice3, UnitPrice4, UnitPrice5, UnitPrice6, UnitPrice7, UnitPrice8 "
        "FROM Products WHERE "_s;
    return sql;
}

SaleProduct saleProductFrom(const QSqlQuery &row)
{
    SaleProduct product;
    product.code = row.value(0).toString();
    // Names are trimmed and cut to 250 characters.
    product.name = row.value(1).toString().trimmed().left(MaxNameLength);
    product.units = row.value(2).toString();
    product.model = row.value(3).toString();
    product.categoryId = row.value(4).toInt();
    product.vatStatus = row.value(5).toInt();
    product.stockQuantity = row.value(6).toDouble();
    product.minQuantity = row.value(7).toDouble();
    // The price columns start at index 8 in level order: level 0 reads UnitPrice, level 1 reads
    // UnitPrice2, and so on for as many levels as prices holds.
    for (size_t level = 0; level < product.prices.size(); ++level)
        product.prices[level] = Money::fromVariant(row.value(8 + int(level)));
    return product;
}

} // namespace

namespace ProductCatalog {

std::optional<SaleProduct> findForSale(Database &shopDb, const QString &code, QString *error)
{
    // Cleared first, so nullopt with an empty error means the code was not found.
    error->clear();
    // ProductCode is tried first, so a main code wins over the same text used as another product's
    // second code.
    for (const QString &field : {u"ProductCode"_s, u"Code2"_s}) {
        auto row = shopDb.query(saleProductSelect() + field + u" = ?"_s, {code});
        if (!row) {
            *error = shopDb.lastError();
            return std::nullopt;
        }
        if (row->next())
            return saleProductFrom(*row);
    }
    return std::nullopt;
}

bool isWalkInCustomer(const QString &customerId)
{
    // An empty id, "0" or "000" is a walk-in customer, who never gets a customer price.
    return customerId.isEmpty() || customerId == u"0" || customerId == u"000";
}

std::optional<Money> customerPrice(Database &shopDb, const QString &customerId, const QString &productCode)
{
    if (isWalkInCustomer(customerId))
        return std::nullopt;
    auto rows = shopDb.query(u"SELECT UnitPrice FROM SalePromotion WHERE CustomerId = ? AND ProductCode = ?"_s,
                             {customerId, productCode});
    if (!rows) {
        FailureLog::record(u"customer price look-up"_s, shopDb.lastError());
        return std::nullopt;
    }
    std::optional<Money> price;
    // When several rows match, the last row read is the price used.
    while (rows->next())
        price = Money::fromVariant(rows->value(0));
    return price;
}

int priceLevelOf(Database &shopDb, const QString &customerId)
{
    const auto level = shopDb.scalar(u"SELECT UsePrice FROM Customers WHERE CustomerId = ?"_s, {customerId});
    // A failed look-up counts as price level 0.
    if (!level) {
        FailureLog::record(u"customer price level look-up"_s, shopDb.lastError());
        return 0;
    }
    return level->toInt();
}

std::optional<QList<SetComponent>> setComponents(Database &shopDb, const QString &setCode)
{
    auto rows = shopDb.query(u"SELECT ProductCode, ProductName, Units, QuanRate FROM ProductPack "
                             "WHERE LinkCode = ? ORDER BY ProductCode"_s,
                             {setCode});
    // nullopt on failure carries no error text; a set without components gives an empty list.
    if (!rows)
        return std::nullopt;
    QList<SetComponent> components;
    while (rows->next()) {
        components.append({rows->value(0).toString(), rows->value(1).toString().trimmed(),
                           rows->value(2).toString(), rows->value(3).toDouble()});
    }
    return components;
}

} // namespace ProductCatalog
