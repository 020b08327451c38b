#pragma once

#include "core/command_states.h"
#include "products/ui/product_register_command.h"

// What the product register window shows and edits, without its widgets.
struct ProductRegisterState
{
    enum class Mode { Browse, Adding, Editing };

    Mode mode = Mode::Browse;
    bool hasCurrent = false;     // a product of the list is current
    bool changed = false;        // a box was changed since Add or Edit
    bool componentCurrent = false;
    bool serialCurrent = false;
};

// Which commands the state allows: browsing offers finding, adding, editing, deleting, receiving
// stock and the list files; editing offers saving a change, cancelling, and the set components
// and serial numbers of a product already in the register.
CommandStates<ProductRegisterCommand> productRegisterCommands(const ProductRegisterState &state);
