#pragma once

#include "backup/backup_policy.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One checked back-up in a back-up folder.
struct BackupFile
{
    QString path;
    QDateTime taken;
};

// A folder of back-ups. A back-up only gets its final name, "ombrapos-YYYYMMDD-HHMMSS.db"
// (".dump" for a server's archive), once it passed its check, so every file so named is a good
// one; a copy being written ends in ".partial" and one that failed its check in ".damaged".
class BackupFolder
{
public:
    static inline const QString SqliteSuffix = QStringLiteral(".db");
    static inline const QString ServerSuffix = QStringLiteral(".dump");

    explicit BackupFolder(QString path);

    QString path() const { return m_path; }
    bool exists() const;

    // The final name of a back-up taken at `taken` with this suffix, in this folder.
    QString fileFor(const QDateTime &taken, const QString &suffix) const;
    // The checked back-ups, newest first.
    QList<BackupFile> goodBackups() const;
    // Deletes the good back-ups the policy does not keep; returns the paths deleted.
    QStringList rotate(const BackupPolicy &policy) const;

    // Appends one line, stamped with `when`, to the folder's "backup.log".
    void log(const QDateTime &when, const QString &line) const;
    QString logPath() const;

    // The time a back-up's file name says it was taken; invalid for any other name.
    static QDateTime takenFromName(const QString &fileName);

private:
    QString m_path;
};
