/*
 * Holds the output choice for a command-line report as a struct of its own, and a line printer for
 * standard streams.
 */
#include "app/report_output_options.h"

#include <QList>

#include <utility>

using namespace Qt::StringLiterals;

std::optional<ReportOutputOptions::Choice> ReportOutputOptions::read(const QCommandLineParser &parser,
                                                                     QString *error) const
{
    const QList<std::pair<const QCommandLineOption *, Format>> outputs{
        {&pdf, Format::Pdf}, {&csv, Format::Csv}, {&xlsx, Format::Xlsx}};
    int given = 0;
    Choice choice;
    // Counts every output option that is set and keeps the last one. Two options fail even when
    // both name files, and a single option with an empty name fails at the path check.
    for (const auto &[option, format] : outputs) {
        if (parser.isSet(*option)) {
            ++given;
            choice = {format, parser.value(*option)};
        }
    }
    if (given != 1 || choice.path.isEmpty()) {
        *error = u"Give exactly one of --pdf, --csv or --xlsx with a file name."_s;
        return std::nullopt;
    }
    return choice;
}

void printLine(std::FILE *stream, const QString &text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fputc('\n', stream);
}
