#pragma once

#include "backup/backup_settings.h"
#include "backup/shop_restore.h"

#include <QDialog>
#include <QList>

#include <functional>

class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimeEdit;

// frmBackups: where and when the automatic back-ups go, and the back-ups there to restore
// one from. It reads no database: the caller lists the back-ups and does the restore.
class BackupWindow : public QDialog
{
    Q_OBJECT

public:
    // The back-ups of a folder, newest first.
    using Lister = std::function<QList<BackupSummary>(const QString &folder)>;

    BackupWindow(const BackupSettings &settings, Lister lister, bool mayRestore, QWidget *parent = nullptr);

    // The settings as edited; the caller keeps them when they changed.
    BackupSettings settings() const;
    // The back-up chosen for a restore: set when the window ended with Restore.
    BackupSummary chosen() const { return m_chosen; }

    void showFolder(const QString &folder);

private:
    void chooseFolder();
    void restoreChosen();
    void refreshButtons();

    BackupSettings m_settings;
    Lister m_lister;
    bool m_mayRestore;
    QList<BackupSummary> m_backups;
    BackupSummary m_chosen;
    QLineEdit *m_folder = nullptr;
    QTimeEdit *m_time = nullptr;
    QTableWidget *m_list = nullptr;
    QPushButton *m_restore = nullptr;
};
