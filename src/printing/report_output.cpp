#include "printing/report_output.h"

#include "core/failure_log.h"
#include "printing/report_page_painter.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

// The PDF resolution; texts were measured for it.
constexpr int PdfDpi = 1200;

QPageLayout layoutFor(const ReportPage &page)
{
    const QSizeF size = page.sizeMm;
    const bool landscape = size.width() > size.height();
    const QSizeF portrait = landscape ? size.transposed() : size;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

} // namespace

namespace ReportOutput {

bool paintPages(const ReportDocument &document, QPagedPaintDevice &device, QString *error)
{
    if (document.pages.isEmpty()) {
        *error = u"The report has no pages to print."_s;
        return false;
    }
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = u"The PDF file %1 cannot be written: %2"_s.arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(PdfDpi);
        writer.setTitle(document.title);
        writer.setCreator(u"ombrapos"_s);
        if (!paintPages(document, writer, error))
            return false;
    }
    if (!file.commit()) {
        *error = u"The PDF file %1 cannot be written: %2"_s.arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

} // namespace ReportOutput
