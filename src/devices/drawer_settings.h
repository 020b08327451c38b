#pragma once

#include "devices/serial_port_settings.h"

#include <QString>

class SettingsStore;

// How the sales screen opens the cash drawer, as stored under "OpenDrawer".
enum class DrawerMode {
    DoNotOpen = 1,      // "3.2": nothing opens by itself; the open command goes through the printer
    OpenOnPayment = 2,  // "3.3": the serial drawer opens at cash settlement and after a receipt
    PrinterDirect = 3,  // "3.4": through the printer, on command only
    PrinterViaForm = 4, // "3.5": as 3.4, kept apart for its check mark
};

// The cash drawer's stored choices, read at sales-screen start and written by its settings window and menu.
struct DrawerSettings
{
    static constexpr int DefaultPort = 1;
    static inline const SerialPortSettings::Keys PortKeys{QStringLiteral("CommPort"), QStringLiteral("Settings")};
    static inline const QString DefaultControlText = QStringLiteral("0");
    // The drawer text box takes at most this many characters.
    static constexpr int MaxControlLength = 15;

    SerialPortSettings port = SerialPortSettings::onPort(DefaultPort);
    DrawerMode mode = DrawerMode::OpenOnPayment;
    // The characters written to the drawer port to open it.
    QString controlText = DefaultControlText;

    static DrawerSettings load(const SettingsStore &store);
    // The settings window's OK: the port's choices and the drawer text.
    void save(SettingsStore &store) const;
    // A mode chosen from the menu is remembered at once.
    static void storeMode(SettingsStore &store, DrawerMode mode);

    // The drawer text box: its trimmed text, at most 15 characters, replaces the current one unless it is empty.
    void takeControlText(const QString &boxText);
};
