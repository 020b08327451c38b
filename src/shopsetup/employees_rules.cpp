/*
 * Derives the register window's command states from State alone and leaves every level decision to
 * EmployeeLevelRules.
 */
#include "shopsetup/employees_rules.h"

#include "shopsetup/employee_level_rules.h"

namespace EmployeesRules {

CommandStates<Command> rules(const State &state)
{
    using C = Command;
    CommandStates<Command> states;
    const bool panel = EmployeeLevelRules::showsRightsPanel(state.currentRight);
    // The position is checked against both ends, so any index outside the rows disables the row
    // commands, not just -1.
    const bool hasRow = state.position >= 0 && state.position < state.rowCount;
    const bool editable = hasRow && EmployeeLevelRules::mayEditRow(state.currentRight, state.rowRight);
    states.enable({C::Search, C::Close, C::RightsPanel});
    states.show(C::RightsPanel, panel);
    states.enable(C::AddNew, panel);
    states.enable({C::Save, C::Delete, C::Image, C::SetPassword}, editable);
    // The level list needs an editable row and the right to change levels; a supervisor sees it
    // disabled while anyone holds level 3.
    states.enable(C::ChooseLevel, editable && EmployeeLevelRules::mayChangeLevels(state.currentRight, state.exclusiveExists));
    states.enable({C::First, C::Previous}, hasRow && state.position > 0);
    // Example: with 3 rows at position 2, Next and Last are off and First and Previous are on.
    states.enable({C::Next, C::Last}, hasRow && state.position + 1 < state.rowCount);
    return states;
}

} // namespace EmployeesRules
