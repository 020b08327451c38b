/*
 * Runs the hold and recall commands on top of HeldBills and shows each failure in a critical
 * message headed by the recall list's caption. recall saves a changed bill, asks the picker for a
 * bill number, then loads that bill into the session, returning 0 whenever it stops.
 * pickerInTableSearch builds a picker that lists the cashier's held bills in the table search
 * window.
 */
#include "till/ui/held_bill_commands.h"

#include "session/app_state.h"
#include "till/bill_session.h"
#include "till/held_bills.h"
#include "till/sales_context.h"
#include "widgets/prompts.h"
#include "widgets/table_search.h"

using namespace Qt::StringLiterals;

namespace {

// Serves as the recall window's caption and as the title of every failure message here.
const QString RecallCaption = u"รายการบิลที่หยุดพักชั่วคราว"_s;

void showFailure(Prompts &prompts, const QString &error)
{
    prompts.message(Prompts::Icon::Critical, RecallCaption, error);
}

} // namespace

namespace HeldBillCommands {

bool hold(BillSession &session, const SalesContext &context, QDate today, Prompts &prompts)
{
    QString error;
    if (HeldBills::hold(session, context, today, &error))
        return true;
    showFailure(prompts, error);
    return false;
}

qint64 recall(BillSession &session, SalesContext &context, Prompts &prompts, const HeldBillPicker &picker)
{
    QString error;
    // A changed bill is saved before the list is shown; if saving fails, the recall stops with 0
    // and the list never opens.
    if (session.isDirty() && !session.saveBill(&error)) {
        showFailure(prompts, error);
        return 0;
    }
    const qint64 billNumber = picker();
    // Zero or a negative number means nothing was picked; the recall ends quietly, with no
    // message.
    if (billNumber <= 0)
        return 0;
    if (!HeldBills::recall(session, context.shopDb, billNumber, &error)) {
        showFailure(prompts, error);
        return 0;
    }
    return billNumber;
}

HeldBillPicker pickerInTableSearch(QWidget *parent, AppState &state, Prompts &prompts, SalesContext &context)
{
    // state, prompts and context are captured by reference and must outlive the picker; the search
    // setup is read from state at each pick.
    return [parent, &state, &prompts, &context] {
        TableSearchRequest request;
        request.mode = BillNumberSearch;
        request.caption = RecallCaption;
        request.columns = {
            {u"เลขที่บิล "_s, 1500, Qt::AlignCenter},
            {u"ลงวันที่ "_s, 1450, Qt::AlignCenter},
            {u"เวลา"_s, 1300, Qt::AlignCenter},
            {u"จำนวนเงิน"_s, 1350, Qt::AlignRight | Qt::AlignVCenter, false, true, u"##,##0.00"_s},
            {u"พนักงาน"_s, 1200, Qt::AlignCenter},
        };
        // Lists the ItemFile rows whose ItemCode1 is HeldBills::ItemList and whose EmpId is the
        // cashier's, ordered by ItemCode2; the five selected columns fill the five headings in
        // order.
        const QString sql = u"SELECT ItemCode2, ShortName, ItemName, Rate1, EmpId FROM ItemFile "
                            "WHERE ItemCode1 = ? AND EmpId = ? ORDER BY ItemCode2"_s;
        return qint64(TableSearch::pick(parent, state.searchSetup(), prompts, context.shopDb, sql,
                                        {HeldBills::ItemList, context.employeeId}, request)
                          .number);
    };
}

} // namespace HeldBillCommands
