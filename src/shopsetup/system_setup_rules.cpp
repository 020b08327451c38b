#include "shopsetup/ui/system_setup_commands.h"

CommandStates<SystemSetupCommand> systemSetupCommandStates(const SystemSetupState &state)
{
    CommandStates<SystemSetupCommand> states;
    states.enable({SystemSetupCommand::Cancel, SystemSetupCommand::ChooseFont});
    states.enable(SystemSetupCommand::Ok, state.numberingLoaded);
    return states;
}
