#pragma once

#include "backup/backup_policy.h"

#include <QDateTime>
#include <QString>
#include <QTime>

class SettingsStore;

// Where and when the automatic back-ups go, kept in the user's settings (section "Settings":
// BackupFolder, BackupTime as HH:MM, BackupKeepDaily, BackupKeepWeekly, BackupKeepMonthly).
struct BackupSettings
{
    static inline const QTime DefaultTime = QTime(21, 0);

    QString folder;
    QTime dailyAt = DefaultTime;
    BackupPolicy keep;

    // The stored settings; `defaultFolder` when no folder was chosen.
    static BackupSettings read(const SettingsStore &settings, const QString &defaultFolder);
    void write(SettingsStore &settings) const;

    // The next daily back-up after `now`: today at dailyAt if that is still to come, else tomorrow.
    QDateTime nextRunAfter(const QDateTime &now) const;
};
