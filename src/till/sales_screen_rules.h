#pragma once

#include "core/command_states.h"
#include "till/sales_command.h"
#include "till/sales_screen_state.h"

// The sales screen's enabling rules: which commands are enabled and shown in a state.
namespace SalesCommandRules {

CommandStates<SalesCommand> states(const SalesScreenState &state);

} // namespace SalesCommandRules
