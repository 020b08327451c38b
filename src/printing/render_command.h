#pragma once

#include <QStringList>

// The command line "ombrapos --render TEMPLATE --work-db FILE --pdf OUT": runs a report
// template over a work database file and writes a PDF, without opening a window.
namespace RenderCommand {

// Whether the arguments ask for it; argv as main() receives it.
bool requested(int argc, char *argv[]);
bool requested(const QStringList &arguments);

// Call before the application object is made: with "--render", Qt draws without a screen
// unless QT_QPA_PLATFORM already says otherwise.
void prepareEnvironment(int argc, char *argv[]);

// Runs under a QGuiApplication or QApplication (fonts need it). Returns the process exit code:
// 0 when the PDF was written, 1 when the report failed, 2 for a malformed command line;
// the reason goes to standard error.
int run(const QStringList &arguments);

} // namespace RenderCommand
