#pragma once

#include <QString>
#include <QTextStream>

// The command-line tools for making and inspecting shop databases; each returns the
// process exit code and writes what it did, or why it failed, to the given stream.
namespace ShopTools {

// A new empty shop with its first administrator; the password is read from `passwordInput`.
int createShop(const QString &path, qint64 adminId, const QString &adminName, QTextStream &passwordInput,
               QTextStream &out);

// The demo shop; an existing file is kept as it is.
int createDemo(const QString &path, QTextStream &out);

// The shop's name, its logins and the row count of every table.
int printSummary(const QString &connection, QTextStream &out);

} // namespace ShopTools
