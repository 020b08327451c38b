/*
 * Turns a laid-out report into drawn pages. paintPages sets each page's size on a paged device,
 * opens one QPainter for all the pages and hands every page to ReportPagePainter. writePdf goes
 * through drawnPdf, which draws into an in-memory buffer with Qt's PDF writer at 1200 dots per
 * inch. Before painting, drawnPdf works out where each text's glyphs land in the writer's units
 * and passes both the bytes and those boxes to PdfActualText::marked. Only the marked bytes reach
 * the file, through QSaveFile.
 */
#include "printing/report_output.h"

#include "core/failure_log.h"
#include "printing/pdf_actual_text.h"
#include "printing/report_page_painter.h"

#include <QBuffer>
#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

// The PDF resolution; texts were measured for it.
constexpr int PdfDpi = 1200;

// QPageSize is always given the portrait sides, and the orientation says which way round. A 297 ×
// 210 mm page becomes a 210 × 297 mm size in landscape, while an 80 × 130 mm roll page stays
// portrait as it is. ExactMatch keeps the size from being snapped to a nearby standard paper.
QPageLayout layoutFor(const ReportPage &page)
{
    const QSizeF size = page.sizeMm;
    const bool landscape = size.width() > size.height();
    const QSizeF portrait = landscape ? size.transposed() : size;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

// Where a line of text drawn in `rect` with `alignment` puts its glyphs on `device`.
QRectF glyphBox(const PlacedText &text, const QRectF &rect, const QPaintDevice &device)
{
    // The width is measured with the device's own metrics, so it is in device units like rect.
    // Right alignment puts the text's end at the right edge, and centring splits the spare room.
    // In a rect from 0 to 1000 with a width of 300, left is 700 for right alignment and 350 for
    // centred text.
    const double width = QFontMetricsF(text.font, &device).horizontalAdvance(text.text);
    double left = rect.left();
    if (text.alignment & Qt::AlignRight)
        left = rect.right() - width;
    else if (text.alignment & Qt::AlignHCenter)
        left = rect.center().x() - width / 2;
    return QRectF(left, rect.top(), width, rect.height());
}

// Each page's texts where the PDF writer draws them, in its device units.
QList<QList<DrawnText>> drawnTexts(const ReportDocument &document, const QPaintDevice &device)
{
    // At 1200 dpi this is about 47.24 units per millimetre, so a text 10 mm from the left starts
    // near 472.
    const double dotsPerMm = device.logicalDpiX() / 25.4;
    QList<QList<DrawnText>> pages;
    for (const ReportPage &page : document.pages) {
        QList<DrawnText> texts;
        for (const PlacedItem &item : page.items) {
            const auto *text = std::get_if<PlacedText>(&item);
            // Empty texts are left out, but every page still adds its list, even an empty one, so
            // the lists stay in step with the pages.
            if (text && !text->text.isEmpty()) {
                const QRectF rect(text->rectMm.topLeft() * dotsPerMm, text->rectMm.size() * dotsPerMm);
                texts << DrawnText{glyphBox(*text, rect, device), text->text};
            }
        }
        pages << texts;
    }
    return pages;
}

// The pages drawn by Qt's PDF writer, each text then marked with what was drawn.
std::optional<QByteArray> drawnPdf(const ReportDocument &document, QString *error)
{
    QByteArray pdf;
    QList<QList<DrawnText>> texts;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(PdfDpi);
        writer.setTitle(document.title);
        writer.setCreator(u"ombrapos"_s);
        // Measured after setResolution, since the device units follow the writer's resolution.
        texts = drawnTexts(document, writer);
        if (!ReportOutput::paintPages(document, writer, error))
            return std::nullopt;
    }
    return PdfActualText::marked(pdf, texts, error);
}

} // namespace

namespace ReportOutput {

bool paintPages(const ReportDocument &document, QPagedPaintDevice &device, QString *error)
{
    // An empty document is refused before the device's layout is touched.
    if (document.pages.isEmpty()) {
        *error = u"The report has no pages to print."_s;
        return false;
    }
    // The first page's layout must be set before QPainter::begin, which starts the first page.
    device.setPageLayout(layoutFor(document.pages.first()));
    QPainter painter;
    if (!painter.begin(&device)) {
        *error = u"The report cannot be drawn on this device."_s;
        return false;
    }
    for (qsizetype i = 0; i < document.pages.size(); ++i) {
        const ReportPage &page = document.pages.at(i);
        if (i > 0) {
            // a preview cannot change its page size once begun; pages of one size never ask it to
            const QPageLayout layout = layoutFor(page);
            // A later page's layout is set only when it differs. If the device refuses, the
            // refusal is logged and the page is drawn on the previous size instead of stopping.
            if (!device.pageLayout().isEquivalentTo(layout) && !device.setPageLayout(layout))
                FailureLog::record(u"Printing page %1 of %2"_s.arg(i + 1).arg(document.title),
                                   u"the device keeps the size of the page before"_s);
            device.newPage();
        }
        ReportPagePainter::paint(painter, page);
    }
    if (!painter.end()) {
        *error = u"The report could not be finished on this device."_s;
        return false;
    }
    return true;
}

bool writePdf(const ReportDocument &document, const QString &path, QString *error)
{
    const auto pdf = drawnPdf(document, error);
    if (!pdf)
        return false;
    QSaveFile file(path);
    // The file is replaced only when every byte was written and the commit succeeded. Any failing
    // step leaves the old file in place and reports the file's error text.
    if (!file.open(QIODevice::WriteOnly) || file.write(*pdf) != pdf->size() || !file.commit()) {
        *error = u"The PDF file %1 cannot be written: %2"_s.arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

} // namespace ReportOutput
