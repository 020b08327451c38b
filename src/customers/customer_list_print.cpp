/*
 * Fills the work database's Customers table with the customers a print selection names, for the
 * printed customer list. queryOf turns the selection into bound SQL, and every shop row is read
 * into memory through workRowOf. The work table is then emptied and refilled inside one
 * transaction. A selection that can name nobody, or that finds nobody, returns the default result
 * and leaves the work table as it was; a failure returns the error with a row count of 0.
 */
#include "customers/customer_list_print.h"

#include "core/money.h"
#include "customers/place_names.h"
#include "customers/printed_address.h"
#include "data/database.h"
#include "data/in_transaction.h"

#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The order must match SelectedColumns, because workRowOf reads values by these indexes.
enum Column {
    CustomerId, CustomerName, Address, SubDistrict, DistrictName, ProvinceName, PostalCode, Phone, ContactName,
    AmtCredit, AmtDebit, AmtBalance, GroupId, Zone
};

const QString SelectedColumns =
    u"SELECT CustomerId, CustomerName, Address, SubDistrict, DistrictName, ProvinceName, PostalCode, Phone, "
    "ContactName, AmtCredit, AmtDebit, AmtBalance, GroupId, Zone FROM Customers WHERE "_s;

// There are sixteen placeholders, and workRowOf gives its values in this order: the printed
// address lines go to Address1 and Address2, Phone goes to Telephone, and the zone goes to both
// AccountCode and Zone.
const QString InsertRow =
    u"INSERT INTO Customers (CustomerId, CustomerName, Address, SubDistrict, DistrictName, ProvinceName, Address1, "
    "Address2, Telephone, ContactName, AmtCredit, AmtDebit, AmtBalance, GroupId, AccountCode, Zone) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s;

struct Query
{
    QString sql;
    QVariantList values;
};

// The selection as a bound query; nullopt when it can select nobody.
std::optional<Query> queryOf(const CustomerListPrint::Selection &selection)
{
    using CustomerListPrint::Scope;
    const QString byId = u" ORDER BY CustomerId"_s;
    switch (selection.scope) {
    case Scope::IdRange:
        // With byName set, customers in the id range are sorted by name, with the id breaking
        // ties.
        return Query{SelectedColumns + u"CustomerId BETWEEN ? AND ?"_s
                         + (selection.byName ? u" ORDER BY CustomerName, CustomerId"_s : byId),
                     {selection.first, selection.last}};
    case Scope::Province:
        // Matches the first two characters of DistrictCode against the province part of the
        // selected code.
        return Query{SelectedColumns + u"SUBSTR(DistrictCode, 1, 2) = ?"_s + byId,
                     {PlaceNames::provincePart(selection.provinceCode)}};
    case Scope::Group:
        // A group or zone number below 1 selects nobody.
        if (selection.number < 1)
            return std::nullopt;
        // GroupId is bound as text, while Zone below is bound as a number.
        return Query{SelectedColumns + u"GroupId = ?"_s + byId, {QString::number(selection.number)}};
    case Scope::Zone:
        if (selection.number < 1)
            return std::nullopt;
        return Query{SelectedColumns + u"Zone = ?"_s + byId, {selection.number}};
    }
    return std::nullopt;
}

// One selected customer as the printed list's work row.
QVariantList workRowOf(const QSqlQuery &customer)
{
    const QString provinceName = customer.value(ProvinceName).toString();
    const PrintedAddress address = PrintedAddress::of(
        customer.value(Address).toString(), customer.value(SubDistrict).toString(),
        customer.value(DistrictName).toString(), provinceName, customer.value(PostalCode).toString());
    // toLongLong turns a NULL or non-numeric zone into 0.
    const QVariant zone = customer.value(Zone).toLongLong();
    return {customer.value(CustomerId).toString(), customer.value(CustomerName).toString(),
            customer.value(Address).toString(), customer.value(SubDistrict).toString(),
            customer.value(DistrictName).toString(), address.province, address.line1, address.line2,
            customer.value(Phone).toString(), customer.value(ContactName).toString(),
            Money::fromVariant(customer.value(AmtCredit)).toSqlValue(),
            Money::fromVariant(customer.value(AmtDebit)).toSqlValue(),
            Money::fromVariant(customer.value(AmtBalance)).toSqlValue(), customer.value(GroupId).toString(), zone,
            zone};
}

CustomerListPrint::ListFilled failed(const QString &error)
{
    return {error, 0};
}

} // namespace

namespace CustomerListPrint {

ListFilled fill(Database &shopDb, Database &workDb, const Selection &selection)
{
    const auto query = queryOf(selection);
    if (!query)
        return {};
    auto customers = shopDb.query(query->sql, query->values);
    if (!customers)
        return failed(shopDb.lastError());
    QList<QVariantList> rows;
    // All rows are read before the work database is written, so the shop query is finished before
    // the refill starts.
    while (customers->next())
        rows << workRowOf(*customers);
    // next() returning false can mean an error as well as the end of the rows, so the query's
    // error is checked here.
    if (customers->lastError().isValid())
        return failed(customers->lastError().text());
    if (rows.isEmpty())
        return {};

    QString error;
    // Deleting and inserting run as one unit, so a failed insert does not leave the work table
    // half filled.
    const bool written = inTransaction(workDb, &error, [&] {
        if (!workDb.exec(u"DELETE FROM Customers"_s))
            return false;
        auto insert = workDb.prepare(InsertRow);
        if (!insert)
            return false;
        for (const QVariantList &row : rows) {
            if (!workDb.execPrepared(*insert, row))
                return false;
        }
        return true;
    });
    if (!written)
        return failed(error);
    return {QString(), int(rows.size())};
}

// Only the SQL text is returned, for a listing of every customer by id; this function does no
// query of its own.
QString rangeEndListSql()
{
    return u"SELECT CustomerId, CustomerName, ContactName, ContactTitle, Address, SubDistrict, DistrictCode, "
           "PostalCode, Phone, Fax FROM Customers ORDER BY CustomerId"_s;
}

} // namespace CustomerListPrint
