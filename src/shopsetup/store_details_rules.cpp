#include "shopsetup/ui/store_details_commands.h"

using C = StoreDetailsCommand;

CommandStates<StoreDetailsCommand> storeDetailsCommandStates(const StoreDetailsState &state)
{
    CommandStates<StoreDetailsCommand> states;
    states.enable(C::Close);
    if (!state.hasShopDb)
        return states;
    states.enable({C::AddNew, C::Logo, C::SetMainDatabase, C::SetSecondDatabase, C::SetPictureFolder});
    states.enable(C::Edit, state.locked);
    states.enable(C::Save, !state.locked);
    return states;
}
