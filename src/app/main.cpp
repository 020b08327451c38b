#include "render_command.h"
#include "report_command.h"
#include "shop_connection.h"
#include "shop_tools.h"
#include "startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The command-line tools run without a display; only the program itself needs windows.
bool runsWindows(int argc, char *argv[])
{
    for (int index = 1; index < argc; ++index) {
        const QByteArray option(argv[index]);
        if (option == "--create-shop" || option == "--create-demo" || option == "--help" || option == "-h")
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // ombrapos --render TEMPLATE --work-db FILE --pdf OUT: a report to PDF, no window
    RenderCommand::prepareEnvironment(argc, argv);
    ReportCommand::prepareEnvironment(argc, argv);
    const std::unique_ptr<QCoreApplication> app = runsWindows(argc, argv)
                                                      ? std::make_unique<QApplication>(argc, argv)
                                                      : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(u"ombrapos"_s);
    if (RenderCommand::requested(app->arguments()))
        return RenderCommand::run(app->arguments());
    if (ReportCommand::requested(app->arguments()))
        return ReportCommand::run(app->arguments());

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Point of sale for small shops."_s);
    parser.addHelpOption();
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
    parser.addOptions({database, createShop, adminId, adminName, createDemo, quitWhenShown});
    parser.process(*app);

    QTextStream out(stdout);
    const QString toolShop = parser.isSet(database) ? parser.value(database) : ShopConnection::defaultShopFile();
    if (parser.isSet(createShop)) {
        QTextStream in(stdin);
        return ShopTools::createShop(toolShop, parser.value(adminId).toLongLong(), parser.value(adminName), in, out);
    }
    if (parser.isSet(createDemo))
        return ShopTools::createDemo(toolShop, out);
    return Startup::run({parser.value(database), parser.isSet(quitWhenShown)});
}
