/*
 * Runs the command-line back-up and restore. Each function checks its arguments, calls
 * ShopBackup::take or ShopRestore::restore once, and turns the outcome into lines on `out` or
 * `errors`. It returns exit code 0 when done, 1 when the work failed, and CommandTable::BadUsage
 * (2) for a missing or unusable argument.
 */
#include "app/backup_commands.h"

#include "app/command_table.h"
#include "backup/backup_settings.h"
#include "backup/shop_backup.h"
#include "backup/shop_restore.h"
#include "core/settings_store.h"
#include "data/database.h"
#include "session/app_state.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

constexpr int Done = 0;
constexpr int Failed = 1;

} // namespace

namespace BackupCommands {

int backUp(const QString &connection, const QString &folder, QTextStream &out, QTextStream &errors)
{
    // A missing --to is a usage error, so the caller gets 2 before any settings are read or any
    // file is touched.
    if (folder.isEmpty()) {
        errors << u"ombrapos: --backup needs --to FOLDER\n"_s;
        return CommandTable::BadUsage;
    }
    // The settings are read under the program's default title, so the number of back-ups kept
    // (`chosen.keep`) is the one stored for the user.
    const SettingsStore settings(AppState::DefaultAppTitle);
    const BackupSettings chosen = BackupSettings::read(settings, folder);
    // Each back-up is stamped with the current local time. Older back-ups beyond `keep` come back
    // in `outcome.removed`.
    const BackupOutcome outcome
        = ShopBackup::take({connection, {}, folder, chosen.keep, QDateTime::currentDateTime().toLocalTime()});
    if (!outcome.good) {
        errors << u"ombrapos: back-up failed: "_s << outcome.message << u'\n';
        return Failed;
    }
    out << u"Back-up written and checked: "_s << outcome.file << u'\n';
    for (const QString &removed : outcome.removed)
        out << u"Old back-up removed: "_s << removed << u'\n';
    return Done;
}

int restore(const QString &backup, const QString &target, QTextStream &out, QTextStream &errors)
{
    if (target.isEmpty()) {
        errors << u"ombrapos: --restore needs --database TARGET, the shop file to put it in place of\n"_s;
        return CommandTable::BadUsage;
    }
    // Only a file shop can be put back here. A server connection string is refused as a usage
    // error before ShopRestore is called.
    if (Database::isServerConnection(target)) {
        errors << u"ombrapos: a server shop is restored with pg_restore (see the manual page)\n"_s;
        return CommandTable::BadUsage;
    }
    const RestoreOutcome outcome = ShopRestore::restore(backup, target, QDateTime::currentDateTime());
    if (!outcome.restored) {
        errors << u"ombrapos: restore failed: "_s << outcome.error << u'\n';
        return Failed;
    }
    out << u"Restored "_s << backup << u" into "_s << target << u'\n';
    // A line about the kept-aside file is printed only when the restore names one.
    if (!outcome.keptAside.isEmpty())
        out << u"The shop file that was there is kept as "_s << outcome.keptAside << u'\n';
    return Done;
}

} // namespace BackupCommands
