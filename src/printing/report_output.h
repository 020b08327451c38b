#pragma once

#include "printing/report_document.h"

#include <QString>

class QPagedPaintDevice;

// Draws a laid-out report into a PDF file or on a paged device, each page in its own size (a
// roll's page is as long as its content); ReportPrinting sends it to a printer. Every function
// returns false with the reason in *error.
namespace ReportOutput {

// Writes the file only when every page was drawn; an old file of that name stays until then.
bool writePdf(const ReportDocument &document, const QString &path, QString *error);

// Draws every page on a device that has not begun painting yet.
bool paintPages(const ReportDocument &document, QPagedPaintDevice &device, QString *error);

} // namespace ReportOutput
