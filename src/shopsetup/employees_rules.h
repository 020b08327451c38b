#pragma once

#include "core/command_states.h"

// Which commands of the employee register window are enabled and shown.
namespace EmployeesRules {

enum class Command {
    AddNew,
    Save,
    Delete,
    Search,
    Image,
    SetPassword,
    ChooseLevel, // the level list
    RightsPanel, // password, level and flags: shown or hidden
    First,
    Previous,
    Next,
    Last,
    Close,
};

// What the rules look at, built from the window's rows and the logged-in employee.
struct State
{
    int currentRight = 0; // the logged-in employee's level
    bool exclusiveExists = false;
    int rowCount = 0;
    int position = -1; // the current row, -1 when none
    int rowRight = 0;  // the level of the current row
};

CommandStates<Command> rules(const State &state);

} // namespace EmployeesRules
