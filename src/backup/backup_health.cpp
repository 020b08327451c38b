/*
 * Builds the login warning about back-ups from the folder's state: a missing folder, no checked
 * back-up, or a newest good back-up older than MaxAgeDays. An empty string means nothing to warn
 * about.
 */
#include "backup/backup_health.h"

#include "backup/backup_folder.h"

using namespace Qt::StringLiterals;

namespace BackupHealth {

QString warning(const QString &folder, const QDateTime &now)
{
    const BackupFolder backups(folder);
    if (!backups.exists())
        return u"ไม่พบที่เก็บแฟ้มสำรองข้อมูล %1\nThe back-up folder %1 is missing: connect its disk or "
               "choose another folder (main menu 2.12)."_s.arg(folder);
    const QList<BackupFile> good = backups.goodBackups();
    if (good.isEmpty())
        return u"ยังไม่มีแฟ้มสำรองข้อมูลที่ตรวจสอบแล้วใน %1\nThere is no checked back-up in %1 yet."_s.arg(folder);
    const QDateTime newest = good.first().taken;
    // The age in seconds is compared with whole days: with MaxAgeDays 2, a back-up 172800 s old
    // still passes and one a second older is warned about.
    if (newest.secsTo(now) <= MaxAgeDays * 24 * 3600)
        return {};
    return u"แฟ้มสำรองข้อมูลล่าสุดเมื่อ %1 เก่าเกิน %2 วัน\nThe last good back-up, of %1, is more than %2 days "
           "old: see %3."_s.arg(newest.toString(u"dd/MM/yyyy HH:mm"_s))
        .arg(MaxAgeDays)
        .arg(backups.logPath());
}

} // namespace BackupHealth
