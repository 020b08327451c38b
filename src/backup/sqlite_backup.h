#pragma once

#include <QString>

// Copies of a SQLite shop taken with SQLite's online back-up, and their check.
namespace SqliteBackup {

// Copies the database at sourcePath into a new file targetPath, page by page under one read
// snapshot, so that other connections keep writing meanwhile. The copy keeps no journal of
// its own. False with the reason in *error; a half-written target is removed.
bool copy(const QString &sourcePath, const QString &targetPath, QString *error);

// Runs SQLite's integrity check on the file; false with what it found in *problem.
bool check(const QString &path, QString *problem);

} // namespace SqliteBackup
