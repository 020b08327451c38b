/*
 * Draws the items of one page. paint saves the painter's state, turns on smoothing for edges and
 * scaled images, hands each placed item to PagePainter through std::visit, then restores the
 * state. PagePainter turns millimetres into device units by the device's logical resolution on
 * each axis, so at 300 dpi, 10 mm becomes about 118 dots.
 */
#include "printing/report_page_painter.h"

#include <QPaintDevice>
#include <QPainter>

namespace {

class PagePainter
{
public:
    explicit PagePainter(QPainter &painter)
        : m_painter(painter),
          m_dotsPerMmX(painter.device()->logicalDpiX() / 25.4),
          m_dotsPerMmY(painter.device()->logicalDpiY() / 25.4)
    {
    }

    void operator()(const PlacedText &text)
    {
        m_painter.setFont(text.font);
        m_painter.setPen(Qt::black);
        // Top alignment, a single line and no clipping: the text is drawn from the rect's top and
        // may run past the rect rather than be cut.
        m_painter.drawText(device(text.rectMm), int(text.alignment | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip),
                           text.text);
    }

    void operator()(const PlacedLine &line)
    {
        m_painter.setPen(pen(line.thicknessMm, line.style));
        m_painter.drawLine(QLineF(device(line.lineMm.p1()), device(line.lineMm.p2())));
    }

    void operator()(const PlacedBox &box)
    {
        // A thickness of 0 draws no outline, and an invalid fill leaves the box unfilled.
        m_painter.setPen(box.thicknessMm > 0 ? pen(box.thicknessMm, box.style) : QPen(Qt::NoPen));
        m_painter.setBrush(box.fill.isValid() ? QBrush(box.fill) : QBrush(Qt::NoBrush));
        m_painter.drawRect(device(box.rectMm));
        m_painter.setBrush(Qt::NoBrush);
    }

    void operator()(const PlacedImage &image)
    {
        m_painter.drawImage(device(image.rectMm), image.image);
    }

private:
    QPointF device(QPointF mm) const { return QPointF(mm.x() * m_dotsPerMmX, mm.y() * m_dotsPerMmY); }
    QRectF device(const QRectF &mm) const { return QRectF(device(mm.topLeft()), device(mm.bottomRight())); }

    QPen pen(double thicknessMm, Qt::PenStyle style) const
    {
        // The pen width uses the horizontal resolution only. The flat cap keeps a line from
        // reaching past its end points by half its width.
        QPen pen(Qt::black, thicknessMm * m_dotsPerMmX, style);
        pen.setCapStyle(Qt::FlatCap);
        return pen;
    }

    QPainter &m_painter;
    double m_dotsPerMmX;
    double m_dotsPerMmY;
};

} // namespace

namespace ReportPagePainter {

void paint(QPainter &painter, const ReportPage &page)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    PagePainter pagePainter(painter);
    for (const PlacedItem &item : page.items)
        std::visit(pagePainter, item);
    painter.restore();
}

} // namespace ReportPagePainter
