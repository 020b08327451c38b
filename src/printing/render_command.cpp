/*
 * Handles the "--render" command line, which turns a report template and a work database into a
 * PDF. prepareEnvironment checks the raw argv before the application object exists and switches Qt
 * to offscreen drawing. run then reads the three option values and hands them to
 * ReportRenderer::renderToPdf, but only once a QGuiApplication exists. Every problem is written to
 * standard error and becomes the exit code.
 */
#include "printing/render_command.h"

#include "printing/report_renderer.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

const QString RenderOption = u"--render"_s;
const QString WorkDbOption = u"--work-db"_s;
const QString PdfOption = u"--pdf"_s;

void printError(const QString &text)
{
    // The text is converted to the local 8-bit encoding so the console shows it as the system
    // expects; the newline is written separately.
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
}

// The value after an option, "--option value" or "--option=value"; nullopt when absent.
std::optional<QString> valueOf(const QStringList &arguments, const QString &option)
{
    // The first match wins, so a repeated option keeps its first value. A bare option as the last
    // argument gives an empty string rather than nullopt, which run treats as a missing value.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == option)
            return i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
        // For example, "--pdf=out.pdf" gives "out.pdf".
        if (argument.startsWith(option + u'='))
            return argument.mid(option.size() + 1);
    }
    return std::nullopt;
}

} // namespace

namespace RenderCommand {

bool requested(int argc, char *argv[])
{
    // The loop starts at 1 to skip the program name. It works on plain C strings because it runs
    // before any application object exists; 9 is the length of "--render=".
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--render") == 0 || std::strncmp(argv[i], "--render=", 9) == 0)
            return true;
    }
    return false;
}

bool requested(const QStringList &arguments)
{
    // Drops the program name, as the argv overload does.
    return valueOf(arguments.mid(1), RenderOption).has_value();
}

void prepareEnvironment(int argc, char *argv[])
{
    // A platform the user already set is kept.
    if (requested(argc, argv) && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int run(const QStringList &arguments)
{
    const QStringList options = arguments.mid(1);
    const QString templateName = valueOf(options, RenderOption).value_or(QString());
    const QString workDb = valueOf(options, WorkDbOption).value_or(QString());
    const QString pdf = valueOf(options, PdfOption).value_or(QString());
    // An option given with nothing after it counts as missing.
    if (templateName.isEmpty() || workDb.isEmpty() || pdf.isEmpty()) {
        printError(u"usage: ombrapos --render TEMPLATE --work-db FILE --pdf OUT"_s);
        return 2;
    }
    // qobject_cast gives null both for a plain QCoreApplication and for no application at all.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        printError(u"ombrapos --render needs a GUI application for its fonts; it was started without one"_s);
        return 1;
    }
    QString error;
    if (!ReportRenderer::renderToPdf(templateName, workDb, pdf, &error)) {
        printError(error);
        return 1;
    }
    return 0;
}

} // namespace RenderCommand
