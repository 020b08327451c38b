/*
 * Writes the Jet functions and operators as PostgreSQL expressions, each method wrapping the
 * operand texts it is given in SQL text.
 */
#include "querytool/postgres_jet_target.h"

using namespace Qt::StringLiterals;

QString PostgresJetTarget::concat(const QStringList &operands) const
{
    // CONCAT takes any type and skips nulls, as Jet's & does
    return u"CONCAT("_s + operands.join(u", "_s) + u')';
}

QString PostgresJetTarget::likeOperator() const
{
    // ILIKE compares without regard to letter case.
    return u"ILIKE"_s;
}

QString PostgresJetTarget::booleanLiteral(bool value) const
{
    return value ? u"TRUE"_s : u"FALSE"_s;
}

QString PostgresJetTarget::asText(const QString &value) const
{
    return u"CAST(%1 AS TEXT)"_s.arg(value);
}

QString PostgresJetTarget::right(const QString &text, const QString &count) const
{
    // The text is cast first because RIGHT and STRPOS take only text, so a number column can be
    // passed.
    return u"RIGHT(%1, %2)"_s.arg(asText(text), count);
}

QString PostgresJetTarget::doubleType() const
{
    return u"DOUBLE PRECISION"_s;
}

// For ' 12.5kg' TRIM and the pattern take '12.5', giving 12.5; for 'abc' SUBSTRING yields NULL and
// COALESCE makes it 0.
QString PostgresJetTarget::numericValue(const QString &text) const
{
    // the leading number of the text, 0 when it starts with none
    return u"COALESCE(CAST(SUBSTRING(TRIM(%1) FROM '^[-+]?[0-9]*\\.?[0-9]+') AS DOUBLE PRECISION), 0)"_s.arg(
        asText(text));
}

QString PostgresJetTarget::now() const
{
    return u"LOCALTIMESTAMP(0)"_s;
}

QString PostgresJetTarget::today() const
{
    return u"CURRENT_DATE"_s;
}

QString PostgresJetTarget::datePart(const QString &part, const QString &value) const
{
    // The cast to TIMESTAMP accepts a date or a text, and the outer cast turns EXTRACT's result
    // into a whole number.
    return u"CAST(EXTRACT(%1 FROM CAST(%2 AS TIMESTAMP)) AS INTEGER)"_s.arg(part, value);
}

QString PostgresJetTarget::position(const QString &text, const QString &found) const
{
    return u"STRPOS(%1, %2)"_s.arg(asText(text), asText(found));
}
