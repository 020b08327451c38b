#pragma once

#include <functional>

class MainMenuWindow;
class Prompts;
class QWidget;
class TillDevices;
struct AppState;

// The till's shift for the run: main-menu command 1.7, the shift window, and the float asked
// before the first payment of a login when the till has no open shift.
namespace ShiftOpener {

void attach(MainMenuWindow &menu, AppState &state, Prompts &prompts, TillDevices &devices);

// The sales screen's check before a payment (SalesScreenNeeds::ensureShift).
std::function<bool(QWidget *parent)> beforePayment(AppState &state, Prompts &prompts);

} // namespace ShiftOpener
