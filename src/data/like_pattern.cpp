#include "like_pattern.h"

using namespace Qt::StringLiterals;

namespace {

// The lower-case text with the escape character and both wildcards escaped.
QString literal(const QString &text)
{
    QString escaped = text.toLower();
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

} // namespace LikePattern
