#pragma once

#include "session/customer_pick.h"

class Prompts;
struct AppState;

// How the program opens the customer register from a bill's window.
namespace CustomerRegisterOpener {

// Opens the register in pick mode, maximised and application-modal over parent, and returns
// the customer added there once it is closed; state and prompts must outlive the opener.
CustomerPick::Opener modal(AppState &state, Prompts &prompts);

} // namespace CustomerRegisterOpener
