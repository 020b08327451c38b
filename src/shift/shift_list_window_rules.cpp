#include "shift/shift_list_window_rules.h"

namespace ShiftListWindowRules {

// Show follows rangeValid, so a first date after the last cannot be read; Exit is always enabled.
CommandStates<Command> rules(const State &state)
{
    CommandStates<Command> states;
    states.enable(Command::Show, state.rangeValid);
    states.enable(Command::Exit);
    return states;
}

} // namespace ShiftListWindowRules
