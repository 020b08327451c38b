#pragma once

#include "core/command_states.h"
#include "querytool/ui/query_tool_command.h"
#include "querytool/ui/query_tool_state.h"

// Which query-tool commands are enabled in a state; all are always shown.
namespace QueryToolRules {

CommandStates<QueryToolCommand> commandStates(const QueryToolState &state);

} // namespace QueryToolRules
