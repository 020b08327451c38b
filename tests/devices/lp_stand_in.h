#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A stand-in for the spooler's lp command: it keeps its arguments, one a line, and
// the job's bytes in files beside itself, or refuses the job like lp does.
class LpStandIn
{
public:
    enum class Outcome { Accept, RefusePrinter };

    explicit LpStandIn(Outcome outcome = Outcome::Accept);

    QString command() const { return m_command; }
    QByteArray arguments() const { return contents(m_command + QStringLiteral(".args")); }
    QByteArray job() const { return contents(m_command + QStringLiteral(".job")); }

private:
    static QByteArray contents(const QString &path);

    QTemporaryDir m_dir;
    QString m_command;
};
