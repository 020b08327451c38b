/*
 * Computes which register window commands are enabled from the window's State alone. Close is
 * always on. Browse mode returns early with its own set, and Adding and Editing share the rest.
 */
#include "products/product_register_rules.h"

namespace ProductRegisterRules {

CommandStates<Command> rules(const State &state)
{
    using C = Command;
    using Mode = State::Mode;
    CommandStates<C> states;
    states.enable(C::Close);
    if (state.mode == Mode::Browse) {
        states.enable({C::Search, C::Add, C::Import, C::Export});
        states.enable({C::Edit, C::Delete, C::ReceiveStock}, state.hasCurrent);
        return states;
    }
    states.enable(C::Cancel);
    states.enable(C::Save, state.changed);
    // Components and serial numbers need a product already in the register, so they stay off while
    // Adding. Removing one also needs a current row.
    const bool registered = state.mode == Mode::Editing;
    states.enable({C::AddComponent, C::AddSerial}, registered);
    states.enable(C::RemoveComponent, registered && state.componentCurrent);
    states.enable(C::RemoveSerial, registered && state.serialCurrent);
    return states;
}

} // namespace ProductRegisterRules
