#pragma once

#include "core/command_states.h"

// Which commands of the store-details window are enabled.
namespace StoreDetailsRules {

enum class Command {
    AddNew,
    Edit,
    Save,
    Prints,
    Logo,
    SetMainDatabase,
    SetSecondDatabase,
    SetPictureFolder,
    Close,
};

// What the rules look at.
struct State
{
    bool locked = true; // the boxes are locked after load and after Save
    bool hasShopDb = true;
};

CommandStates<Command> rules(const State &state);

} // namespace StoreDetailsRules
