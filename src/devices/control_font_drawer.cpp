/*
 * Opens a drawer by printing one character in a special font. It checks the font, then the
 * printer, then paints and ends the job. Each failure becomes false plus a reason through
 * refuse().
 */
#include "devices/control_font_drawer.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

using namespace Qt::StringLiterals;

namespace {

constexpr int FontSize = 10;

// Writes the reason only when error is non-null and always returns false, so callers can return it
// directly.
bool refuse(const QString &reason, QString *error)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

bool ControlFontDrawer::fontAvailable()
{
    // Fonts are known only to a GUI application; a console run has none to offer.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    // The font name is matched case-insensitively.
    return QFontDatabase::families().contains(FontName, Qt::CaseInsensitive);
}

bool ControlFontDrawer::open(const QString &printer, QString *error)
{
    if (!fontAvailable())
        return refuse(u"The printer font \"%1\" is not installed"_s.arg(FontName), error);

    QPrinter device(QPrinter::HighResolution);
    // With an empty name, QPrinter keeps the system's default printer.
    if (!printer.isEmpty())
        device.setPrinterName(printer);
    if (!device.isValid())
        return refuse(u"The printer \"%1\" is not available"_s.arg(printer), error);

    QPainter painter;
    if (!painter.begin(&device))
        return refuse(u"The printer \"%1\" cannot start a job"_s.arg(device.printerName()), error);
    const QFont font(FontName, FontSize);
    painter.setFont(font);
    // Putting the baseline at the font's ascent places the glyph's top at the page's top edge.
    painter.drawText(QPointF(0, QFontMetricsF(font, &device).ascent()), u"A"_s);
    if (!painter.end())
        return refuse(u"The printer \"%1\" did not take the job"_s.arg(device.printerName()), error);
    return true;
}
