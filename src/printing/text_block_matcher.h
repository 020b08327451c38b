#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

// One text drawn on a page, in the drawing device's units: the box its glyphs take (from
// where the first glyph starts to where the line's advance ends, the height of its line's
// rectangle) and the text.
struct DrawnText
{
    QRectF glyphs;
    QString text;
};

// Tells which drawn text a PDF text object belongs to. One text becomes one or more text
// objects in drawing order (one for each font its characters need); a text object is known by
// the origins of its first and last glyphs and the size of its font.
class TextBlockMatcher
{
public:
    explicit TextBlockMatcher(QList<DrawnText> texts);

    // The index of the text the next text object draws; -1 before any text.
    // A text object going on where the one before ended continues that one's text.
    int textOf(QPointF firstGlyph, QPointF lastGlyph, double emSize);

private:
    bool continuesCurrent(QPointF firstGlyph, double emSize) const;
    bool holds(int index, QPointF origin, double emSize) const;
    int firstHolderFrom(int index, QPointF origin, double emSize) const;

    QList<DrawnText> m_texts;
    int m_current = -1;
    QPointF m_lastGlyph;    // of the text object before
};
