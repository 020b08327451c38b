/*
 * Enables only Close when there is no shop database; otherwise it also enables the editing
 * commands, with Edit and Save following the lock.
 */
#include "shopsetup/store_details_rules.h"

namespace StoreDetailsRules {

CommandStates<Command> rules(const State &state)
{
    using C = Command;
    CommandStates<Command> states;
    states.enable(C::Close);
    if (!state.hasShopDb)
        return states;
    states.enable({C::AddNew, C::Logo, C::SetMainDatabase, C::SetSecondDatabase, C::SetPictureFolder});
    // Edit while locked and Save while unlocked, so exactly one of the two is on.
    states.enable(C::Edit, state.locked);
    states.enable(C::Save, !state.locked);
    return states;
}

} // namespace StoreDetailsRules
