#pragma once

#include "command_states.h"
#include "query_tool_command.h"
#include "query_tool_state.h"

// Which query-tool commands are enabled in a state; all are always shown.
namespace QueryToolRules {

CommandStates<QueryToolCommand> commandStates(const QueryToolState &state);

} // namespace QueryToolRules
