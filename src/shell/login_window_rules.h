#pragma once

#include "core/command_states.h"

// Which commands and entry panels of the login window are enabled and shown.
namespace LoginWindowRules {

enum class Command {
    Ok,
    Cancel,
    ChooseShop,  // CmdServer: another shop database
    StaffList,   // the staff list and its password box
    NumberEntry, // the employee number and password boxes
};

// What the rules look at.
struct State
{
    bool staffListMode = false; // the employee is chosen from the staff list, not by number
    int passwordLength = 0;     // of the trimmed text in the password box in use
};

// OK needs a password longer than 3 characters from the staff list, 2 after a number; one of
// the two entry panels is shown at a time.
CommandStates<Command> rules(const State &state);

} // namespace LoginWindowRules
