#pragma once

#include <QString>

// LIKE patterns that match typed text literally, whatever characters it holds, and
// ignore the letter case of Latin letters: compare LOWER(column) LIKE pattern ESCAPE '!'.
namespace LikePattern {

// The escape character the patterns use; write ESCAPE '!' after LIKE.
inline constexpr char16_t Escape = u'!';

// Text found anywhere in the column.
QString containing(const QString &text);
// Text at the start of the column.
QString startingWith(const QString &text);

} // namespace LikePattern
