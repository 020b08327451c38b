/*
 * Cancel and the font choice are always enabled; OK is enabled only once the DocNumber rows have
 * been read.
 */
#include "shopsetup/system_setup_rules.h"

namespace SystemSetupRules {

CommandStates<Command> rules(const State &state)
{
    CommandStates<Command> states;
    states.enable({Command::Cancel, Command::ChooseFont});
    states.enable(Command::Ok, state.numberingLoaded);
    return states;
}

} // namespace SystemSetupRules
