/*
 * Provides the command-line shop utilities: creating a new shop file with its first administrator,
 * creating the demo shop, and printing a shop's name, employees and table row counts. Each returns
 * 0 on success, 1 when a file or database step fails, and 2 when createShop gets no password. Each
 * reports through the QTextStream it is given.
 */
#include "app/shop_tools.h"

#include "data/database.h"
#include "data/demo_shop.h"
#include "data/shop_database.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

bool makeFolderFor(const QString &path, QTextStream &out)
{
    // mkpath also succeeds when the folder already exists, so only a failure to create it stops
    // the caller.
    const QString folder = QFileInfo(path).absolutePath();
    if (QDir().mkpath(folder))
        return true;
    out << "Cannot create the folder " << folder << Qt::endl;
    return false;
}

void printTables(Database &db, QTextStream &out)
{
    out << "Tables:" << Qt::endl;
    for (const QString &table : db.tableNames()) {
        const std::optional<qint64> rows = db.rowCount(table);
        // Names are padded to 24 characters so the counts line up. A table whose count fails shows
        // "?" instead of ending the listing.
        out << "  " << table.leftJustified(24) << (rows ? QString::number(*rows) : u"?"_s) << Qt::endl;
    }
}

void printEmployees(Database &db, QTextStream &out)
{
    // Right is an SQL keyword, so the column name is quoted in the database's own dialect.
    auto employees = db.query(u"SELECT EmployeeId, EmployeeName, %1 FROM Employees ORDER BY EmployeeId"_s
                                  .arg(db.dialect().quoteName(u"Right"_s)));
    if (!employees) {
        out << "Employees cannot be read: " << db.lastError() << Qt::endl;
        return;
    }
    out << "Employees (number, name, access level):" << Qt::endl;
    while (employees->next()) {
        out << "  " << employees->value(0).toLongLong() << "  " << employees->value(1).toString() << "  "
            << employees->value(2).toInt() << Qt::endl;
    }
}

} // namespace

namespace ShopTools {

int createShop(const QString &path, qint64 adminId, const QString &adminName, QTextStream &passwordInput,
               QTextStream &out)
{
    // Only the first line is read and trimmed, and an empty one fails before any folder is made.
    const QString password = passwordInput.readLine().trimmed();
    if (password.isEmpty()) {
        out << "Give the administrator's password on the standard input." << Qt::endl;
        return 2;
    }
    if (!makeFolderFor(path, out))
        return 1;
    QString error;
    if (!ShopDatabase::createShopFile(path, {adminId, adminName, password}, &error)) {
        out << "Cannot create the shop " << path << ": " << error << Qt::endl;
        return 1;
    }
    out << "Created the shop " << path << " with administrator " << adminId << "." << Qt::endl;
    return 0;
}

int createDemo(const QString &path, QTextStream &out)
{
    // An existing file counts as success and is left untouched, so the call can be repeated.
    if (QFileInfo::exists(path)) {
        out << "The shop " << path << " already exists; it is kept as it is." << Qt::endl;
        return 0;
    }
    if (!makeFolderFor(path, out))
        return 1;
    QString error;
    if (!DemoShop::createFile(path, &error)) {
        out << "Cannot create the demo shop " << path << ": " << error << Qt::endl;
        return 1;
    }
    out << "Created the demo shop " << path << "." << Qt::endl;
    return 0;
}

int printSummary(const QString &connection, QTextStream &out)
{
    QString error;
    auto db = Database::open(connection, &error);
    if (!db) {
        out << "Cannot open the shop " << connection << ": " << error << Qt::endl;
        return 1;
    }
    const std::optional<QVariant> name =
        db->scalar(u"SELECT CompanyName FROM Company ORDER BY CompanyNo DESC"_s);
    // When the name query fails, its error text is shown in place of the name, and the summary
    // still goes on and returns 0.
    out << "Shop: " << (name ? name->toString() : db->lastError()) << " (" << db->connectionText() << ")"
        << Qt::endl;
    printEmployees(*db, out);
    printTables(*db, out);
    return 0;
}

} // namespace ShopTools
