#pragma once

#include "core/command_states.h"
#include "reports/sales_report_kind.h"

#include <optional>

// The enabling rules of the sales summary window.
namespace SalesReportRules {

// Menu 1.1, 1.2 and X., the toolbar's report kinds, preview, print and close, and the exports.
enum class Command {
    BuildDetail,     // 1.1
    ShowDetail,      // 1.2
    Exit,            // X.
    Bills,
    Products,
    Customer,
    CustomerPrefix,
    CustomerGroup,
    Salesperson,
    Preview,
    Print,
    Close,
    ExportCsv,
    ExportXlsx,
    CancelBuild,     // stops the report being built
    ChooseTemplate,  // the bill-list template (right button on Print)
    BillLines,       // the pop-up list of the current bill's lines
    SalesTax,        // the output-tax report of the month of the first date
};

// What the enabling of the window's commands depends on.
struct State
{
    int right = 0;                              // the logged-in employee's access level
    std::optional<SalesReportKind> lastBuilt;   // the result on show, none before the first
    bool detailBuilt = false;                   // menu 1.1 ran for the result on show
    bool building = false;
    bool salesTaxShown = false;                 // the output-tax report is on show instead of a kind
};

// Report kinds and the template choice while nothing builds (the salesperson kind and the
// output-tax report, which cover every employee's bills, for rights 1 and 3 only); preview,
// print and exports once a result is shown, the bill lines once a bill
// list is; 1.1 after a bill list of its own bills (kinds bills, customer, salesperson); 1.2
// after 1.1 ran for the result on show; cancel only while a report builds. All are always shown.
CommandStates<Command> rules(const State &state);

} // namespace SalesReportRules
