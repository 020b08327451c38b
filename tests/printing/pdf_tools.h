#pragma once

#include "printing/report_document.h"

#include <QList>
#include <QSizeF>
#include <QString>

#include <optional>

// What poppler-utils read back from a PDF file; nullopt with the reason in *error when
// the tool is missing or fails.
namespace PdfTools {

// The text of every page, as pdftotext gives it.
std::optional<QString> text(const QString &pdfPath, QString *error);
// Each page's size in millimetres, as pdfinfo gives it.
std::optional<QList<QSizeF>> pageSizesMm(const QString &pdfPath, QString *error);

// pdftotext gives Thai back with the tone marks that the fonts draw as shifted variants
// turned into private-use codes, with sara am in two pieces and with blanks between
// words; texts are compared in this form, with marks, variants and blanks taken out.
QString comparable(const QString &text);

// The text read back in content order (pdftotext -raw), NFKC-normalised and without blanks.
std::optional<QString> readBack(const QString &pdfPath, QString *error);
// The texts a document draws, in drawing order and in the form readBack gives.
QString drawn(const ReportDocument &document);

} // namespace PdfTools
