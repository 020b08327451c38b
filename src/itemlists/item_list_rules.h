#pragma once

#include "core/command_states.h"

// The enabling rules of the item list register.
namespace ItemListRules {

// The category drop-down and the toolbar keys.
enum class Command {
    ChooseCategory,
    AddNew,
    Edit,
    Save,
    Delete,
    Prints,
    Close,
};

// What the register shows, without its widgets.
struct State
{
    int category = 0;          // the chosen list; 0 is the scratch list, read only
    bool editing = false;      // after AddNew or Edit, until Save
    bool cellChanged = false;  // a cell was changed since the last save (only while editing)
    bool hasCurrentRow = false;
};

// The category 0 list offers neither adding, editing nor printing; an open edit keeps the
// window from closing until it is saved, and a changed cell keeps the category chosen.
// All are always shown.
CommandStates<Command> rules(const State &state);

} // namespace ItemListRules
