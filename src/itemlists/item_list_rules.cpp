#include "itemlists/item_list_state.h"

CommandStates<ItemListCommand> itemListCommands(const ItemListState &state)
{
    using C = ItemListCommand;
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
