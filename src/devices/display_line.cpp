/*
 * Pads with leading spaces or cuts encoded byte strings to the display's line width, or to the
 * whole-screen width.
 */
#include "devices/display_line.h"

namespace {

QByteArray padInFront(const QByteArray &text, qsizetype width)
{
    // Needs width >= text.size(); every caller checks that first.
    return QByteArray(width - text.size(), ' ') + text;
}

} // namespace

namespace DisplayLine {

QByteArray rightKeepEnd(const QByteArray &text)
{
    return text.size() < Width ? padInFront(text, Width) : text.right(Width);
}

QByteArray rightKeepStart(const QByteArray &text)
{
    return text.size() < Width ? padInFront(text, Width) : text.left(Width);
}

QByteArray labelledAmount(const QByteArray &label, const QByteArray &amount)
{
    // Example: "CASH" (4) and "1,250.00" (8) leave a gap of 8, giving 4+8+8 = 20 bytes. A negative
    // gap drops the label.
    const qsizetype gap = Width - label.size() - amount.size();
    const QByteArray line = gap >= 0 ? label + QByteArray(gap, ' ') + amount : amount;
    // Only an amount longer than 20 bytes is cut here, keeping its end.
    return line.right(Width);
}

QByteArray wholeScreen(const QByteArray &text)
{
    // Unlike the 20-wide helpers, a text of exactly 40 bytes gets no padding and is not cut.
    return text.size() > ScreenWidth ? text.left(ScreenWidth) : padInFront(text, ScreenWidth);
}

} // namespace DisplayLine
