#pragma once

#include "core/command_states.h"

// Which commands of a report's preview window are enabled.
namespace ReportPreviewRules {

enum class Command {
    Print,
    SaveAsPdf,
    PreviousPage,
    NextPage,
    ZoomIn,
    ZoomOut,
    FitWidth,
    WholePage,
    Close,
};

// What the rules look at.
struct State
{
    int currentPage = 0; // from 1; 0 before the pages are laid out
    int pageCount = 0;
};

// Moving a page needs a page to move to; the other commands are always there.
CommandStates<Command> rules(const State &state);

} // namespace ReportPreviewRules
