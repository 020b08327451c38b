#pragma once

#include "shell/ui/login_context.h"
#include "shell/ui/main_menu_context.h"

#include <QString>

#include <memory>

class LoginWindow;
class MainMenuWindow;
class Prompts;
class TillDevices;
struct AppState;

// How the program was started.
struct StartupOptions
{
    // The shop to open at login instead of the one kept in the settings; empty for that one.
    QString connection;
    // Ends the program as soon as the login window is on screen (for start-up measurements).
    bool quitWhenLoginShown = false;
};

// The program's start: one copy per user, the work database rebuilt, the login, the main menu.
namespace Startup {

// The state before login: title, program and work folders, the work database rebuilt and open.
std::unique_ptr<AppState> prepareState();

// What the login window and the main menu take from the run.
LoginContext loginContext(AppState &state);
MainMenuContext mainMenuContext(AppState &state);

// After an accepted login the run takes the shop it opened, who logged in and the working date.
void takeLogin(AppState &state, LoginWindow &login);

// The run's main-menu set-up (the shop's details and configuration, the shop opened again),
// then the main menu made and set up without its windows. A shop that could not be opened
// again is said.
std::unique_ptr<MainMenuWindow> setUpMainMenu(AppState &state, Prompts &prompts);

// After a successful login: the data and picture folders, then the main menu set up and shown.
std::unique_ptr<MainMenuWindow> showMainMenu(AppState &state, Prompts &prompts);

// The till's devices for the whole run, owned by the main menu, with its command 2.9
// opening the drawer through the receipt printer. printCommand: "lp", or a stand-in for tests.
TillDevices &attachDevices(MainMenuWindow &menu, AppState &state, const QString &printCommand);

// Main-menu command 1.1 (and its big button) opens the sales screen, hiding the main menu
// until the screen closes. The screen takes the display font and the automatic new bill as
// the settings store holds them, and opens the devices' settings windows.
void attachSalesScreen(MainMenuWindow &menu, AppState &state, Prompts &prompts, TillDevices &devices);

// Main-menu command 2.11 opens the query tool on the shop database for the employees the
// main menu lets in, hiding the main menu until the tool closes.
void attachQueryTool(MainMenuWindow &menu, AppState &state, Prompts &prompts);

// Main-menu command 1.6 opens the product register over the main menu.
void attachProductRegister(MainMenuWindow &menu, AppState &state, Prompts &prompts);
// Main-menu command 1.3 opens the sales summary, hiding the main menu until it closes.
void attachSalesReport(MainMenuWindow &menu, AppState &state, Prompts &prompts);
// Main-menu command 1.2 opens the full tax invoice window, hiding the main menu until it closes.
void attachInvoiceWindow(MainMenuWindow &menu, AppState &state, Prompts &prompts);

// Main-menu command 1.4 opens the item list register, hiding the main menu until it closes.
void attachItemList(MainMenuWindow &menu, AppState &state, Prompts &prompts);

// Runs the whole program; returns the process exit code.
int run(const StartupOptions &options);

} // namespace Startup
