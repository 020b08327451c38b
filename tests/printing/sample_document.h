#pragma once

#include "printing/report_document.h"

#include <QList>
#include <QSizeF>
#include <QString>

// A laid-out report for the output tests: one page of each size with its number on it.
namespace SampleDocument {

// Two roll pages, an A4 page upright and one on its side.
extern const QList<QSizeF> PageSizes;

ReportDocument pages(const QList<QSizeF> &sizes = PageSizes);

// What is wrong with the pages of a PDF made from pages(expected); empty when nothing is.
QString pdfMismatch(const QString &pdf, const QList<QSizeF> &expected = PageSizes);

} // namespace SampleDocument
