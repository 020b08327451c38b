#include "querytool/sqlite_jet_target.h"

using namespace Qt::StringLiterals;

QString SqliteJetTarget::quoteName(const QString &name) const
{
    // SQLite reads a "double-quoted" name that matches no column as a text, so a misspelt
    // name would give rows of its own spelling; a `backquoted` name is always a name
    return u'`' + QString(name).replace(u'`', u"``"_s) + u'`';
}

QString SqliteJetTarget::concat(const QStringList &operands) const
{
    QStringList parts;
    for (const QString &operand : operands)
        parts << u"COALESCE(%1, '')"_s.arg(operand);
    return u'(' + parts.join(u" || "_s) + u')';
}

QString SqliteJetTarget::likeOperator() const
{
    // SQLite's LIKE already ignores the case of Latin letters
    return u"LIKE"_s;
}

QString SqliteJetTarget::booleanLiteral(bool value) const
{
    return value ? u"1"_s : u"0"_s;
}

QString SqliteJetTarget::asText(const QString &value) const
{
    // SQLite's text functions read numbers as their text already
    return value;
}

QString SqliteJetTarget::right(const QString &text, const QString &count) const
{
    return u"SUBSTR(%1, MAX(LENGTH(%1) - (%2) + 1, 1))"_s.arg(text, count);
}

QString SqliteJetTarget::doubleType() const
{
    return u"REAL"_s;
}

QString SqliteJetTarget::numericValue(const QString &text) const
{
    // SQLite's cast reads the leading number and gives 0 for none, as Val does
    return u"CAST(TRIM(%1) AS REAL)"_s.arg(text);
}

QString SqliteJetTarget::now() const
{
    return u"DATETIME('now', 'localtime')"_s;
}

QString SqliteJetTarget::today() const
{
    return u"DATE('now', 'localtime')"_s;
}

QString SqliteJetTarget::datePart(const QString &part, const QString &value) const
{
    const QString format = part == u"YEAR" ? u"%Y"_s : part == u"MONTH" ? u"%m"_s : u"%d"_s;
    return u"CAST(STRFTIME('%1', %2) AS INTEGER)"_s.arg(format, value);
}

QString SqliteJetTarget::position(const QString &text, const QString &found) const
{
    return u"INSTR(%1, %2)"_s.arg(text, found);
}
