#pragma once

#include "session/display_font.h"

#include <QFont>

// Fonts of the program's windows: the named Thai fonts with the installed Thai fonts as fallbacks.
namespace Fonts {

QFont thaiFont(const QString &family, int pointSize, bool bold = false);
QFont displayFont(const DisplayFont &font);

} // namespace Fonts
