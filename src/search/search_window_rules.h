#pragma once

#include "core/command_states.h"

// Which commands of the search and pick windows are enabled and shown.
namespace SearchWindowRules {

enum class Command {
    Ok,       // the menu's OK (F1)
    OkKey,    // the toolbar's "ok" key, usable like Enter in the grid
    Find,     // the menu's find (F2) and the "Search" key
    FindNext, // the menu's find next (F3) and the "Continue" key
    Cancel,
    Delete,   // the table search's delete of the current row (Shift+Del)
    OkAll,    // the product search's "OK All" (F5)
};

// What the rules look at.
struct State
{
    bool codeTyped = false;     // the code box holds text
    bool findContinues = false; // the last find by name may have further matches
    // The login's password is the record-delete code: the table search offers deleting a row.
    bool mayDeleteRows = false;
};

// OK needs a code; find next follows the last find; delete only with the record-delete code;
// OK All stays disabled, as no supplier can be chosen.
CommandStates<Command> rules(const State &state);

} // namespace SearchWindowRules
