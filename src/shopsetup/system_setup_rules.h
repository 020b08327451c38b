#pragma once

#include "core/command_states.h"

// Which commands of the system defaults window are enabled.
namespace SystemSetupRules {

enum class Command { Ok, Cancel, ChooseFont };

// What the rules look at.
struct State
{
    bool numberingLoaded = false; // the DocNumber rows could be read
};

CommandStates<Command> rules(const State &state);

} // namespace SystemSetupRules
