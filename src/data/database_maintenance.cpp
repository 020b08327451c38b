/*
 * Makes a compacted copy of a SQLite shop file. It refuses server connections, opens the source,
 * removes any old target file, then runs vacuumInto to write the new target.
 */
#include "data/database_maintenance.h"

#include "data/database.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace DatabaseMaintenance {

QString compactFailedMessage()
{
    return u"การกระชับฐานข้อมูลไม่สมบูรณ์\nCompacting Database was Not Complete."_s;
}

bool compactInto(const QString &sourcePath, const QString &targetPath, QString *error)
{
    if (Database::isServerConnection(sourcePath) || Database::isServerConnection(targetPath)) {
        *error = u"A server database is compacted in place, not into a file."_s;
        return false;
    }
    auto source = Database::open(sourcePath, error);
    if (!source)
        return false;
    if (QFile::exists(targetPath) && !QFile::remove(targetPath)) {
        *error = u"Cannot remove the old file %1."_s.arg(targetPath);
        return false;
    }
    if (!source->vacuumInto(targetPath)) {
        *error = source->lastError();
        // The error text is read before this; a partial target file is then deleted.
        QFile::remove(targetPath);
        return false;
    }
    return true;
}

} // namespace DatabaseMaintenance
