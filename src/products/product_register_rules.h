#pragma once

#include "core/command_states.h"

// The enabling rules of the product register window.
namespace ProductRegisterRules {

enum class Command {
    Search,
    Add,
    Edit,
    Save,
    Cancel,
    Delete,
    ReceiveStock,
    Import,
    Export,
    AddComponent,
    RemoveComponent,
    AddSerial,
    RemoveSerial,
    Close,
};

// What the window shows and edits, without its widgets.
struct State
{
    enum class Mode { Browse, Adding, Editing };

    Mode mode = Mode::Browse;
    bool hasCurrent = false;     // a product of the list is current
    bool changed = false;        // a box was changed since Add or Edit
    bool componentCurrent = false;
    bool serialCurrent = false;
};

// Browsing offers finding, adding, editing, deleting, receiving stock and the list files;
// editing offers saving a change, cancelling, and the set components and serial numbers of a
// product already in the register. All are always shown.
CommandStates<Command> rules(const State &state);

} // namespace ProductRegisterRules
