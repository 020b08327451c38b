#pragma once

#include <QString>

// Opens a cash drawer through a printer driver that offers the font "control":
// the driver fires the drawer when the character "A" is printed in it at size 10.
class ControlFontDrawer
{
public:
    static inline const QString FontName = QStringLiteral("control");

    // Whether the font is installed; never in a program without a QGuiApplication.
    static bool fontAvailable();
    // Prints the character on the named printer (the default printer when empty) and
    // ends the job; false with the reason when the font or the printer is missing.
    static bool open(const QString &printer, QString *error = nullptr);
};
