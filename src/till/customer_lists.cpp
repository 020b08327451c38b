/*
 * Builds parameterised customer queries on one shared column list and reads their rows into
 * CustomerRecord. Every query starts with listSelect, and recordFrom reads the columns by their
 * position in it, so the two must change together and in the same order. Typed parts go through
 * LikePattern::containingAll and are bound as values. rows runs any of these queries, and find
 * uses byCode to fetch a single customer.
 */
#include "till/customer_lists.h"

#include "data/database.h"
#include "data/like_pattern.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

const QString &listSelect()
{
    // The statement is built once, as a function-local static, and shared by every query.
    static const QString sql = u"SELECT CustomerId, CustomerName, AmtCredit, AmtDebit, AmtBalance, DiscountRate, "
                               "UsePrice, Fax, Address, SubDistrict, DistrictName, ProvinceName, PostalCode, Phone, "
                               "ContactName, ContactTitle, AccountCode, State2 FROM Customers"_s;
    return sql;
}

CustomerRecord recordFrom(const QSqlQuery &row)
{
    CustomerRecord customer;
    // Columns are read by index, so the Fax column fills paymentTerm and UsePrice fills
    // priceLevel.
    customer.customerId = row.value(0).toString();
    customer.customerName = row.value(1).toString();
    customer.credit.limit = Money::fromVariant(row.value(2));
    customer.credit.used = Money::fromVariant(row.value(3));
    customer.credit.remaining = Money::fromVariant(row.value(4));
    customer.discountRate = Money::fromVariant(row.value(5));
    customer.priceLevel = row.value(6).toInt();
    customer.paymentTerm = row.value(7).toString();
    customer.address = row.value(8).toString();
    customer.subDistrict = row.value(9).toString();
    customer.districtName = row.value(10).toString();
    customer.provinceName = row.value(11).toString();
    customer.postalCode = row.value(12).toString();
    customer.phone = row.value(13).toString();
    customer.contactName = row.value(14).toString();
    customer.contactTitle = row.value(15).toString();
    customer.accountCode = row.value(16).toString();
    customer.state2 = row.value(17).toString();
    return customer;
}

CustomerListQuery containing(const QString &column, const QStringList &parts, const QString &order)
{
    const LikePattern::AllWords all = LikePattern::containingAll(column, parts);
    // When containingAll gives no condition, the WHERE is left out and every customer is listed.
    const QString where = all.sql.isEmpty() ? QString() : u" WHERE "_s + all.sql;
    return {listSelect() + where + u" ORDER BY "_s + order, all.values};
}

} // namespace

namespace CustomerLists {

CustomerListQuery all()
{
    return {listSelect() + u" ORDER BY CustomerId"_s, {}};
}

CustomerListQuery byCode(const QString &customerId)
{
    return {listSelect() + u" WHERE CustomerId = ?"_s, {customerId}};
}

CustomerListQuery byCodePart(const QString &text)
{
    return containing(u"CustomerId"_s, {text}, u"CustomerId"_s);
}

CustomerListQuery byNameWords(const QStringList &words)
{
    return containing(u"CustomerName"_s, words, u"CustomerName, CustomerId"_s);
}

std::optional<CustomerListQuery> byNameEntry(const QString &text)
{
    constexpr int LongestIgnoredName = 2;
    const QString entry = text.trimmed();
    // For example, "ab" gives nullopt, while "som chai dee" searches for "som" and "chai dee"; the
    // second part is matched as one phrase.
    if (entry.size() <= LongestIgnoredName)
        return std::nullopt;
    const qsizetype blank = entry.indexOf(u' ');
    if (blank < 0)
        return byNameWords({entry});
    return byNameWords({entry.left(blank), entry.mid(blank + 1).trimmed()});
}

CustomerListQuery byPhone(const QString &phonePart)
{
    return containing(u"Phone"_s, {phonePart}, u"CustomerName, CustomerId"_s);
}

std::optional<QList<CustomerRecord>> rows(Database &shopDb, const CustomerListQuery &query)
{
    auto result = shopDb.query(query.sql, query.values);
    // On failure the caller reads the error from shopDb.lastError().
    if (!result)
        return std::nullopt;
    QList<CustomerRecord> list;
    while (result->next())
        list.append(recordFrom(*result));
    return list;
}

std::optional<CustomerRecord> find(Database &shopDb, const QString &customerId, QString *error)
{
    // The error is cleared first, so an empty error with nullopt means the customer was not found.
    error->clear();
    const auto found = rows(shopDb, byCode(customerId));
    if (!found) {
        *error = shopDb.lastError();
        return std::nullopt;
    }
    if (found->isEmpty())
        return std::nullopt;
    // If several rows share the code, the last one returned is used.
    return found->constLast();
}

} // namespace CustomerLists
