/*
 * Builds the product-picker queries and runs them on the shop database. Each builder returns a
 * ProductListQuery holding SQL and its bound values, and all of them share one column list. rows
 * runs any such query and maps each result row, by column position, into a ProductListRow.
 * Building and running are separate, so a query can be kept and run again later.
 */
#include "till/product_lists.h"

#include "data/database.h"
#include "data/like_pattern.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

const QString &listSelect()
{
    // rows reads these columns by index, so a change to this list must be matched there.
    static const QString sql = u"SELECT ProductCode, ProductName, UnitPrice, UnitPrice2, UnitPrice3, StockQuantity, "
                               "Units, VatStatus, Model, CategoryId FROM Products"_s;
    return sql;
}

} // namespace

namespace ProductLists {

ProductListQuery allProducts()
{
    return {listSelect() + u" ORDER BY ProductCode"_s, {}};
}

ProductListQuery byCodePrefix(const QString &prefix)
{
    // The prefix goes in as a bound LIKE value made by startingWith, not into the SQL text.
    return {listSelect() + u" WHERE "_s + LikePattern::condition(u"ProductCode"_s) + u" ORDER BY ProductCode"_s,
            {LikePattern::startingWith(prefix)}};
}

ProductListQuery byNameWords(const QStringList &words)
{
    const LikePattern::AllWords all = LikePattern::containingAll(u"ProductName"_s, words);
    // When containingAll yields no condition, the WHERE is left out and every product is listed by
    // name.
    const QString where = all.sql.isEmpty() ? QString() : u" WHERE "_s + all.sql;
    return {listSelect() + where + u" ORDER BY ProductName, ProductCode"_s, all.values};
}

std::optional<QList<ProductListRow>> rows(Database &shopDb, const ProductListQuery &query)
{
    auto result = shopDb.query(query.sql, query.values);
    // A failed query returns nullopt with no list.
    if (!result)
        return std::nullopt;
    QList<ProductListRow> list;
    while (result->next()) {
        list.append({result->value(0).toString(), result->value(1).toString(),
                     Money::fromVariant(result->value(2)), Money::fromVariant(result->value(3)),
                     Money::fromVariant(result->value(4)), result->value(5).toDouble(), result->value(6).toString(),
                     result->value(7).toInt(), result->value(8).toString(), result->value(9).toInt()});
    }
    return list;
}

} // namespace ProductLists
