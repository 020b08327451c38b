/*
 * Enables picking the ends of an id range once the range option is chosen, and printing only after
 * both ends are picked.
 */
#include "customers/customer_reports_rules.h"

namespace CustomerReportsRules {

CommandStates<Command> rules(const State &state)
{
    CommandStates<Command> states;
    states.enable({Command::PickFirstCustomer, Command::PickLastCustomer}, state.rangeChosen);
    states.enable(Command::PrintRange, state.rangeChosen && state.firstPicked && state.lastPicked);
    return states;
}

} // namespace CustomerReportsRules
