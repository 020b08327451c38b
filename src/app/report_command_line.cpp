/*
 * Shared steps of the command-line reports: reading the one output option, rejecting stray words,
 * opening the shop read-only with its configuration and details, preparing a work database in a
 * temporary folder and drawing a PDF. run() fixes the order of parse, then the PDF check, then
 * build, and each step ends in one of the exit codes Written, Failed or BadArgument.
 */
#include "app/report_command_line.h"

#include "data/database.h"
#include "data/read_only_database.h"
#include "data/system_config_loader.h"
#include "data/work_database.h"
#include "printing/report_output.h"
#include "printing/report_renderer.h"
#include "printing/template_finder.h"
#include "session/main_menu_setup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QTemporaryDir>

#include <utility>

using namespace Qt::StringLiterals;

namespace ReportCommandLine {

std::optional<Output> OutputOptions::read(const QCommandLineParser &parser, QString *error) const
{
    // Each option is paired with its format. The loop counts how many were set and keeps the last
    // one seen, so --pdf a.pdf --csv b.csv gives a count of 2 and fails.
    const QList<std::pair<const QCommandLineOption *, Format>> outputs{
        {&pdf, Format::Pdf}, {&csv, Format::Csv}, {&xlsx, Format::Xlsx}};
    int given = 0;
    Output output;
    for (const auto &[option, format] : outputs) {
        if (parser.isSet(*option)) {
            ++given;
            output = {format, parser.value(*option)};
        }
    }
    // An option given with an empty name, such as --csv "", is rejected here as well.
    if (given != 1 || output.path.isEmpty()) {
        *error = u"Give exactly one of --pdf, --csv or --xlsx with a file name."_s;
        return std::nullopt;
    }
    return output;
}

bool parse(QCommandLineParser &parser, const QStringList &arguments, QString *error)
{
    // QCommandLineParser takes the first argument as the program name, so arguments must start
    // with it.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        *error = u"Unexpected argument \"%1\"."_s.arg(parser.positionalArguments().constFirst());
        return false;
    }
    return true;
}

std::optional<Shop> openShop(const QString &connection, QString *error)
{
    Shop shop;
    shop.db = ReadOnlyDatabase::open(connection, error);
    if (!shop.db)
        return std::nullopt;
    const auto config = loadSystemConfig(*shop.db);
    const auto details = MainMenuSetup::loadShopDetails(*shop.db);
    // Both loaders report through the database, so its last error is the reason given.
    if (!config || !details) {
        *error = shop.db->lastError();
        return std::nullopt;
    }
    shop.config = *config;
    shop.details = *details;
    return shop;
}

std::unique_ptr<Database> workDatabaseIn(const QTemporaryDir &folder, const ShopDetails &details, QString *error)
{
    // The work database file lives inside the temporary folder, so the caller must keep the folder
    // alive for as long as it uses the result.
    auto work = folder.isValid() ? WorkDatabase::rebuild(folder.filePath(u"Kelt23N.db"_s), u"Provinces"_s, error)
                                 : nullptr;
    if (!work || !MainMenuSetup::copyShopIntoWorkDb(*work, details, error))
        return nullptr;
    return work;
}

bool writePdf(const QString &templateFile, Database &work, const QString &path, QString *error)
{
    const auto document = ReportRenderer::render(TemplateFinder::resolve(templateFile), work, error);
    return document && ReportOutput::writePdf(*document, path, error);
}

int run(const QString &usage, const std::function<std::optional<Format>(QString *error)> &parse,
        const std::function<int(QString *error)> &build, std::FILE *errors)
{
    QString error;
    const auto format = parse(&error);
    if (!format) {
        printLine(errors, error);
        printLine(errors, usage);
        return BadArgument;
    }
    // This is checked before build, so a PDF request fails without opening the shop or building
    // anything.
    if (*format == Format::Pdf && !qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        printLine(errors, u"ombrapos --report --pdf needs the program's QApplication; it was started without one"_s);
        return Failed;
    }
    const int code = build(&error);
    // On Written nothing goes to errors, and any summary is left to build.
    if (code != Written)
        printLine(errors, error);
    return code;
}

void printLine(std::FILE *stream, const QString &text)
{
    // fputs adds no line break of its own, hence the fputc.
    std::fputs(text.toUtf8().constData(), stream);
    std::fputc('\n', stream);
}

} // namespace ReportCommandLine
