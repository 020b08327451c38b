/*
 * Program entry point. It first answers --help, --version, unknown arguments and the PromptPay
 * commands from the raw arguments, with no Qt application object. It then makes the lightest
 * application type the request needs and hands off to the first command that matches: render,
 * report, create-shop, query, import, back-up, restore, create-demo, and finally the login window.
 * Exactly one of these runs per start. QCommandLineParser here declares only the options of the
 * later tools, because the whole-table check has already passed.
 */
#include "app/backup_commands.h"
#include "app/command_table.h"
#include "app/promptpay_command.h"
#include "app/report_command.h"
#include "app/shop_tools.h"
#include "printing/render_command.h"
#include "products/import_command.h"
#include "querytool/query_command.h"
#include "session/shop_connection.h"
#include "shell/ui/startup.h"
#include "widgets/qt_dialog_translation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The command-line tools run without a display; only the program itself needs windows.
bool runsWindows(int argc, char *argv[])
{
    // One tool option anywhere makes the whole run windowless. startsWith also accepts
    // "--query=..." and "--restore=...". The other four options must match exactly, so
    // "--import-products=FILE" still gets a QApplication.
    for (int index = 1; index < argc; ++index) {
        const QByteArray option(argv[index]);
        if (option == "--create-shop" || option == "--create-demo" || option.startsWith("--query") || option == "--import-products"
            || option == "--backup" || option.startsWith("--restore"))
            return false;
    }
    return true;
}

// A report to PDF draws text and opens no window: it needs the GUI application only.
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char *argv[])
{
    // Render and report are tested first: they need QGuiApplication for fonts and painting, but no
    // widgets. For a report, prepareEnvironment has already chosen the offscreen platform when
    // none was set.
    if (RenderCommand::requested(argc, argv) || ReportCommand::requested(argc, argv))
        return std::make_unique<QGuiApplication>(argc, argv);
    if (runsWindows(argc, argv))
        return std::make_unique<QApplication>(argc, argv);
    return std::make_unique<QCoreApplication>(argc, argv);
}

// argv[0] is left out, as CommandTable::unknownArgument expects. Each argument is decoded with the
// local 8-bit codec.
QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    return arguments;
}

// --help, --version, an unknown option and the payment-code commands are answered before any
// window system is asked for.
std::optional<int> answeredWithoutApplication(const QStringList &arguments)
{
    QTextStream out(stdout);
    // The unknown-argument check runs before --help, so "ombrapos --help --bogus" exits with 2
    // instead of printing the help.
    const QString unknown = CommandTable::unknownArgument(arguments);
    if (!unknown.isEmpty()) {
        QTextStream(stderr) << u"ombrapos: unrecognized argument '"_s << unknown
                            << u"'\nTry 'ombrapos --help' for more information.\n"_s;
        return CommandTable::BadUsage;
    }
    // contains matches whole arguments only. A form such as "--help=x" has already been refused
    // above.
    if (arguments.contains(u"--help"_s) || arguments.contains(u"-h"_s)) {
        out << CommandTable::helpText();
        return 0;
    }
    if (arguments.contains(u"--version"_s)) {
        out << CommandTable::versionText();
        return 0;
    }
    // The PromptPay commands run to their end here, before any application object exists.
    if (PromptPayCommand::requested(arguments)) {
        QTextStream errors(stderr);
        return PromptPayCommand::run(arguments, out, errors);
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    // A value means the run is over. nullopt falls through to the paths that need an application
    // object.
    if (const std::optional<int> answered = answeredWithoutApplication(argumentsOf(argc, argv)))
        return *answered;
    // ombrapos --render TEMPLATE --work-db FILE --pdf OUT: a report to PDF, no window
    RenderCommand::prepareEnvironment(argc, argv);
    // Both environment steps must come before makeApplication, because the window platform is
    // fixed when the application object is made.
    ReportCommand::prepareEnvironment(argc, argv);
    const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv);
    // The name is set before any command runs, so whatever reads the application name sees
    // "ombrapos".
    QCoreApplication::setApplicationName(u"ombrapos"_s);
    // app->arguments() still holds the program name. The QStringList form of `requested` skips it.
    if (RenderCommand::requested(app->arguments()))
        return RenderCommand::run(app->arguments());
    if (ReportCommand::requested(app->arguments()))
        return ReportCommand::run(app->arguments());

    // Report, render and PromptPay runs have already returned. A table option used without its
    // command, such as --from without --report, is undeclared here, so parse fails and the program
    // exits with 2.
    QCommandLineParser parser;
    const QCommandLineOption database(u"database"_s,
                                      u"Shop file or postgresql:// address to open at login (default: the shop "
                                      "chosen last, else the shop file in the user's data folder)."_s,
                                      u"shop"_s);
    const QCommandLineOption createShop(u"create-shop"_s,
                                        u"Create a new empty shop file; the administrator's password is read from "
                                        "the standard input."_s);
    const QCommandLineOption adminId(u"admin-id"_s, u"Number of the first administrator."_s, u"number"_s, u"1"_s);
    const QCommandLineOption adminName(u"admin-name"_s, u"Name of the first administrator."_s, u"name"_s,
                                       u"ผู้ดูแลระบบ"_s);
    const QCommandLineOption createDemo(u"create-demo"_s, u"Create the demo shop file unless it exists."_s);
    const QCommandLineOption quitWhenShown(u"quit-when-shown"_s,
                                           u"End as soon as the login window is on screen (start-up timing)."_s);
    const QCommandLineOption query(u"query"_s,
                                   u"Run one statement, in the Jet dialect, on the shop: a SELECT prints its rows as "
                                   "CSV, another statement prints the rows it changed."_s,
                                   u"statement"_s);
    const QCommandLineOption importProducts(u"import-products"_s,
                                            u"Import a product list (CSV) into the shop; prints what was added, "
                                            "updated and refused."_s,
                                            u"file"_s);
    const QCommandLineOption dryRun(u"dry-run"_s, u"With --import-products: check the file, write nothing."_s);
    const QCommandLineOption update(u"update"_s,
                                    u"With --import-products: what an existing product may change, prices or all."_s,
                                    u"prices|all"_s, u"prices"_s);
    const QCommandLineOption backup(u"backup"_s, u"Take a checked back-up now."_s);
    const QCommandLineOption to(u"to"_s, u"With --backup: the back-up folder."_s, u"folder"_s);
    const QCommandLineOption restore(u"restore"_s, u"Put a back-up in place of the shop file."_s, u"file"_s);
    parser.addOptions({database, createShop, adminId, adminName, createDemo, quitWhenShown, query, importProducts,
                       dryRun, update, backup, to, restore});
    if (!parser.parse(app->arguments())) {
        QTextStream(stderr) << u"ombrapos: "_s << parser.errorText() << u'\n';
        return CommandTable::BadUsage;
    }

    QTextStream out(stdout);
    // The tools fall back to the default shop file when --database is absent. --restore and the
    // login instead take the raw value, which is empty when absent: restore then reports the
    // missing target, and Startup gets an empty database.
    const QString toolShop = parser.isSet(database) ? parser.value(database) : ShopConnection::defaultShopFile();
    if (parser.isSet(createShop)) {
        QTextStream in(stdin);
        // --admin-id defaults to "1". Text that is not a number gives 0 from toLongLong.
        return ShopTools::createShop(toolShop, parser.value(adminId).toLongLong(), parser.value(adminName), in, out);
    }
    if (parser.isSet(query)) {
        QTextStream err(stderr);
        return QueryCommand::run(parser.value(query), toolShop, out, err);
    }
    if (parser.isSet(importProducts)) {
        // --update defaults to "prices", so `scope` is empty only for a value other than the
        // accepted ones.
        const std::optional<UpdateScope> scope = ImportCommand::scopeFromText(parser.value(update));
        if (!scope) {
            // This message goes to standard output, with ImportCommand's failure code.
            out << u"--update takes prices or all\n"_s;
            return ImportCommand::Failed;
        }
        return ImportCommand::run({parser.value(importProducts), toolShop, parser.isSet(dryRun), *scope}, out);
    }
    if (parser.isSet(backup)) {
        QTextStream err(stderr);
        return BackupCommands::backUp(toolShop, parser.value(to), out, err);
    }
    if (parser.isSet(restore)) {
        QTextStream err(stderr);
        return BackupCommands::restore(parser.value(restore), parser.value(database), out, err);
    }
    if (parser.isSet(createDemo))
        return ShopTools::createDemo(toolShop, out);
    // Only the window path installs the dialog translation. A failure is reported on stderr, but
    // the login still opens.
    if (!QtDialogTranslation::install(*app))
        QTextStream(stderr) << u"ombrapos: the Thai strings of the file and print dialogs could not be read\n"_s;
    return Startup::run({parser.value(database), parser.isSet(quitWhenShown)});
}
