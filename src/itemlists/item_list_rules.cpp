/*
 * Derives each command's enabled flag from State alone. For example, list 0 with a current row and
 * no edit enables only ChooseCategory, Delete and Close.
 */
#include "itemlists/item_list_rules.h"

namespace ItemListRules {

CommandStates<Command> rules(const State &state)
{
    using C = Command;
    CommandStates<C> states;
    const bool realList = state.category != 0;
    states.enable(C::ChooseCategory, !state.cellChanged);
    states.enable({C::AddNew, C::Prints}, realList);
    states.enable(C::Edit, realList && !state.editing);
    states.enable(C::Save, state.editing);
    states.enable(C::Delete, state.hasCurrentRow);
    states.enable(C::Close, !state.editing);
    return states;
}

} // namespace ItemListRules
