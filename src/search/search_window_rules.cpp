/*
 * Computes which commands the search and pick windows enable and show from the current state.
 */
#include "search/search_window_rules.h"

namespace SearchWindowRules {

CommandStates<Command> rules(const State &state)
{
    CommandStates<Command> states;
    // The OK key, find and cancel are always enabled, whatever the state.
    states.enable({Command::OkKey, Command::Find, Command::Cancel});
    states.enable(Command::Ok, state.codeTyped);
    states.enable(Command::FindNext, state.findContinues);
    // Delete is shown and enabled only when rows may be deleted; OkAll is never enabled here.
    states.show(Command::Delete, state.mayDeleteRows);
    states.enable(Command::Delete, state.mayDeleteRows);
    return states;
}

} // namespace SearchWindowRules
