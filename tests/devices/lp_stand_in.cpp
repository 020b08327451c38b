/*
 * Writes an executable shell script named lp into a temporary folder. In Accept mode the script,
 * knowing its own path from $0, writes one argument a line to lp.args and its input to lp.job
 * beside itself. RefusePrinter drains the input, prints an lp error and exits 1.
 */
#include "tests/devices/lp_stand_in.h"

#include <QFile>

using namespace Qt::StringLiterals;

LpStandIn::LpStandIn(Outcome outcome)
    : m_command(m_dir.filePath(u"lp"_s))
{
    const QByteArray body = outcome == Outcome::Accept
                                ? "printf '%s\\n' \"$@\" > \"$0.args\"\ncat > \"$0.job\"\n"
                                : "cat > /dev/null\necho 'lp: The printer or class does not exist.' >&2\nexit 1\n";
    QFile script(m_command);
    if (!script.open(QIODevice::WriteOnly))
        return;
    script.write("#!/bin/sh\n" + body);
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QByteArray LpStandIn::contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
