/*
 * Renders a report template from the work database, then either prints it on the named printer or
 * shows it in a modal preview.
 */
#include "report_job.h"

#include "report_output.h"
#include "report_preview.h"
#include "report_renderer.h"

namespace ReportJob {

bool run(const QString &templatePath, Database &workDb, Destination destination, const QString &printerName,
         QWidget *parent, QString *error)
{
    auto document = ReportRenderer::render(templatePath, workDb, error);
    if (!document)
        return false;
    // Printing passes on the printer's result and error; the preview returns true once it is
    // closed.
    if (destination == Destination::Printer)
        return ReportOutput::print(*document, printerName, error);
    ReportPreview preview(std::move(*document), printerName, parent);
    preview.exec();
    return true;
}

} // namespace ReportJob
