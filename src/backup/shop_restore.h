#pragma once

#include <QDateTime>
#include <QString>

// What the restore window shows of one back-up.
struct BackupSummary
{
    QString path;
    QDateTime taken;
    qint64 bills = -1; // -1 when the file could not be read
    QString problem;   // why it cannot be restored; empty when it can
};

// What a restore did.
struct RestoreOutcome
{
    bool restored = false;
    QString keptAside; // where the shop file in place before was moved; empty when there was none
    QString error;
};

// Puts a SQLite back-up in place of a shop file.
namespace ShopRestore {

// The back-up's date and its number of bills, after its check.
BackupSummary summary(const QString &backupPath);

// Checks the back-up, moves the current shop file (with its journal files) aside to
// "<target>.before-restore-YYYYMMDD-HHMMSS", then puts a copy of the back-up in its place.
// The shop must be closed by this program, and by every other. Nothing is moved when the
// back-up fails its check.
RestoreOutcome restore(const QString &backupPath, const QString &target, const QDateTime &now);

} // namespace ShopRestore
