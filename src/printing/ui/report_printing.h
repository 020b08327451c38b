#pragma once

#include "printing/report_document.h"

#include <QString>

class QPrinter;
class QPrinterInfo;

// Sends a laid-out report to a printer, each page in its own size. Every function returns
// false with the reason in *error.
namespace ReportPrinting {

// The printer by the device name the user chose, the system's default printer for an empty
// name; a null info when it is not installed.
QPrinterInfo printerInfo(const QString &printerName);

// printerName: the device name the user chose; empty for the system's default printer.
// Nothing is sent when the printer is not installed.
bool print(const ReportDocument &document, const QString &printerName, QString *error);

// Draws on a printer set up by the caller (a print dialog's choice, or the preview's printer).
bool printOn(const ReportDocument &document, QPrinter &printer, QString *error);

} // namespace ReportPrinting
