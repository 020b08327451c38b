/*
 * Enables OK only while a history line is selected; Cancel is always enabled.
 */
#include "till/purchase_history_rules.h"

namespace PurchaseHistoryRules {

CommandStates<Command> rules(const State &state)
{
    CommandStates<Command> commands;
    commands.enable(Command::Ok, state.rowSelected);
    commands.enable(Command::Cancel);
    return commands;
}

} // namespace PurchaseHistoryRules
