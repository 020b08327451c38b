#pragma once

#include "core/command_states.h"

// The commands of the employee register window.
enum class EmployeesCommand {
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

// What the employee register's enabling rules look at.
struct EmployeesState
{
    int currentRight = 0;
    bool exclusiveExists = false;
    int rowCount = 0;
    int position = -1; // the current row, -1 when none
    int rowRight = 0;  // the level of the current row
};

CommandStates<EmployeesCommand> employeesCommandStates(const EmployeesState &state);
