#pragma once

#include "printing/report_document.h"

class QPainter;

// Draws one laid-out page on whatever device the painter is open on (PDF writer, printer,
// preview, image), converting millimetres by the device's resolution. The painter must
// have no transformation of its own.
namespace ReportPagePainter {

void paint(QPainter &painter, const ReportPage &page);

} // namespace ReportPagePainter
