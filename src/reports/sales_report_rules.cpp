/*
 * Works out which commands of the sales summary window are enabled from one State snapshot.
 */
#include "reports/sales_report_rules.h"

namespace SalesReportRules {

CommandStates<Command> rules(const State &state)
{
    using C = Command;
    CommandStates<C> states;
    const bool idle = !state.building;
    // shown is false when lastBuilt is empty, and the && before each *state.lastBuilt below keeps
    // it from being read then.
    const bool shown = idle && state.lastBuilt.has_value();
    states.enable({C::Bills, C::Products, C::Customer, C::CustomerPrefix, C::CustomerGroup}, idle);
    states.enable({C::Salesperson, C::SalesTax}, idle && (state.right == 1 || state.right == 3));
    // An output-tax report on show enables preview, print and the exports, but not the bill
    // commands.
    states.enable({C::Preview, C::Print, C::ExportCsv, C::ExportXlsx}, shown || (idle && state.salesTaxShown));
    states.enable(C::BuildDetail, shown && SalesReportKinds::listsSingleBills(*state.lastBuilt));
    states.enable(C::ShowDetail, shown && state.detailBuilt);
    states.enable(C::BillLines, shown && SalesReportKinds::listsBills(*state.lastBuilt));
    states.enable({C::Exit, C::Close, C::ChooseTemplate}, idle);
    states.enable(C::CancelBuild, state.building);
    return states;
}

} // namespace SalesReportRules
