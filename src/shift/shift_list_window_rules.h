#pragma once

#include "core/command_states.h"

// Which commands of the owner's shift list window are enabled.
namespace ShiftListWindowRules {

enum class Command {
    Show,   // "แสดง": reads the shifts of the dates chosen
    Exit,
};

// What the rules look at.
struct State
{
    bool rangeValid = false;   // the first date is not after the last
};

CommandStates<Command> rules(const State &state);

} // namespace ShiftListWindowRules
