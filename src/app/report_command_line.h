#pragma once

#include "core/system_config.h"
#include "session/shop_details.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

class Database;
class QTemporaryDir;

// What the command-line reports share: their output options, exit codes and the shop they read.
namespace ReportCommandLine {

constexpr int Written = 0;
constexpr int Failed = 1;
constexpr int BadArgument = 2;

enum class Format { Pdf, Csv, Xlsx };

// The file a report writes: exactly one of --pdf, --csv or --xlsx with its name.
struct Output
{
    Format format = Format::Pdf;
    QString path;
};

struct OutputOptions
{
    QCommandLineOption pdf{QStringLiteral("pdf"), QStringLiteral("PDF file to write."), QStringLiteral("file")};
    QCommandLineOption csv{QStringLiteral("csv"), QStringLiteral("CSV file to write."), QStringLiteral("file")};
    QCommandLineOption xlsx{QStringLiteral("xlsx"), QStringLiteral("XLSX file to write."), QStringLiteral("file")};

    void addTo(QCommandLineParser &parser) const { parser.addOptions({pdf, csv, xlsx}); }
    // nullopt with the reason in *error unless exactly one was given, with a file name.
    std::optional<Output> read(const QCommandLineParser &parser, QString *error) const;
};

// Parses the arguments; false with the reason for an unknown option or a bare word.
bool parse(QCommandLineParser &parser, const QStringList &arguments, QString *error);

// The shop a report reads, with its configuration and details; nullopt with the reason.
struct Shop
{
    std::unique_ptr<Database> db;
    SystemConfig config;
    ShopDetails details;
};
std::optional<Shop> openShop(const QString &connection, QString *error);

// A work database in the folder with the shop's heading for the templates; nullptr with the reason.
std::unique_ptr<Database> workDatabaseIn(const QTemporaryDir &folder, const ShopDetails &details, QString *error);

// Draws the template over the work database into a PDF file.
bool writePdf(const QString &templateFile, Database &work, const QString &path, QString *error);

// Runs a report command: `parse` reads the arguments (nullopt: a bad argument, reported with the
// usage), `build` builds and writes the report and returns the exit code. A PDF needs the
// program's QGuiApplication. Failures go to `errors`.
int run(const QString &usage, const std::function<std::optional<Format>(QString *error)> &parse,
        const std::function<int(QString *error)> &build, std::FILE *errors);

// run() over a command's own options, which name their output in `output`.
template <class Options>
int run(const QStringList &arguments, const QString &usage,
        std::optional<Options> (*parseOptions)(const QStringList &arguments, QString *error),
        int (*buildAndWrite)(Options &options, std::FILE *out, QString *error), std::FILE *out, std::FILE *errors)
{
    std::optional<Options> options;
    const auto parse = [&](QString *error) {
        options = parseOptions(arguments, error);
        return options ? std::optional(options->output.format) : std::nullopt;
    };
    return run(usage, parse, [&](QString *error) { return buildAndWrite(*options, out, error); }, errors);
}

// Writes a line of UTF-8 text and a line break to a standard stream.
void printLine(std::FILE *stream, const QString &text);

} // namespace ReportCommandLine
