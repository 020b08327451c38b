#include "customers/register_view.h"

#include "data/like_pattern.h"

using namespace Qt::StringLiterals;

namespace RegisterView {

Query rows(CustomerRegisterState::RowSet rows, CustomerRegisterState::Order order, const QString &filter)
{
    const QString orderBy = order == CustomerRegisterState::Order::ById ? u" ORDER BY CustomerId"_s
                                                                          : u" ORDER BY CustomerName, CustomerId"_s;
    switch (rows) {
    case CustomerRegisterState::RowSet::Group:
        return {u"SELECT * FROM Customers WHERE GroupId = ?"_s + orderBy, {filter.trimmed()}};
    case CustomerRegisterState::RowSet::District:
        return {u"SELECT * FROM Customers WHERE DistrictCode = ?"_s + orderBy, {filter.trimmed()}};
    case CustomerRegisterState::RowSet::All:
        break;
    }
    return {u"SELECT * FROM Customers"_s + orderBy, {}};
}

std::optional<Query> findByName(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.size() < 2)
        return std::nullopt;
    return Query{u"SELECT CustomerId FROM Customers WHERE "_s + LikePattern::condition(u"CustomerName"_s)
                     + u" ORDER BY CustomerId"_s,
                 {LikePattern::containing(text)}};
}

std::optional<Query> findByPhone(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.size() < 3)
        return std::nullopt;
    return Query{u"SELECT CustomerId, CustomerName, DistrictName, ProvinceName, Phone FROM Customers WHERE "_s
                     + LikePattern::condition(u"Phone"_s) + u" ORDER BY CustomerName"_s,
                 {LikePattern::containing(text)}};
}

} // namespace RegisterView
