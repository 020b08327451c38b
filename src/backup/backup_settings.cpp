/*
 * Reads and writes the back-up settings as text and number entries of one settings section, and
 * works out when the next daily back-up is due.
 */
#include "backup/backup_settings.h"

#include "core/settings_store.h"

using namespace Qt::StringLiterals;

namespace {

const QString Section = SettingsStore::SettingsSection;
const QString TimeFormat = u"HH:mm"_s;

} // namespace

BackupSettings BackupSettings::read(const SettingsStore &settings, const QString &defaultFolder)
{
    BackupSettings read;
    read.folder = settings.text(Section, u"BackupFolder"_s, defaultFolder);
    // An absent or unreadable BackupTime gives an invalid QTime, and then the default time is
    // used.
    const QTime at = QTime::fromString(settings.text(Section, u"BackupTime"_s), TimeFormat);
    read.dailyAt = at.isValid() ? at : DefaultTime;
    read.keep.daily = settings.number(Section, u"BackupKeepDaily"_s, read.keep.daily);
    read.keep.weekly = settings.number(Section, u"BackupKeepWeekly"_s, read.keep.weekly);
    read.keep.monthly = settings.number(Section, u"BackupKeepMonthly"_s, read.keep.monthly);
    return read;
}

void BackupSettings::write(SettingsStore &settings) const
{
    settings.setText(Section, u"BackupFolder"_s, folder);
    settings.setText(Section, u"BackupTime"_s, dailyAt.toString(TimeFormat));
    settings.setNumber(Section, u"BackupKeepDaily"_s, keep.daily);
    settings.setNumber(Section, u"BackupKeepWeekly"_s, keep.weekly);
    settings.setNumber(Section, u"BackupKeepMonthly"_s, keep.monthly);
}

QDateTime BackupSettings::nextRunAfter(const QDateTime &now) const
{
    const QDateTime today(now.date(), dailyAt);
    // Only a time strictly later counts: with dailyAt 21:00 and now exactly 21:00, the next run is
    // tomorrow at 21:00.
    return today > now ? today : QDateTime(now.date().addDays(1), dailyAt);
}
