/*
 * Runs the customer register from a bill and passes the added customer back through fields of the
 * shared state.
 */
#include "session/customer_pick.h"

#include "session/app_state.h"

namespace CustomerPick {

std::optional<QString> run(AppState &state, const QString &billCustomerId, const Opener &open, QWidget *parent)
{
    if (!open)
        return std::nullopt;
    state.customerPickPending = 1;
    state.currentCustomerId = billCustomerId;
    // The register is expected to clear the pending flag when it adds a customer and leave that
    // customer's id in currentCustomerId; the flag is reset afterwards either way.
    open(parent);
    const bool added = state.customerPickPending == 0;
    state.customerPickPending = 0;
    if (!added || state.currentCustomerId.isEmpty())
        return std::nullopt;
    return state.currentCustomerId;
}

} // namespace CustomerPick
