#pragma once

#include "backup/backup_folder.h"
#include "backup/backup_policy.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// What one back-up is to do.
struct BackupJob
{
    QString connection; // the shop: a SQLite file path or a postgresql:// address
    QString password;   // a server password typed at login; empty for a file
    QString folder;
    BackupPolicy policy;
    QDateTime now;      // when it is taken: names the file
};

// What one back-up did: a good one is checked and in the folder under its final name.
struct BackupOutcome
{
    bool good = false;
    QString file;        // the back-up, or the damaged copy kept for a look
    QString message;     // the reason when not good
    QStringList removed; // old back-ups the rotation deleted
};

// Takes checked back-ups of a shop into a back-up folder, keeps them by a rotation and logs
// each result to the folder's log. Runs on any thread: it opens connections of its own.
namespace ShopBackup {

// A SQLite shop is copied with SQLite's online back-up, a server with pg_dump; the copy is
// checked, named, and the folder rotated. The folder must exist: a missing external disk is
// reported instead of filling the disk the mount point lies on.
BackupOutcome take(const BackupJob &job);

// Checks a copy written as `partial` in `folder` and gives it its final name for `taken`, or
// renames it ".damaged" and reports why; then rotates the folder. Logs the result either way.
BackupOutcome settle(const BackupFolder &folder, const QString &partial, const QDateTime &taken,
                     const BackupPolicy &policy);

// Checks one back-up file: SQLite's integrity check, or pg_restore's reading of an archive.
bool check(const QString &path, QString *problem);

} // namespace ShopBackup
