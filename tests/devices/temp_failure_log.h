#pragma once

#include "core/failure_log.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Points the failure log at a temporary file for the life of a test object.
class TempFailureLog
{
public:
    TempFailureLog() { FailureLog::setPath(m_dir.filePath(QStringLiteral("failures.log"))); }

    QString text() const
    {
        QFile log(FailureLog::path());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
    void clear() { QFile::remove(FailureLog::path()); }

private:
    QTemporaryDir m_dir;
};
