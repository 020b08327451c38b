/*
 * Builds the program's fonts: the requested family first, then fixed Thai families that Qt tries
 * for glyphs the first one lacks.
 */
#include "widgets/fonts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace Fonts {

QFont thaiFont(const QString &family, int pointSize, bool bold)
{
    QFont font;
    font.setFamilies({family, u"Laksaman"_s, u"Garuda"_s, u"Loma"_s, u"Norasi"_s});
    // A size of zero or less becomes 12 points.
    font.setPointSize(pointSize > 0 ? pointSize : 12);
    font.setBold(bold);
    return font;
}

QFont displayFont(const DisplayFont &font)
{
    return thaiFont(font.name, font.size, font.bold);
}

} // namespace Fonts
