#pragma once

#include <QString>

class SettingsStore;

// The font the main window and the lists use, from the user's settings.
struct DisplayFont
{
    QString name = QStringLiteral("KodchiangUPC");
    int size = 20;
    bool bold = false;

    // The font kept in the settings ("FontName", "FontSize", "FontBold"); the defaults above
    // for keys not kept.
    static DisplayFont read(const SettingsStore &settings);
    void write(SettingsStore &settings) const;
};
