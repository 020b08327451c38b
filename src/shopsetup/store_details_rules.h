#pragma once

#include "core/command_states.h"

// The commands of the store-details window.
enum class StoreDetailsCommand {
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

// What the store-details enabling rules look at.
struct StoreDetailsState
{
    bool locked = true; // the boxes are locked after load and after Save
    bool hasShopDb = true;
};

CommandStates<StoreDetailsCommand> storeDetailsCommandStates(const StoreDetailsState &state);
