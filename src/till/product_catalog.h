#pragma once

#include "sale/statement_cache.h"
#include "till/sale_product.h"
#include "till/set_component.h"

#include <QList>
#include <QString>

#include <optional>

class Database;

// The product look-ups of item entry in the shop database, with their statements kept
// prepared. Codes and names are bound values, so any character a cashier types is safe.
class ProductCatalog
{
public:
    explicit ProductCatalog(Database &shopDb);

    // True for the codes of the walk-in customer: empty, "0" and "000".
    static bool isWalkInCustomer(const QString &customerId);

    // The product whose code, or else whose second code, is code. nullopt with *error empty
    // when there is none; nullopt with the engine's text in *error when the look-up failed.
    std::optional<SaleProduct> findForSale(const QString &code, QString *error);
    // The customer's own price of a product (the last SalePromotion row of the pair);
    // nullopt for a walk-in customer, when there is none, or when the look-up failed (logged).
    std::optional<Money> customerPrice(const QString &customerId, const QString &productCode);
    // The customer's price level (UsePrice); 0 when empty, unknown or the look-up failed (logged).
    int priceLevelOf(const QString &customerId);
    // The components of a set product, in code order; empty for other products.
    // nullopt with the shop database's lastError() on failure.
    std::optional<QList<SetComponent>> setComponents(const QString &setCode);

private:
    StatementCache m_statements;
};
