#pragma once

#include <QString>
#include <QTextStream>

// The command-line back-up and restore, for a scheduler of the system's own; each returns the
// process exit code and says what it did, or why not, on the given streams.
namespace BackupCommands {

// ombrapos --backup [--database FILE-OR-URI] --to FOLDER: one checked back-up now, kept by
// the rotation of the user's back-up settings.
int backUp(const QString &connection, const QString &folder, QTextStream &out, QTextStream &errors);

// ombrapos --restore FILE --database TARGET: without a question; the current file is kept aside.
int restore(const QString &backup, const QString &target, QTextStream &out, QTextStream &errors);

} // namespace BackupCommands
