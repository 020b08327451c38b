#pragma once

#include <QDate>
#include <QString>

class SettingsStore;

// What the login window works with before anybody is logged in.
struct LoginContext
{
    QString appTitle;
    QString appPath;    // the program folder: the settings key of the shop and the photographs
    QString workFolder; // the user's data folder, the data folder of a shop on a server
    SettingsStore &settings;
    QDate workingDate;  // shown first in the date box
};
