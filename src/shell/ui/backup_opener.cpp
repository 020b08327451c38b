/*
 * Wires automatic back-ups into the main menu at login. attach makes the default folder, starts a
 * scheduler that asks for the job and the next run time through callbacks, registers the back-up
 * window's opener and queues any health warning. The settings are reread on every call through
 * settingsOf, so changes the window saves reach the scheduler without restarting it. A restore
 * drops the shop database from AppState, replaces the data file and reopens the database,
 * reporting either outcome through the prompts.
 */
#include "shell/ui/backup_opener.h"

#include "backup/backup_folder.h"
#include "backup/backup_health.h"
#include "backup/backup_settings.h"
#include "backup/shop_restore.h"
#include "backup/ui/backup_scheduler.h"
#include "backup/ui/backup_window.h"
#include "core/failure_log.h"
#include "data/database.h"
#include "session/app_state.h"
#include "shell/main_menu_rules.h"
#include "shell/ui/main_menu.h"
#include "widgets/prompts.h"

#include <QDir>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString Title = u"สำรองและกู้คืนข้อมูล"_s;

QString defaultFolder(const AppState &state)
{
    // The default folder is a backups subfolder of the work folder. It is also the fallback given
    // to the settings reader when no folder is stored.
    return QDir(state.workFolder).filePath(u"backups"_s);
}

BackupSettings settingsOf(const AppState &state)
{
    return BackupSettings::read(state.settings(), defaultFolder(state));
}

// The default folder is made on first use; a chosen one is never made, so that a missing
// external disk is noticed instead of being filled in on the computer's own disk.
void makeDefaultFolder(const AppState &state)
{
    const QString folder = settingsOf(state).folder;
    // A folder that cannot be created is only logged; attach goes on and the scheduler still
    // starts.
    if (folder == defaultFolder(state) && !QDir().mkpath(folder))
        FailureLog::record(u"Creating the back-up folder"_s, folder);
}

BackupJob jobOf(const AppState &state)
{
    const BackupSettings settings = settingsOf(state);
    // Each job is a snapshot of the current settings and the current time, so a settings change
    // affects only jobs built afterwards.
    return {state.dataFilePath, state.serverPassword, settings.folder, settings.keep, QDateTime::currentDateTime()};
}

QList<BackupSummary> listBackups(const QString &folder)
{
    QList<BackupSummary> summaries;
    for (const BackupFile &backup : BackupFolder(folder).goodBackups()) {
        // Files with the SQLite suffix are opened for their summary and bill count. Other files
        // get -1 bills and a pg_restore label without being opened.
        if (backup.path.endsWith(BackupFolder::SqliteSuffix))
            summaries << ShopRestore::summary(backup.path);
        else
            summaries << BackupSummary{backup.path, backup.taken, -1, u"pg_restore"_s};
    }
    return summaries;
}

QString confirmText(const BackupSummary &backup, const QString &shop)
{
    return u"กู้คืนข้อมูลจากแฟ้มสำรองวันที่ %1 (%2 บิล) แทนฐานข้อมูล %3 ?\n"
           "Restore the back-up of %1 (%2 bills) in place of %3?\n"
           "The current file is kept aside first."_s.arg(backup.taken.toString(u"dd/MM/yyyy HH:mm"_s))
        .arg(backup.bills)
        .arg(shop);
}

void restore(AppState &state, Prompts &prompts, const BackupSummary &backup)
{
    // The confirmation shows the back-up's time as day/month/year hours:minutes, its bill count
    // and the data file it replaces.
    if (!prompts.confirm(Prompts::Icon::Question, Title, confirmText(backup, state.dataFilePath)))
        return;
    // The shop database is released before the file is replaced. It is reopened afterwards whether
    // or not the restore succeeded, so state.shopDb is null after a failed reopen.
    state.shopDb.reset();
    const RestoreOutcome outcome = ShopRestore::restore(backup.path, state.dataFilePath, QDateTime::currentDateTime());
    QString error;
    state.shopDb = Database::open(state.shopConnection(), &error);
    if (!outcome.restored) {
        prompts.message(Prompts::Icon::Critical, Title, outcome.error);
        return;
    }
    // Each extra line is empty when not needed. A failed reopen turns the success message into a
    // critical one that carries the open error.
    const QString kept = outcome.keptAside.isEmpty() ? QString() : u"\nThe file before it: "_s + outcome.keptAside;
    const QString reopened = state.shopDb ? QString() : u"\n"_s + error;
    prompts.message(state.shopDb ? Prompts::Icon::Information : Prompts::Icon::Critical, Title,
                    u"กู้คืนข้อมูลเรียบร้อยแล้ว / Restored."_s + kept + reopened);
}

void openWindow(MainMenuWindow &menu, AppState &state, Prompts &prompts)
{
    // the menu item is disabled below administrator; a shortcut or a stale menu still lands here
    if (!MainMenuRules::mayRun(MainMenuRules::Command::Backups, state.employee)) {
        prompts.message(Prompts::Icon::Critical, state.appTitle, MainMenuRules::notPermittedText(state.employee.name));
        return;
    }
    // Anything that is not a server connection counts as a file shop, and that flag is passed to
    // the window.
    const bool fileShop = !Database::isServerConnection(state.dataFilePath);
    const BackupSettings before = settingsOf(state);
    BackupWindow window(before, listBackups, fileShop, &menu);
    const bool restoreChosen = window.exec() == QDialog::Accepted;
    const BackupSettings edited = window.settings();
    // Only a changed folder or daily time causes a write. The scheduler picks the change up
    // because it reads the settings afresh.
    if (edited.folder != before.folder || edited.dailyAt != before.dailyAt)
        edited.write(state.settings());
    // Permission is checked again right before restoring, and a window closed without accepting
    // never restores.
    if (restoreChosen && MainMenuRules::mayRun(MainMenuRules::Command::Backups, state.employee))
        restore(state, prompts, window.chosen());
}

} // namespace

namespace BackupOpener {

void attach(MainMenuWindow &menu, AppState &state, Prompts &prompts)
{
    makeDefaultFolder(state);
    auto *scheduler = new BackupScheduler([&state] { return jobOf(state); },
                                          [&state](const QDateTime &now) { return settingsOf(state).nextRunAfter(now); },
                                          &menu);
    scheduler->start();
    menu.setOpener(MainMenuRules::Command::Backups, [&menu, &state, &prompts] { openWindow(menu, state, prompts); });
    const QString warning = BackupHealth::warning(settingsOf(state).folder, QDateTime::currentDateTime());
    if (!warning.isEmpty())
        QTimer::singleShot(0, &menu, [&prompts, warning] { prompts.message(Prompts::Icon::Warning, Title, warning); });
}

} // namespace BackupOpener
