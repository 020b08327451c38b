/*
 * Finds the printer by name, or the system default for an empty name, then sets up a printer to
 * draw a report over its whole page and leaves the drawing to ReportOutput::paintPages. print
 * builds its own printer from that lookup, and printOn serves callers that already hold a set-up
 * printer.
 */
#include "printing/ui/report_printing.h"

#include "printing/report_output.h"

#include <QPrinter>
#include <QPrinterInfo>

using namespace Qt::StringLiterals;

namespace ReportPrinting {

QPrinterInfo printerInfo(const QString &printerName)
{
    return printerName.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(printerName);
}

bool print(const ReportDocument &document, const QString &printerName, QString *error)
{
    const QPrinterInfo info = printerInfo(printerName);
    if (info.isNull()) {
        *error = printerName.isEmpty() ? u"No printer is installed on this computer."_s
                                       : u"The printer \"%1\" is not installed on this computer."_s.arg(printerName);
        return false;
    }
    // HighResolution uses the printer's own resolution rather than the screen's, so pages are
    // drawn at print quality.
    QPrinter printer(info, QPrinter::HighResolution);
    return printOn(document, printer, error);
}

bool printOn(const ReportDocument &document, QPrinter &printer, QString *error)
{
    // Full page puts the origin at the paper's corner rather than inside the printable area, so
    // the report's own layout decides the margins.
    printer.setFullPage(true);
    printer.setDocName(document.title);
    return ReportOutput::paintPages(document, printer, error);
}

} // namespace ReportPrinting
