#pragma once

#include "printing/report_template.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Reads a report template file: a JSON text (see docs/report-templates.md) kept under
// the ".rpt" name. Everything in it is checked; the fields it names are checked later,
// against the work database it runs over (ReportData).
class ReportTemplateReader
{
public:
    static constexpr int FormatVersion = 1;

    // nullopt and, in *error, a message naming the file and the problem: a missing or
    // unreadable file, a file that is not one of our templates, or the first fault in it.
    static std::optional<ReportTemplate> read(const QString &path, QString *error);
    // The same for a template's text; images named in it are found beside path.
    static std::optional<ReportTemplate> parse(const QByteArray &text, const QString &path, QString *error);
};
