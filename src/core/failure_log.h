#pragma once

#include <QString>

// Appends the failures that the program deliberately steps over to a log file,
// so that a skipped step is never invisible. One file per user, in the data folder.
class FailureLog
{
public:
    // Where entries go; defaults to "ombrapos.log" in the user's data folder.
    static QString path();
    static void setPath(const QString &path);

    // Records one skipped failure: what was attempted and the engine's or system's text.
    static void record(const QString &what, const QString &reason);
};
