/*
 * Computes which query tool commands are enabled from the window state: the two deletions and Exit
 * are always enabled, and each other command follows one state flag.
 */
#include "querytool/query_tool_rules.h"

namespace QueryToolRules {

CommandStates<Command> rules(const State &state)
{
    CommandStates<Command> states;
    states.enable({Command::DeleteMonthly, Command::DeleteAnnual, Command::Exit});
    states.enable(Command::Execute, state.hasStatement);
    states.enable({Command::FieldNames, Command::DropTemplate}, state.tableChosen);
    states.enable(Command::TableNames, state.hasTables);
    states.enable({Command::CopyResult, Command::SaveResult}, state.hasResult);
    return states;
}

} // namespace QueryToolRules
