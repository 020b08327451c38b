/*
 * Builds LIKE patterns and conditions that match typed text literally. The text is lowered and its
 * '!', '%' and '_' are escaped with '!'. condition() lowers the column on the SQL side, so both
 * sides are compared in the same case.
 */
#include "data/like_pattern.h"

#include "core/input_text.h"

using namespace Qt::StringLiterals;

namespace {

// The lower-case text with the escape character and both wildcards escaped.
QString literal(const QString &text)
{
    QString escaped = InputText::withoutControls(text).toLower();
    // '!' has to be doubled first: "5%" becomes "5!%", while escaping '!' last would turn that
    // into "5!!%", a literal '!' followed by a wildcard.
    escaped.replace(u'!', u"!!"_s).replace(u'%', u"!%"_s).replace(u'_', u"!_"_s);
    return escaped;
}

} // namespace

namespace LikePattern {

QString containing(const QString &text)
{
    return u'%' + literal(text) + u'%';
}

QString startingWith(const QString &text)
{
    return literal(text) + u'%';
}

QString condition(const QString &column)
{
    return u"LOWER(%1) LIKE ? ESCAPE '!'"_s.arg(column);
}

AllWords containingAll(const QString &column, const QStringList &words)
{
    QStringList conditions;
    AllWords all;
    for (const QString &word : words) {
        conditions << condition(column);
        all.values << containing(word);
    }
    // For words {"red", "tea"} this gives two LIKE conditions joined by AND, with the values
    // "%red%" and "%tea%" bound in that order.
    all.sql = conditions.join(u" AND "_s);
    return all;
}

} // namespace LikePattern
