/*
 * Joins the steps of producing a report. The path form resolves and reads the template, then
 * passes it to the template form, which loads its rows from the work database and lays them out.
 * renderToPdf opens the database file read-only, renders the named template and writes the PDF.
 * Each step stops at its first failure, with the reason in *error.
 */
#include "printing/report_renderer.h"

#include "data/read_only_database.h"
#include "printing/report_data.h"
#include "printing/report_layouter.h"
#include "printing/report_output.h"
#include "printing/report_template_reader.h"
#include "printing/template_finder.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace ReportRenderer {

std::optional<ReportDocument> render(const QString &templatePath, Database &workDb, QString *error, QDate today)
{
    const auto report = ReportTemplateReader::read(TemplateFinder::resolve(templatePath), error);
    if (!report)
        return std::nullopt;
    return render(*report, workDb, error, today);
}

std::optional<ReportDocument> render(const ReportTemplate &report, Database &workDb, QString *error, QDate today)
{
    const auto data = ReportData::load(workDb, report, error);
    if (!data)
        return std::nullopt;
    return ReportLayouter::layOut(report, *data, today);
}

bool renderToPdf(const QString &templateName, const QString &workDbPath, const QString &pdfPath, QString *error)
{
    // The file is checked first so that a missing database gets its own message rather than an
    // open error.
    if (!QFileInfo(workDbPath).isFile()) {
        *error = u"The work database %1 does not exist."_s.arg(QDir::toNativeSeparators(workDbPath));
        return false;
    }
    QString openError;
    auto workDb = ReadOnlyDatabase::open(workDbPath, &openError);
    if (!workDb) {
        *error = u"The work database %1 cannot be opened: %2"_s.arg(QDir::toNativeSeparators(workDbPath), openError);
        return false;
    }
    const auto document = render(templateName, *workDb, error);
    return document && ReportOutput::writePdf(*document, pdfPath, error);
}

} // namespace ReportRenderer
