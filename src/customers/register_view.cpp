/*
 * Builds the SQL and bound values for the register window's row sets and for its name and phone
 * look-ups. Only idsByName runs a query itself; the other functions return a Query for the caller
 * to run. Filters and typed texts are trimmed before they are bound, and both look-ups match with
 * LikePattern's condition and containing pattern.
 */
#include "customers/register_view.h"

#include "data/database.h"
#include "data/like_pattern.h"

using namespace Qt::StringLiterals;

namespace RegisterView {

Query rows(RowSet rows, Order order, const QString &filter)
{
    // When ordering by name, CustomerId breaks ties between equal names, so rows with the same
    // name keep a fixed order.
    const QString orderBy = order == Order::ById ? u" ORDER BY CustomerId"_s : u" ORDER BY CustomerName, CustomerId"_s;
    switch (rows) {
    case RowSet::Group:
        return {u"SELECT * FROM Customers WHERE GroupId = ?"_s + orderBy, {filter.trimmed()}};
    case RowSet::District:
        return {u"SELECT * FROM Customers WHERE DistrictCode = ?"_s + orderBy, {filter.trimmed()}};
    case RowSet::All:
        break;
    }
    // Reached by RowSet::All, and by any value the switch does not name; it reads every customer
    // with no bound value.
    return {u"SELECT * FROM Customers"_s + orderBy, {}};
}

std::optional<Query> findByName(const QString &typed)
{
    const QString text = typed.trimmed();
    // A trimmed text of 0 or 1 characters gives no query at all.
    if (text.size() < 2)
        return std::nullopt;
    return Query{u"SELECT CustomerId FROM Customers WHERE "_s + LikePattern::condition(u"CustomerName"_s)
                     + u" ORDER BY CustomerId"_s,
                 {LikePattern::containing(text)}};
}

std::optional<QStringList> idsByName(Database &shop, const QString &typed)
{
    const std::optional<Query> query = findByName(typed);
    // Text that is too short gives an empty list rather than nullopt, so nullopt only ever means
    // the read failed.
    if (!query)
        return QStringList();
    auto found = shop.query(query->sql, query->values);
    if (!found)
        return std::nullopt;
    QStringList ids;
    while (found->next())
        ids << found->value(0).toString();
    return ids;
}

std::optional<Query> findByPhone(const QString &typed)
{
    const QString text = typed.trimmed();
    // Phone searches need at least 3 trimmed characters, one more than name searches.
    if (text.size() < 3)
        return std::nullopt;
    return Query{u"SELECT CustomerId, CustomerName, DistrictName, ProvinceName, Phone FROM Customers WHERE "_s
                     + LikePattern::condition(u"Phone"_s) + u" ORDER BY CustomerName"_s,
                 {LikePattern::containing(text)}};
}

} // namespace RegisterView
