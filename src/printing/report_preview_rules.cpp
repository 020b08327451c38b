#include "printing/report_preview_rules.h"

namespace ReportPreviewRules {

// Page moves need a neighbour: on page 1 of 3 only Next is on, and at 0 of 0 neither is.
CommandStates<Command> rules(const State &state)
{
    CommandStates<Command> states;
    states.enable({Command::Print, Command::SaveAsPdf, Command::ZoomIn, Command::ZoomOut, Command::FitWidth,
                   Command::WholePage, Command::Close});
    states.enable(Command::PreviousPage, state.currentPage > 1);
    states.enable(Command::NextPage, state.currentPage < state.pageCount);
    return states;
}

} // namespace ReportPreviewRules
