#pragma once

class SettingsStore;

// What the search and pick windows take from the run besides their rows and prompts.
struct SearchSetup
{
    SettingsStore &settings;    // the display font and the kept column widths
    bool mayDeleteRows = false; // the login's password is the record-delete code
    bool showStock = false;     // the shop shows the stock balance in product searches
};
