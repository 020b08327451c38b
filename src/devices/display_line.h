#pragma once

#include <QByteArray>

// Fits encoded texts to the customer display's lines of 20 positions (40 for the whole screen).
namespace DisplayLine {

constexpr qsizetype Width = 20;
constexpr qsizetype ScreenWidth = 2 * Width;

// Spaces in front up to 20; a longer text keeps its last 20 bytes, so an amount stays visible.
QByteArray rightKeepEnd(const QByteArray &text);
// Spaces in front up to 20; a longer text keeps its first 20 bytes.
QByteArray rightKeepStart(const QByteArray &text);
// "CASH      1,250.00": the label, spaces and the formatted amount in 20 bytes; an amount
// too wide for the label stands alone, cut to its last 20 bytes.
QByteArray labelledAmount(const QByteArray &label, const QByteArray &amount);
// Spaces in front up to 40; a longer text keeps its first 40 bytes.
QByteArray wholeScreen(const QByteArray &text);

} // namespace DisplayLine
