/*
 * Builds the recall list picker: a table search window in bill-number mode with five columns
 * (bill, date, time, amount, employee), running HeldBills::recallListStatement bound to
 * HeldBills::ItemList and the employee id, and returning the chosen row's number.
 */
#include "till/ui/held_bill_pick.h"

#include "session/search_setup.h"
#include "till/held_bills.h"
#include "widgets/table_search.h"

using namespace Qt::StringLiterals;

namespace HeldBillPick {

HeldBillPicker inTableSearch(QWidget *parent, const SearchSetup &search, Prompts &prompts, Database &shopDb, qint64 employeeId)
{
    // search is copied into the picker, so later changes to the caller's setup don't reach it;
    // prompts and shopDb are referenced and must outlive it.
    return [parent, search, &prompts, &shopDb, employeeId] {
        TableSearchRequest request;
        request.mode = BillNumberSearch;
        request.caption = Caption;
        request.columns = {
            {u"เลขที่บิล "_s, 1500, Qt::AlignCenter},
            {u"ลงวันที่ "_s, 1450, Qt::AlignCenter},
            {u"เวลา"_s, 1300, Qt::AlignCenter},
            {u"จำนวนเงิน"_s, 1350, Qt::AlignRight | Qt::AlignVCenter, false, true, u"##,##0.00"_s},
            {u"พนักงาน"_s, 1200, Qt::AlignCenter},
        };
        // The bound values fill the statement's placeholders in order: the held-bill list, then
        // the employee.
        return qint64(TableSearch::pick(parent, search, prompts, shopDb, HeldBills::recallListStatement(),
                                        {HeldBills::ItemList, employeeId}, request)
                          .number);
    };
}

} // namespace HeldBillPick
