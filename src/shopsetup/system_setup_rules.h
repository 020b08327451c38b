#pragma once

#include "core/command_states.h"

// The commands of the system defaults window.
enum class SystemSetupCommand { Ok, Cancel, ChooseFont };

// What the system defaults' enabling rules look at.
struct SystemSetupState
{
    bool numberingLoaded = false; // the DocNumber rows could be read
};

CommandStates<SystemSetupCommand> systemSetupCommandStates(const SystemSetupState &state);
