/*
 * Builds the customer picker that opens the table-search window over a CustomerLists query, with
 * captions, widths and formats for the query's columns, and returns the chosen customer's id.
 */
#include "till/ui/customer_list_pick.h"

#include "session/search_setup.h"
#include "widgets/table_search.h"

using namespace Qt::StringLiterals;

namespace {

// The columns of CustomerLists' queries, by position; the rest stay hidden.
QList<SearchColumn> customerColumns()
{
    // The template for the query columns that are not shown.
    const SearchColumn hidden{{}, 0, Qt::AlignLeft | Qt::AlignVCenter, true, false};
    QList<SearchColumn> columns = {
        {u"รหัส"_s, 1590, Qt::AlignCenter},
        {u"ชื่อสมาชิก"_s, 3250},
        {u"Credit"_s, 1300, Qt::AlignRight | Qt::AlignVCenter, false, true, u"##,##0.00"_s},
        {u"Debit"_s, 1300, Qt::AlignRight | Qt::AlignVCenter, false, true, u"##,##0.00"_s},
        {u"Balance"_s, 1300, Qt::AlignRight | Qt::AlignVCenter, false, true, u"##,##0.00"_s},
        hidden,   // DiscountRate
        hidden,   // UsePrice
        {u"เงื่อนไข..."_s, 900},
        {u"ที่อยู่"_s, 1600},
    };
    // The queries have 18 columns; the nine listed here are padded with nine hidden ones, so every
    // column has an entry.
    constexpr int ColumnsOfQuery = 18;
    while (columns.size() < ColumnsOfQuery)
        columns << hidden;
    return columns;
}

} // namespace

namespace CustomerListPick {

CustomerPicker inTableSearch(QWidget *parent, const SearchSetup &search, Prompts &prompts, Database &shopDb,
                             const QString &windowCaption)
{
    // parent, search and windowCaption are captured by value, but prompts and shopDb by reference,
    // so those two must outlive the picker.
    return [parent, search, &prompts, &shopDb, windowCaption](const CustomerListQuery &query) {
        TableSearchRequest request;
        request.mode = CustomerSearch;
        request.caption = windowCaption + u"(รายชื่อลูกค้า, สมาชิก)"_s;
        request.columns = customerColumns();
        // Only the result's customerId is returned; pickFrom takes an empty id to mean nothing was
        // chosen.
        return TableSearch::pick(parent, search, prompts, shopDb, query.sql, query.values, request).customerId;
    };
}

} // namespace CustomerListPick
