#pragma once

#include "devices/display_messages.h"
#include "devices/serial_port_settings.h"

#include <QString>

class SettingsStore;

// What the item message shows of a product, as stored under "ItemDSP".
enum class DisplayItemField {
    ProductCode = 0,
    ProductName = 1,
};

// The customer display's stored choices, read at sales-screen start and written by its settings window.
struct DisplaySettings
{
    static constexpr int DefaultPort = 2;
    static inline const SerialPortSettings::Keys PortKeys{QStringLiteral("CommPort2"), QStringLiteral("Settings2")};
    static inline const QString DefaultThankText = QStringLiteral("THANK YOU. VISIT US AGAIN LATER, PLEASE.");
    static inline const QString DefaultStandbyText = QStringLiteral("NOW... WE ARE READY TO SERVICE YOU.");
    // The settings window's text boxes take at most this many characters.
    static constexpr int MaxTextLength = 40;

    SerialPortSettings port = SerialPortSettings::onPort(DefaultPort);
    DisplayItemField itemField = DisplayItemField::ProductCode;
    DisplayCommandSet commandSet = DisplayCommandSet::DefaultFactory;
    QString thankText = DefaultThankText;
    QString standbyText = DefaultStandbyText;
    // Whether the display was left switched on ("ShowDSP").
    bool switchedOn = false;

    static DisplaySettings load(const SettingsStore &store);
    // The settings window's OK: the port's choices, item field, command set and both texts.
    void save(SettingsStore &store) const;
    // Switching the display on or off is remembered at once.
    static void storeSwitchedOn(SettingsStore &store, bool on);

    // The settings window's text boxes: a trimmed text replaces the current one unless it is empty.
    void takeThankText(const QString &boxText);
    void takeStandbyText(const QString &boxText);
};
