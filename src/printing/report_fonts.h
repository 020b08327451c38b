#pragma once

#include "printing/report_template.h"

#include <QFont>
#include <QString>

#include <optional>

// The fonts templates ask for are the Thai fonts of Windows ("AngsanaUPC", "Cordia New", ...);
// where they are not installed, the Thai TLWG fonts stand in at a size that matches
// their smaller drawing (the same pairs and factors as the TLWG fontconfig rules).
namespace ReportFonts {

struct Substitute
{
    QString family;
    double sizeFactor = 1;
};

// The stand-in for a Windows Thai font; nullopt for a name that has none.
std::optional<Substitute> substituteFor(const QString &family);

// The font to draw with: the family itself when installed, else its stand-in at the scaled
// size; always with a Thai fallback for characters the family lacks. Hinting is off, so a
// text measures the same at every resolution and a laid-out line fits on any device.
QFont resolve(const ReportFont &wanted);

} // namespace ReportFonts
