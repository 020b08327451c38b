#pragma once

#include "data/database.h"
#include "widgets/dialog_runner.h"

#include <QString>

class QWidget;

// One run of a report as the sales and report windows ask for it: a template over the
// work database, to the preview window or to a printer. The template and its data are
// checked and laid out before anything is shown or sent.
namespace ReportJob {

enum class Destination { Preview = 0, Printer = 1 };

// printerName: the device name chosen for this document; empty for the default printer.
// The preview is shown maximised over parent by showPreview (modally unless a test works it).
// False with a message naming the template and the problem when the template, its data or
// the printer fail; then nothing has been printed.
bool run(const QString &templatePath, Database &workDb, Destination destination, const QString &printerName,
         QWidget *parent, QString *error, const DialogRunner &showPreview = DialogRunners::modal());

} // namespace ReportJob
