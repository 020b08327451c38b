#include "shift/shift_window_rules.h"

namespace ShiftWindowRules {

// OverShort stays hidden until the drawer is counted, or while the Z reading of a shift closed
// here is on show. CashIn, CashOut and XReading need an open shift the login may see, and
// CloseShift also needs the count. ShiftList and Exit are always enabled.
CommandStates<Command> rules(const State &state)
{
    CommandStates<Command> states;
    const bool working = state.hasOpenShift && state.maySee;
    states.enable({Command::ShiftList, Command::Exit});
    states.enable(Command::OpenShift, !state.hasOpenShift);
    states.enable({Command::CashIn, Command::CashOut, Command::XReading}, working);
    states.enable(Command::CloseShift, working && state.countEntered);
    states.show(Command::OverShort, (working && state.countEntered) || state.closedHere);
    return states;
}

} // namespace ShiftWindowRules
