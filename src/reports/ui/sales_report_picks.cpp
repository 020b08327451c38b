/*
 * Supplies the sales summary with two callbacks that open the shared table search over the shop
 * database, one for customers and one for employees. Each callback looks up the name of the picked
 * code and returns nothing when no code was picked, and chooseFor treats that as a cancelled
 * report. The callbacks keep references to the app state and prompts, so both must outlive the
 * choices returned.
 */
#include "reports/ui/sales_report_picks.h"

#include "data/shop_lookups.h"
#include "reports/report_customer_list.h"
#include "session/app_state.h"
#include "session/staff_list.h"
#include "widgets/table_search.h"

using namespace Qt::StringLiterals;

namespace {

const QString Caption = u"รายงานสรุปการขาย"_s;

std::optional<SalesReportChoices::Customer> pickCustomer(QWidget *parent, AppState &state, Prompts &prompts)
{
    // Columns are the code, name, district and province, each with its width in the search list's
    // units.
    const TableSearchRequest request{
        CustomerSearch, Caption + u"(ทะเบียนลูกค้า)"_s,
        {{u"รหัสลูกค้า"_s, 1300, Qt::AlignCenter}, {u"ชื่อลูกค้า"_s, 4900}, {u"อำเภอ/เขต"_s, 2500},
         {u"จังหวัด"_s, 2200}}};
    const PickedValues picked =
        TableSearch::pick(parent, state.searchSetup(), prompts, *state.shopDb, ReportCustomerList::pickStatement(), {}, request);
    // An empty customer id means the search was closed without a pick.
    if (picked.customerId.isEmpty())
        return std::nullopt;
    return SalesReportChoices::Customer{picked.customerId, ShopLookups::customerNameOf(*state.shopDb, picked.customerId)};
}

std::optional<SalesReportChoices::Employee> pickSalesperson(QWidget *parent, AppState &state, Prompts &prompts)
{
    const TableSearchRequest request{EmployeeSearch, Caption + u" - รายชื่อพนักงาน "_s,
                                     {{u"รหัสพนักงาน"_s, 1600, Qt::AlignCenter}, {u"ชื่อพนักงาน"_s, 4000}}};
    const PickedValues picked =
        TableSearch::pick(parent, state.searchSetup(), prompts, *state.shopDb, StaffList::pickStatement(), {}, request);
    // Employee id 0 is the search's "no pick" result.
    if (picked.id == 0)
        return std::nullopt;
    return SalesReportChoices::Employee{picked.id, ShopLookups::employeeNameOf(*state.shopDb, picked.id)};
}

} // namespace

namespace SalesReportPicks {

SalesReportChoices choices(AppState &state, Prompts &prompts)
{
    // Both lambdas capture by reference, so they must not be called after state or prompts are
    // gone.
    return {[&state, &prompts](QWidget *parent) { return pickCustomer(parent, state, prompts); },
            [&state, &prompts](QWidget *parent) { return pickSalesperson(parent, state, prompts); }};
}

} // namespace SalesReportPicks
