/*
 * Builds the SELECT statements and bound values for the product search window's lists, and reads
 * its category list. The full list and the name search share one column set, while the category
 * lists use another with more price columns. Each result must therefore be shown in the columns of
 * its own list.
 */
#include "search/product_search_queries.h"

#include "data/database.h"
#include "data/like_pattern.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

constexpr int MaxNameWords = 4;
const QString FullListFields = u"ProductCode, ProductName, UnitPrice, UnitPrice2, UnitPrice3, StockQuantity, "
                               "Units, VatStatus, Model, CategoryId"_s;
const QString CategoryListFields = u"ProductCode, ProductName, UnitPrice, UnitPrice2, UnitPrice3, UnitPrice4, "
                                   "StockQuantity, Units, Model, UnitPrice5, UnitPrice6, UnitPrice7, UnitPrice8"_s;

// Splits on spaces, dropping empty parts, and folds any surplus into the fourth word with single
// spaces: "a b c d e" gives a, b, c and "d e".
QStringList nameWords(const QString &text)
{
    QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    while (words.size() > MaxNameWords) {
        const QString last = words.takeLast();
        words.last() += u' ' + last;
    }
    return words;
}

} // namespace

namespace ProductSearchQueries {

Query fullList()
{
    return {u"SELECT "_s + FullListFields + u" FROM Products ORDER BY ProductCode"_s, {}};
}

Query byCategory(int categoryId)
{
    // AllCategories drops the WHERE clause and binds nothing; any other id is bound as a value
    // rather than spliced into the SQL.
    if (categoryId == AllCategories)
        return {u"SELECT "_s + CategoryListFields + u" FROM Products ORDER BY ProductCode"_s, {}};
    return {u"SELECT "_s + CategoryListFields + u" FROM Products WHERE CategoryId = ? ORDER BY ProductCode"_s,
            {categoryId}};
}

std::optional<Query> byNameWords(const QString &text)
{
    const QStringList words = nameWords(text);
    if (words.isEmpty())
        return std::nullopt;
    // LikePattern gives the condition on ProductName along with the values it binds, and both go
    // into the query unchanged.
    const LikePattern::AllWords all = LikePattern::containingAll(u"ProductName"_s, words);
    return Query{u"SELECT "_s + FullListFields + u" FROM Products WHERE "_s + all.sql
                     + u" ORDER BY ProductName, ProductCode"_s,
                 all.values};
}

std::optional<QList<Category>> categories(Database &shop)
{
    auto rows = shop.query(u"SELECT CategoryId, CategoryName FROM ProductCategory ORDER BY CategoryId"_s);
    // A failed query gives nullopt, while an empty category table gives an empty list.
    if (!rows)
        return std::nullopt;
    QList<Category> categories;
    while (rows->next())
        categories.append({rows->value(0).toInt(), rows->value(1).toString()});
    return categories;
}

} // namespace ProductSearchQueries
