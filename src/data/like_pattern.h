#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

// LIKE patterns that match typed text literally, whatever characters it holds, and
// ignore the letter case of Latin letters: compare them with condition(column).
namespace LikePattern {

// Text found anywhere in the column.
QString containing(const QString &text);
// Text at the start of the column.
QString startingWith(const QString &text);

// "LOWER(column) LIKE ? ESCAPE '!'": the comparison the patterns are made for.
QString condition(const QString &column);

// A WHERE condition that every word occurs in the column, with its bound values.
struct AllWords
{
    QString sql;         // the conditions joined by AND; empty for no words
    QVariantList values;
};
AllWords containingAll(const QString &column, const QStringList &words);

} // namespace LikePattern
