/*
 * Builds ListQuery values (SQL text plus bound values) for the customer and invoice pickers;
 * nothing is run here. The three customer picker queries share one column list, so their pickers
 * read the same column positions. Search text is always bound as a value through LikePattern,
 * never pasted into the SQL.
 */
#include "invoice/invoice_lists.h"

#include "data/like_pattern.h"

using namespace Qt::StringLiterals;

namespace {

const QString CustomerColumns = u"SELECT CustomerId, CustomerName, DistrictName, ProvinceName, Fax, Address, "
                                "SubDistrict, PostalCode, Phone, ContactName FROM Customers "_s;
// Rearranges the SaleDate key as characters 9–10, then 5–8, then 1–4. A key laid out as 2024/03/15
// becomes 15/03/2024.
const QString DateColumn = u"substr(i.SaleDate, 9, 2) || substr(i.SaleDate, 5, 4) || substr(i.SaleDate, 1, 4)"_s;

} // namespace

namespace InvoiceLists {

ListQuery customersByCode(const QString &codeStart)
{
    // The code search matches from the start of the code; the name search below matches anywhere
    // in the name.
    return {CustomerColumns + u"WHERE "_s + LikePattern::condition(u"CustomerId"_s) + u" ORDER BY CustomerId"_s,
            {LikePattern::startingWith(codeStart)}};
}

ListQuery customersByName(const QString &namePart)
{
    return {CustomerColumns + u"WHERE "_s + LikePattern::condition(u"CustomerName"_s) + u" ORDER BY CustomerName"_s,
            {LikePattern::containing(namePart)}};
}

ListQuery allCustomers()
{
    return {CustomerColumns + u"ORDER BY CustomerId"_s, {}};
}

ListQuery customersToFind()
{
    return {u"SELECT CustomerId, CustomerName, DistrictName, ProvinceName, ContactName FROM Customers "
            "ORDER BY CustomerName"_s,
            {}};
}

ListQuery invoicesOf(const QString &customerId)
{
    return {u"SELECT i.RefferenceId, "_s + DateColumn
                + u", i.NetAmount, i.PayAmount, i.Remarks FROM SalePOSINV i WHERE i.CustomerId = ? "
                  "AND i.RefferenceId <> 0 ORDER BY i.RefferenceId"_s,
            {customerId}};
}

ListQuery allInvoices()
{
    return {u"SELECT i.RefferenceId, "_s + DateColumn
                + u", c.CustomerName, i.NetAmount, i.PayAmount, i.Remarks FROM SalePOSINV i "
                  "LEFT JOIN Customers c ON c.CustomerId = i.CustomerId WHERE i.RefferenceId <> 0 "
                  "ORDER BY i.RefferenceId"_s,
            {}};
}

} // namespace InvoiceLists
