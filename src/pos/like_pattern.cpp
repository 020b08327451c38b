#include "like_pattern.h"

using namespace Qt::StringLiterals;

namespace LikePattern {

// Lowercases the text and escapes with "!" so it matches literally inside %…%; "!" is escaped
// first so the escapes added after it are not doubled: "50%_a" becomes "%50!%!_a%". The query must
// declare "!" as its ESCAPE character.
QString containing(const QString &text)
{
    QString escaped = text.toLower();
    escaped.replace(u'!', u"!!"_s).replace(u'%', u"!%"_s).replace(u'_', u"!_"_s);
    return u'%' + escaped + u'%';
}

} // namespace LikePattern
