#pragma once

class MainMenuWindow;
class Prompts;
struct AppState;

// The shop's automatic back-ups for the run: the scheduler (daily and at the end), the
// warning after login when the back-ups cannot be trusted, and main-menu command 2.12,
// the back-up window, whose restore is for administrators only.
namespace BackupOpener {

void attach(MainMenuWindow &menu, AppState &state, Prompts &prompts);

} // namespace BackupOpener
