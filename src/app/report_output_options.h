#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include <cstdio>
#include <optional>

// The file a command-line report writes: exactly one of --pdf, --csv or --xlsx with its name.
struct ReportOutputOptions
{
    enum class Format { Pdf, Csv, Xlsx };
    struct Choice
    {
        Format format = Format::Pdf;
        QString path;
    };

    QCommandLineOption pdf{QStringLiteral("pdf"), QStringLiteral("PDF file to write."), QStringLiteral("file")};
    QCommandLineOption csv{QStringLiteral("csv"), QStringLiteral("CSV file to write."), QStringLiteral("file")};
    QCommandLineOption xlsx{QStringLiteral("xlsx"), QStringLiteral("XLSX file to write."), QStringLiteral("file")};

    void addTo(QCommandLineParser &parser) const { parser.addOptions({pdf, csv, xlsx}); }
    // nullopt with the reason in *error unless exactly one was given, with a file name.
    std::optional<Choice> read(const QCommandLineParser &parser, QString *error) const;
};

// Writes a line of UTF-8 text and a line break to a standard stream.
void printLine(std::FILE *stream, const QString &text);
