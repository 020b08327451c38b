/*
 * Builds a picker that opens the table search window over the shop's bank list, with its columns
 * and statement chosen by the payment way.
 */
#include "till/ui/bank_list_pick.h"

#include "session/search_setup.h"
#include "till/banks.h"
#include "widgets/table_search.h"

using namespace Qt::StringLiterals;

namespace BankListPick {

BankListPicker inTableSearch(QWidget *parent, const SearchSetup &search, Prompts &prompts, Database &shopDb)
{
    // parent and search are copied into the picker; prompts and shopDb are held by reference and
    // must outlive it.
    return [parent, search, &prompts, &shopDb](PaymentWay way) {
        const bool transfer = way == PaymentWay::Transfer;
        TableSearchRequest request;
        request.mode = CodeSearch;
        request.caption = u"รายชื่อธนาคาร "_s;
        request.columns = {{u"Code"_s, 1300, Qt::AlignCenter}};
        // Transfers list the account name and number; cards list only the bank name.
        if (transfer)
            request.columns << SearchColumn{u"Acc.'s Name"_s, 4050} << SearchColumn{u"Acc.'s NO."_s, 3250};
        else
            request.columns << SearchColumn{u"Bank.'s Name"_s, 4050};
        const QString sql = transfer ? Banks::accountsStatement() : Banks::namesStatement();
        return TableSearch::pick(parent, search, prompts, shopDb, sql, {Banks::ItemList}, request).text;
    };
}

} // namespace BankListPick
