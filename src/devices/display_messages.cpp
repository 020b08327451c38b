/*
 * Builds each display message as raw bytes for one command set. Texts are encoded to Windows-874
 * and then fitted to lines by DisplayLine. The default set puts its own prefix sequences before
 * the upper and lower lines. The Epson set clears with its own sequence and writes lines back to
 * back.
 */
#include "devices/display_messages.h"

#include "core/decimal_reading.h"
#include "devices/display_line.h"
#include "devices/windows874.h"

using namespace Qt::StringLiterals;

namespace {

// Fixed command sequences for each set, sent exactly as written.
const QByteArray DefaultClear = QByteArrayLiteral("\x1b\x40");
const QByteArray DefaultLowerLine = QByteArrayLiteral("\x1b\x44");
const QByteArray DefaultBeforeItem = QByteArrayLiteral("\x1b\x55");
const QByteArray EpsonClear = QByteArrayLiteral("\x0c");
const QByteArray EpsonWelcomeBreak = QByteArrayLiteral("\x0a\x0d");

QByteArray encoded(const QString &text)
{
    return Windows874::encode(text);
}

QByteArray totalLine(const QString &total)
{
    return encoded(u"TOTAL = "_s + total);
}

} // namespace

DisplayMessages::DisplayMessages(DisplayCommandSet commandSet)
    : m_commandSet(commandSet)
{
}

QString DisplayMessages::itemText(double quantity, const QString &amount)
{
    // When DecimalReading gives no value, the quantity falls back to QString::number.
    const auto decimal = DecimalReading::of(quantity);
    return u" x"_s + (decimal ? decimal->toPlainText() : QString::number(quantity)) + u"= "_s + amount;
}

QByteArray DisplayMessages::clear() const
{
    return isEpson() ? EpsonClear : DefaultClear;
}

QByteArray DisplayMessages::upperLine(const QByteArray &line) const
{
    // In the default set, every upper line carries its own clear in front.
    return isEpson() ? line : DefaultClear + line;
}

QByteArray DisplayMessages::lowerLine(const QByteArray &line) const
{
    return isEpson() ? line : DefaultLowerLine + line;
}

QByteArray DisplayMessages::welcome(const QString &shopNameEnglish) const
{
    // The name is cut after encoding, to 20 bytes.
    const QByteArray name = encoded(shopNameEnglish).left(DisplayLine::Width);
    // The two sets also differ in the greeting's leading spaces (three here, two below) and in the
    // line break.
    if (isEpson())
        return EpsonClear + "   WELCOME TO ... " + EpsonWelcomeBreak + name;
    return DefaultClear + "  WELCOME TO ... " + DefaultLowerLine + name;
}

QByteArray DisplayMessages::item(const QString &itemLabel, const QString &itemText, const QString &total) const
{
    // Label and text are joined before encoding, so a long pair keeps its last 20 bytes.
    const QByteArray upper = DisplayLine::rightKeepEnd(encoded(itemLabel + itemText));
    const QByteArray lower = DisplayLine::rightKeepEnd(totalLine(total));
    // In the default set, DefaultBeforeItem is followed by upperLine's own clear.
    return (isEpson() ? EpsonClear : DefaultBeforeItem) + upperLine(upper) + lowerLine(lower);
}

QByteArray DisplayMessages::total(const QString &total) const
{
    // Only one line is sent; the total keeps its start when longer than 20 bytes.
    return clear() + DisplayLine::rightKeepStart(totalLine(total));
}

QByteArray DisplayMessages::cardWait(const QString &total) const
{
    // "Processing Pls, Wait" is exactly 20 bytes, so it fills the lower line.
    return this->total(total) + lowerLine("Processing Pls, Wait");
}

QByteArray DisplayMessages::cashResult(const QString &received, const QString &change) const
{
    const QByteArray upper = DisplayLine::labelledAmount("CASH", encoded(received));
    const QByteArray lower = DisplayLine::labelledAmount("CHANGE", encoded(change));
    return clear() + upperLine(upper) + lowerLine(lower);
}

QByteArray DisplayMessages::cardResult(const QString &total) const
{
    // 7 spaces plus the 13-byte text make a 20-byte line.
    const QByteArray upper = QByteArray(7, ' ') + "Credit Card  ";
    const QByteArray lower = DisplayLine::rightKeepStart(encoded(u"NET = "_s + total));
    return clear() + upperLine(upper) + lowerLine(lower);
}

QByteArray DisplayMessages::thanks(const QString &text) const
{
    // No command bytes are sent: 40 spaces come first, then the text padded or cut to 40.
    return QByteArray(DisplayLine::ScreenWidth, ' ') + DisplayLine::wholeScreen(encoded(text));
}

QByteArray DisplayMessages::standby(const QString &text) const
{
    // Twice as many leading spaces as thanks(): 80 before the 40-byte text.
    return QByteArray(2 * DisplayLine::ScreenWidth, ' ') + DisplayLine::wholeScreen(encoded(text));
}

QByteArray DisplayMessages::closed() const
{
    // Both fixed texts are exactly 20 bytes, one per line.
    return clear() + "** THIS IS CLOSED **" + lowerLine("NEXT STATION, PLEASE");
}
