#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The program itself run with arguments, for tests of its commands; the test's target
// defines OMBRAPOS_PROGRAM as the program's path.
struct ProgramRun
{
    int exitCode = -1; // -1 when it did not end within a minute
    QString output;
    QString errors;
};

inline ProgramRun runProgram(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(OMBRAPOS_PROGRAM), arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
