#pragma once

#include "core/command_states.h"

// The purchase-history window's buttons and when they are enabled.
namespace PurchaseHistoryRules {

enum class Command {
    Ok,     // "ตกลง / OK"
    Cancel, // "ยกเลิก / Cancel"
};

struct State
{
    bool rowSelected = false; // a line of the history is current
};

CommandStates<Command> rules(const State &state);

} // namespace PurchaseHistoryRules
