#pragma once

class MainMenuWindow;
class Prompts;
struct AppState;

// Gives the main menu its administration windows: employees (2.2), system defaults (2.5)
// and store details (2.10).
namespace AdminOpeners {

void attach(MainMenuWindow &menu, AppState &state, Prompts &prompts);

} // namespace AdminOpeners
