#pragma once

#include "printing/report_data.h"
#include "printing/report_document.h"
#include "printing/report_template.h"

#include <QDate>

// Lays a template out over its data: bands placed down the page in millimetres, texts
// broken into lines (Thai at word boundaries) and cut to their width, pages broken with
// the page header repeated, a roll cut to the length of what it holds.
namespace ReportLayouter {

// today: the date that {Today} shows.
ReportDocument layOut(const ReportTemplate &report, const ReportData &data, QDate today = QDate::currentDate());

} // namespace ReportLayouter
