#pragma once

#include <QDateTime>
#include <QString>

// Whether the shop's back-ups can be trusted, for the warning shown at login.
namespace BackupHealth {

// A good back-up older than this is warned about.
constexpr qint64 MaxAgeDays = 2;

// The warning to show, empty when the newest good back-up in `folder` is recent enough.
QString warning(const QString &folder, const QDateTime &now);

} // namespace BackupHealth
