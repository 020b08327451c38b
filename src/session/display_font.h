#pragma once

#include <QString>

// The font the main window and the lists use, from the user's settings.
struct DisplayFont
{
    QString name = QStringLiteral("KodchiangUPC");
    int size = 20;
    bool bold = false;
};
