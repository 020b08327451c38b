#include "printing/report_fonts.h"

#include <QFontDatabase>

using namespace Qt::StringLiterals;

namespace {

struct Pair
{
    QString namePart;       // matched anywhere in the requested name, without regard to case
    ReportFonts::Substitute substitute;
};

const QList<Pair> &pairs()
{
    // Order matters because the first matching part wins. A requested "AngsanaUPC" at 16 pt that
    // is not installed matches the first pair and is drawn at 16 × 0.67 = 10.72 pt.
    static const QList<Pair> list = {
        {u"Angsana"_s, {u"Kinnari"_s, 0.67}},
        {u"Browallia"_s, {u"Garuda"_s, 0.68}},
        {u"Cordia"_s, {u"Umpush"_s, 0.65}},
        {u"TH Sarabun"_s, {u"Laksaman"_s, 0.66}},
        {u"Kodchiang"_s, {u"Norasi"_s, 0.67}},
        {u"Eucrosia"_s, {u"Norasi"_s, 0.67}},
        {u"Jasmine"_s, {u"Kinnari"_s, 0.67}},
        {u"Dillenia"_s, {u"Kinnari"_s, 0.67}},
        {u"Freesia"_s, {u"Garuda"_s, 0.67}},
        {u"Iris"_s, {u"Garuda"_s, 0.67}},
        {u"Lily"_s, {u"Garuda"_s, 0.67}},
        {u"Tahoma"_s, {u"Loma"_s, 1.0}},
        {u"Sans Serif"_s, {u"Loma"_s, 1.0}},
    };
    return list;
}

// The family listed second in every resolved font, used for characters the first family lacks.
const QString ThaiFallback = u"Garuda"_s;

} // namespace

namespace ReportFonts {

std::optional<Substitute> substituteFor(const QString &family)
{
    for (const Pair &pair : pairs()) {
        if (family.contains(pair.namePart, Qt::CaseInsensitive))
            return pair.substitute;
    }
    return std::nullopt;
}

QFont resolve(const ReportFont &wanted)
{
    QString family = wanted.family;
    double size = wanted.pointSize;
    // An installed family is used at its own size, even when the list names it.
    if (!QFontDatabase::hasFamily(family)) {
        if (const auto substitute = substituteFor(family)) {
            family = substitute->family;
            size *= substitute->sizeFactor;
        }
    }
    QFont font;
    // Qt tries the families in this order for each character.
    font.setFamilies({family, ThaiFallback});
    font.setPointSizeF(size);
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace ReportFonts
