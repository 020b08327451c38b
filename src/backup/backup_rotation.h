#pragma once

#include "backup/backup_policy.h"

#include <QDateTime>
#include <QList>

// Which back-ups a rotation keeps, by the times they were taken.
namespace BackupRotation {

// The times to keep out of `taken` (any order), newest first: the newest back-up of each
// day, ISO week and month, for as many of the most recent ones as the policy says.
QList<QDateTime> kept(const QList<QDateTime> &taken, const BackupPolicy &policy);

} // namespace BackupRotation
