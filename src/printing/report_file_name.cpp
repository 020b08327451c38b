#include "printing/report_file_name.h"

#include "printing/report_document.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Characters no file name may hold on the systems a shop uses, and control characters.
QString safePart(const QString &text)
{
    static const QRegularExpression unsafe(u"[/\\\\:*?\"<>|\\x00-\\x1f]"_s);
    QString safe = text;
    safe.replace(unsafe, u"-"_s);
    safe = safe.simplified();
    // a name of dots alone would name a folder
    while (safe.startsWith(u'.'))
        safe.remove(0, 1);
    return safe.trimmed();
}

} // namespace

namespace ReportFileName {

QString suggested(const ReportDocument &document, const QString &suffix)
{
    QString kind = safePart(document.title.section(u'/', 0, 0));
    if (kind.isEmpty())
        kind = u"รายงาน"_s;
    const QString reference = safePart(document.reference);
    return (reference.isEmpty() ? kind : kind + u' ' + reference) + u'.' + suffix;
}

} // namespace ReportFileName
