/*
 * Product look-ups for item entry on the shop database, run through a StatementCache that keeps
 * the statements prepared. findForSale searches the main code and then the second code, and maps
 * the first row into a SaleProduct. customerPrice and priceLevelOf read the customer's pricing;
 * they log failures to FailureLog and fall back to no price or level 0 instead of returning an
 * error. setComponents lists a set's ProductPack rows. The methods share only the cache, so they
 * can be called in any order.
 */
#include "till/product_catalog.h"

#include "core/failure_log.h"
#include "data/database.h"

using namespace Qt::StringLiterals;

namespace {

// Product names are trimmed and then cut to this many characters.
constexpr int MaxNameLength = 250;

const QString &saleProductSelect()
{
    // The text ends with "WHERE ", so each caller appends a field and a condition. It is built
    // once and reused.
    static const QString sql =
        u"SELECT ProductCode, ProductName, Units, Model, CategoryId, VatStatus, StockQuantity, MinQuantity, "
        "UnitPrice, UnitPrice2, UnitPrice3, UnitPrice4, UnitPrice5, UnitPrice6, UnitPrice7, UnitPrice8 "
        "FROM Products WHERE "_s;
    return sql;
}

SaleProduct saleProductFrom(const QVariantList &row)
{
    SaleProduct product;
    product.code = row.at(0).toString();
    product.name = row.at(1).toString().trimmed().left(MaxNameLength);
    product.units = row.at(2).toString();
    product.model = row.at(3).toString();
    product.categoryId = row.at(4).toInt();
    product.vatStatus = row.at(5).toInt();
    product.stockQuantity = row.at(6).toDouble();
    product.minQuantity = row.at(7).toDouble();
    // Columns 8 onward are the price columns in order, UnitPrice through UnitPrice8; prices.size()
    // sets how many are read.
    for (size_t level = 0; level < product.prices.size(); ++level)
        product.prices[level] = Money::fromVariant(row.at(8 + int(level)));
    return product;
}

} // namespace

ProductCatalog::ProductCatalog(Database &shopDb)
    : m_statements(shopDb)
{
}

bool ProductCatalog::isWalkInCustomer(const QString &customerId)
{
    return customerId.isEmpty() || customerId == u"0" || customerId == u"000";
}

std::optional<SaleProduct> ProductCatalog::findForSale(const QString &code, QString *error)
{
    error->clear();
    // The second code is searched only when no product has the main code. When several rows match,
    // the first one is used.
    for (const QString &field : {u"ProductCode"_s, u"Code2"_s}) {
        const auto rows = m_statements.rows(saleProductSelect() + field + u" = ?"_s, {code});
        if (!rows) {
            *error = m_statements.database().lastError();
            return std::nullopt;
        }
        if (!rows->isEmpty())
            return saleProductFrom(rows->first());
    }
    // Reaching here means neither code matched; *error stays empty, which tells "not found" apart
    // from a failure.
    return std::nullopt;
}

std::optional<Money> ProductCatalog::customerPrice(const QString &customerId, const QString &productCode)
{
    // Walk-in codes skip the query entirely.
    if (isWalkInCustomer(customerId))
        return std::nullopt;
    const auto rows = m_statements.rows(u"SELECT UnitPrice FROM SalePromotion WHERE CustomerId = ? AND ProductCode = ?"_s,
                                        {customerId, productCode});
    if (!rows) {
        FailureLog::record(u"customer price look-up"_s, m_statements.database().lastError());
        return std::nullopt;
    }
    if (rows->isEmpty())
        return std::nullopt;
    // When several promotion rows exist for the pair, the last one returned wins.
    return Money::fromVariant(rows->last().at(0));
}

int ProductCatalog::priceLevelOf(const QString &customerId)
{
    const auto level = m_statements.scalar(u"SELECT UsePrice FROM Customers WHERE CustomerId = ?"_s, {customerId});
    if (!level) {
        FailureLog::record(u"customer price level look-up"_s, m_statements.database().lastError());
        // A failed look-up is logged and falls back to level 0.
        return 0;
    }
    return level->toInt();
}

std::optional<QList<SetComponent>> ProductCatalog::setComponents(const QString &setCode)
{
    const auto rows = m_statements.rows(u"SELECT ProductCode, ProductName, Units, QuanRate FROM ProductPack "
                                        "WHERE LinkCode = ? ORDER BY ProductCode"_s,
                                        {setCode});
    // The database's lastError() is left as it is for the caller to read.
    if (!rows)
        return std::nullopt;
    QList<SetComponent> components;
    for (const QVariantList &row : *rows)
        components.append({row.at(0).toString(), row.at(1).toString().trimmed(), row.at(2).toString(), row.at(3).toDouble()});
    return components;
}
