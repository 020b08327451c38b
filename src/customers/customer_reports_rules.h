#pragma once

#include "core/command_states.h"

// The enabling rules of the customer register's print frame, where a customer list is chosen.
namespace CustomerReportsRules {

enum class Command {
    PickFirstCustomer,  // the first customer of an id range
    PickLastCustomer,   // the last customer of an id range
    PrintRange,         // prints the id range picked
};

// What the print frame shows, without its widgets.
struct State
{
    bool rangeChosen = false;   // the option "id range" is chosen
    bool firstPicked = false;
    bool lastPicked = false;
};

// The range's ends are picked once the id range is chosen, and it prints once both are; all
// are always shown.
CommandStates<Command> rules(const State &state);

} // namespace CustomerReportsRules
