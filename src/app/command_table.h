#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One thing the program does from the command line: its synopsis and what it is for.
struct CommandLineCommand
{
    QString synopsis; // "--backup [--database FILE-OR-URI] --to FOLDER"
    QString summary;  // one line
};

// One option the command line accepts; `value` names its argument, empty for a switch,
// blank-separated names when it takes several ("ID AMOUNT").
struct CommandLineOption
{
    QString name; // without its dashes
    QString value;
};

// The one table of the program's commands and options: --help is made from it, and the man
// page and the README are checked against it by a test.
namespace CommandTable {

const QList<CommandLineCommand> &commands();
const QList<CommandLineOption> &options();
std::optional<CommandLineOption> option(const QString &name);

// The text of --help and of --version, in the usual GNU form.
QString helpText();
QString versionText();

// The first argument that is no option of the table (or of Qt's own few), with the
// values of the options skipped; empty when every argument is known.
QString unknownArgument(const QStringList &arguments);

// Exit codes of a command line: 2 for an unknown option or a missing value.
constexpr int BadUsage = 2;

} // namespace CommandTable
