#include "printing/text_block_matcher.h"

#include <cmath>

TextBlockMatcher::TextBlockMatcher(QList<DrawnText> texts)
    : m_texts(std::move(texts))
{
}

int TextBlockMatcher::textOf(QPointF firstGlyph, QPointF lastGlyph, double emSize)
{
    const int next = m_current + 1;
    const int holder = firstHolderFrom(next, firstGlyph, emSize);
    const bool inCurrent = m_current >= 0 && holds(m_current, firstGlyph, emSize);
    const bool continues = m_current >= 0 && continuesCurrent(firstGlyph, emSize);
    if (continues && (holder < 0 || inCurrent)) {
        // the same text, in another font
    } else if (holder >= 0) {
        m_current = holder;
    } else if (!inCurrent && next < m_texts.size()) {
        m_current = next;
    }
    m_lastGlyph = lastGlyph;
    return m_current;
}

// On the baseline of the object before, no further on than the widest glyph it could end with.
bool TextBlockMatcher::continuesCurrent(QPointF firstGlyph, double emSize) const
{
    const double tolerance = emSize / 20;
    return std::abs(firstGlyph.y() - m_lastGlyph.y()) <= tolerance && firstGlyph.x() >= m_lastGlyph.x() - tolerance
           && firstGlyph.x() <= m_lastGlyph.x() + 2 * emSize;
}

// A single line drawn from the top of its rectangle has its baseline an ascent below that
// top, which may lie below a rectangle lower than the font. A text object starts before the
// text's advance ends: one starting where a text ends belongs to the text beside it.
bool TextBlockMatcher::holds(int index, QPointF origin, double emSize) const
{
    const QRectF &glyphs = m_texts.at(index).glyphs;
    const double bottom = std::max(glyphs.bottom(), glyphs.top() + 1.5 * emSize);
    return origin.y() >= glyphs.top() && origin.y() <= bottom && origin.x() >= glyphs.left() - emSize / 4
           && origin.x() < glyphs.right() - emSize / 20;
}

int TextBlockMatcher::firstHolderFrom(int index, QPointF origin, double emSize) const
{
    for (int i = index; i < m_texts.size(); ++i) {
        if (holds(i, origin, emSize))
            return i;
    }
    return -1;
}
