#include "failure_log.h"
#include "render_command.h"
#include "shop_tools.h"
#include "work_database.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// Start-up until the windows are in place: rebuild the work database, then show the shop.
int startOnShop(const QString &connection, QTextStream &out)
{
    QString error;
    if (!WorkDatabase::rebuild(WorkDatabase::defaultPath(), u"Provinces"_s, &error)) {
        out << "Cannot build the work database: " << error << Qt::endl;
        return 1;
    }
    out << "Work database: " << WorkDatabase::defaultPath() << Qt::endl
        << "Failure log: " << FailureLog::path() << Qt::endl;
    return ShopTools::printSummary(connection, out);
}

} // namespace

int main(int argc, char *argv[])
{
    // ombrapos --render TEMPLATE --work-db FILE --pdf OUT: a report to PDF, no window
    RenderCommand::prepareEnvironment(argc, argv);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"ombrapos"_s);
    if (RenderCommand::requested(app.arguments()))
        return RenderCommand::run(app.arguments());

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Point of sale for small shops."_s);
    parser.addHelpOption();
    const QCommandLineOption database(u"database"_s, u"Shop file or postgresql:// URI."_s, u"shop"_s,
                                      ShopTools::defaultShopPath());
    const QCommandLineOption createShop(u"create-shop"_s,
                                        u"Create a new empty shop file; the administrator's password is read from "
                                        "the standard input."_s);
    const QCommandLineOption adminId(u"admin-id"_s, u"Number of the first administrator."_s, u"number"_s, u"1"_s);
    const QCommandLineOption adminName(u"admin-name"_s, u"Name of the first administrator."_s, u"name"_s,
                                       u"ผู้ดูแลระบบ"_s);
    const QCommandLineOption createDemo(u"create-demo"_s, u"Create the demo shop file unless it exists."_s);
    parser.addOptions({database, createShop, adminId, adminName, createDemo});
    parser.process(app);

    QTextStream out(stdout);
    const QString shop = parser.value(database);
    if (parser.isSet(createShop)) {
        QTextStream in(stdin);
        return ShopTools::createShop(shop, parser.value(adminId).toLongLong(), parser.value(adminName), in, out);
    }
    if (parser.isSet(createDemo))
        return ShopTools::createDemo(shop, out);
    return startOnShop(shop, out);
}
