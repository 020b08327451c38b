#pragma once

#include <QString>
#include <QTextStream>

// "ombrapos --query TEXT": one typed statement run on a shop without a window.
namespace QueryCommand {

// A SELECT writes its rows as CSV to `out`; another statement is committed and writes
// the number of rows it changed. A failure writes the engine's message to `err`.
// Returns the process exit code: 0 on success, 1 on failure.
int run(const QString &statement, const QString &connection, QTextStream &out, QTextStream &err);

} // namespace QueryCommand
