#include "session/shop_connection.h"

#include "core/settings_store.h"
#include "data/shop_database.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

bool isAuthenticationFailure(const QString &error)
{
    // A password failure is recognised only by the word "password" in the driver's error text. Any
    // other error ends the password attempts.
    return error.contains(u"password"_s, Qt::CaseInsensitive);
}

bool isShop(Database &db)
{
    return db.hasTable(u"Employees"_s) && db.hasTable(u"Company"_s);
}

std::unique_ptr<Database> openServer(const QString &connection, const QString &defaultPassword,
                                     const ShopConnection::PasswordQuestion &askPassword, QString *password,
                                     QString *error)
{
    // The first try uses the connection exactly as given, with no password added.
    auto db = Database::open(connection, error);
    // On success, or on any error that is not about a password, it returns at once with *error
    // untouched.
    if (db || !isAuthenticationFailure(*error))
        return db;
    if (!defaultPassword.isEmpty()) {
        error->clear();
        db = Database::open(ShopConnection::withPassword(connection, defaultPassword), error);
        // Any result other than another password failure ends the search and records this password
        // as the one used.
        if (db || !isAuthenticationFailure(*error)) {
            *password = defaultPassword;
            return db;
        }
    }
    // Keeps asking for as long as typed passwords are refused. Without a question, or when the
    // user gives up, the result is null and *error holds the last password failure.
    while (askPassword) {
        const std::optional<QString> typed = askPassword();
        if (!typed)
            return nullptr;
        error->clear();
        db = Database::open(ShopConnection::withPassword(connection, *typed), error);
        if (db || !isAuthenticationFailure(*error)) {
            *password = *typed;
            return db;
        }
    }
    return nullptr;
}

QString notAShop(const QString &connection)
{
    return u"%1 holds no shop: the tables Employees and Company are missing."_s.arg(connection);
}

bool startsLikeSqlite(const QString &path)
{
    QFile file(path);
    // The first 16 bytes must equal the SQLite header text including its closing zero byte. A file
    // that cannot be opened counts as not SQLite.
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3\0", 16);
}

// Why a file that could not be read as a database is not a shop: locked, damaged or no database at all.
QString unreadableFile(const QString &path, const QString &reason)
{
    // Locking is tested before the header, because a locked file may still carry a valid header.
    if (reason.contains(u"locked"_s, Qt::CaseInsensitive))
        return u"%1 is locked by another program: close it there and try again (%2)."_s.arg(path, reason);
    if (startsLikeSqlite(path))
        return u"%1 is damaged and cannot be read (%2): restore the shop from a back-up."_s.arg(path, reason);
    return u"%1 is not a database file (%2)."_s.arg(path, reason);
}

// Why a shop file could be read but not opened for work.
QString unwritableShop(const QString &path, const QString &reason)
{
    // Both spellings are matched, since drivers word this error differently.
    if (reason.contains(u"readonly"_s, Qt::CaseInsensitive) || reason.contains(u"read-only"_s, Qt::CaseInsensitive))
        return u"%1 holds a shop, but it can only be read here (a read-only disk, folder or file): the program "
               "must write to it (%2)."_s.arg(path, reason);
    if (reason.contains(u"locked"_s, Qt::CaseInsensitive))
        return u"%1 is locked by another program: close it there and try again (%2)."_s.arg(path, reason);
    // Any other reason is passed on unchanged.
    return reason;
}

// A shop file is looked at as it is before it is opened for work (which switches its journal).
bool isShopFile(const QString &path, QString *error)
{
    // Inspect mode reads the file without switching its journal. If even this fails, the driver's
    // reason stays in *error.
    auto inspected = Database::open(path, error, Database::OpenMode::Inspect);
    if (!inspected)
        return false;
    // reading the table of tables tells a damaged, locked or foreign file from one without the shop's tables
    if (!inspected->scalar(u"SELECT COUNT(*) FROM sqlite_master"_s)) {
        *error = unreadableFile(path, inspected->lastError());
        return false;
    }
    if (isShop(*inspected))
        return true;
    *error = notAShop(inspected->connectionText());
    return false;
}

} // namespace

namespace ShopConnection {

QString settingsKey(const QString &appPath)
{
    // For example, "/opt/shop/" gives "/opt/shop/Database".
    return appPath + u"Database"_s;
}

QString defaultShopFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + u"/VornelData2017.db"_s;
}

QString stored(const SettingsStore &settings, const QString &appPath)
{
    return settings.text(SettingsStore::SettingsSection, settingsKey(appPath), defaultShopFile());
}

void store(SettingsStore &settings, const QString &appPath, const QString &connection)
{
    settings.setText(SettingsStore::SettingsSection, settingsKey(appPath), withoutPassword(connection));
}

QString withPassword(const QString &connection, const QString &password)
{
    // An empty password leaves the address as it is, so no empty password field is written into
    // it.
    if (!Database::isServerConnection(connection) || password.isEmpty())
        return connection;
    QUrl url(connection);
    url.setPassword(password);
    return url.toString();
}

QString withoutPassword(const QString &connection)
{
    if (!Database::isServerConnection(connection))
        return connection;
    return QUrl(connection).toString(QUrl::RemovePassword);
}

QString unopenableReason(const QString &connection)
{
    // A path of only blanks counts as no choice at all.
    if (connection.trimmed().isEmpty())
        return u"No shop database has been chosen."_s;
    // Server addresses are not checked here. Their problems appear only when opening.
    if (Database::isServerConnection(connection))
        return {};
    const QFileInfo file(connection);
    if (file.isDir())
        return u"%1 is a folder, not a shop database file."_s.arg(connection);
    if (!file.exists())
        return u"The shop database file %1 does not exist."_s.arg(connection);
    return {};
}

Opened open(const QString &connection, const QString &defaultPassword, const PasswordQuestion &askPassword,
            QString *error)
{
    Opened opened;
    const bool server = Database::isServerConnection(connection);
    // Files are inspected before the working open, so a non-shop file is refused untouched.
    if (!server && !isShopFile(connection, error))
        return {};
    opened.db = server ? openServer(connection, defaultPassword, askPassword, &opened.password, error)
                       : Database::open(connection, error);
    if (!opened.db) {
        // Only file errors are reworded. Server errors keep the driver's text.
        if (!server)
            *error = unwritableShop(connection, *error);
        return {};
    }
    // Checked again on the working connection, because a server connection skipped inspection.
    if (!isShop(*opened.db)) {
        *error = notAShop(opened.db->connectionText());
        return {};
    }
    // The upgrade runs only on a confirmed shop and can still refuse with *error set.
    if (!ShopDatabase::upgrade(*opened.db, error))
        return {};
    return opened;
}

} // namespace ShopConnection
