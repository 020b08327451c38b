#pragma once

#include "core/command_states.h"
#include "itemlists/item_list_command.h"

// What the item list register shows, without its widgets.
struct ItemListState
{
    int category = 0;          // the chosen list; 0 is the scratch list, read only
    bool editing = false;      // after AddNew or Edit, until Save
    bool cellChanged = false;  // a cell was changed since the last save (only while editing)
    bool hasCurrentRow = false;
};

// The category 0 list offers neither adding, editing nor printing; an open edit keeps the
// window from closing until it is saved, and a changed cell keeps the category chosen.
CommandStates<ItemListCommand> itemListCommands(const ItemListState &state);
