#pragma once

#include "core/command_states.h"

// Which commands of the query tool window are enabled; all are always shown.
namespace QueryToolRules {

enum class Command {
    Execute,         // run the statement box
    DeleteMonthly,   // 1.1
    DeleteAnnual,    // 1.2
    FieldNames,      // 1.3
    DropTemplate,    // 1.4
    TableNames,      // 1.5
    CopyResult,
    SaveResult,
    Exit,            // X.
};

// What the rules look at.
struct State
{
    bool hasStatement = false;   // the statement box holds more than blanks
    bool tableChosen = false;    // a table of the list is selected
    bool hasTables = false;      // the table list is filled
    bool hasResult = false;      // a SELECT's rows are shown
};

CommandStates<Command> rules(const State &state);

} // namespace QueryToolRules
