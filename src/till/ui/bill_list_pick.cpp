/*
 * Builds the BillListPicker that shows a bill query in the table search window, with fixed bill
 * columns, and returns the chosen bill's number.
 */
#include "till/ui/bill_list_pick.h"

#include "session/search_setup.h"
#include "widgets/table_search.h"

using namespace Qt::StringLiterals;

namespace {

QList<SearchColumn> billColumns()
{
    // The three money columns are right-aligned and use the two-decimal money pattern; the other
    // columns use the alignment given or SearchColumn's defaults.
    constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
    const QString money = u"##,##0.00"_s;
    return {
        {u"Bill No."_s, 1699, Qt::AlignCenter},
        {u"On Date"_s, 1450, Qt::AlignCenter},
        {u"Customer"_s, 3500},
        {u"Amount"_s, 1300, Right, false, true, money},
        {u"Paid"_s, 1300, Right, false, true, money},
        {u"Balance"_s, 1300, Right, false, true, money},
        {u"Time"_s, 1000, Qt::AlignCenter},
        {u"Officer"_s, 750, Qt::AlignCenter},
    };
}

} // namespace

namespace BillListPick {

BillListPicker inTableSearch(QWidget *parent, const SearchSetup &search, Prompts &prompts, Database &shopDb)
{
    // prompts and shopDb are captured by reference and must outlive the picker; the search setup
    // is copied when the picker is made.
    return [parent, search, &prompts, &shopDb](const BillListQuery &query, const QString &caption) {
        const TableSearchRequest request{BillNumberSearch, caption, billColumns()};
        // The pick result's number, taken as a qint64, is the bill number the caller receives.
        return qint64(TableSearch::pick(parent, search, prompts, shopDb, query.sql, query.values, request).number);
    };
}

} // namespace BillListPick
