#pragma once

#include "data/database.h"
#include "printing/report_document.h"
#include "printing/report_template.h"

#include <QDate>
#include <QString>

#include <optional>

// Runs a report template over the work database: reads and checks the template, reads
// its rows and lays it out. Nothing is drawn, so a fault found here never reaches a
// printer; send the result on with ReportOutput or show it in ReportPreview.
namespace ReportRenderer {

// templatePath: found without regard to letter case in its folder.
std::optional<ReportDocument> render(const QString &templatePath, Database &workDb, QString *error,
                                     QDate today = QDate::currentDate());
std::optional<ReportDocument> render(const ReportTemplate &report, Database &workDb, QString *error,
                                     QDate today = QDate::currentDate());

// ombrapos --render: the template (a name looked up in the program folder, or a path) run over
// the work database file at workDbPath, written as a PDF file.
bool renderToPdf(const QString &templateName, const QString &workDbPath, const QString &pdfPath, QString *error);

} // namespace ReportRenderer
