#pragma once

#include <QString>

// Compaction and copies of a shop database file.
namespace DatabaseMaintenance {

// The message shown when compacting fails.
QString compactFailedMessage();

// Writes a compacted copy of the SQLite shop at sourcePath to targetPath, replacing
// an existing target; the source is never changed. False with the reason in *error.
bool compactInto(const QString &sourcePath, const QString &targetPath, QString *error);

} // namespace DatabaseMaintenance
