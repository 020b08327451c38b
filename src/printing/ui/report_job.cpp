/*
 * Renders the template first, so a template or data fault returns false before any preview opens
 * or printer is used. The laid-out document then goes either to ReportPrinting or into a
 * ReportPreview, which showPreview displays.
 */
#include "printing/ui/report_job.h"

#include "printing/report_renderer.h"
#include "printing/ui/report_preview.h"
#include "printing/ui/report_printing.h"

namespace ReportJob {

bool run(const QString &templatePath, Database &workDb, Destination destination, const QString &printerName,
         QWidget *parent, QString *error, const DialogRunner &showPreview)
{
    auto document = ReportRenderer::render(templatePath, workDb, error);
    if (!document)
        return false;
    if (destination == Destination::Printer)
        return ReportPrinting::print(*document, printerName, error);
    ReportPreview preview(std::move(*document), printerName, parent);
    showPreview(preview);
    return true;
}

} // namespace ReportJob
