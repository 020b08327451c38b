/*
 * Holds the part of turning Jet into engine SQL that both engines share. forDatabase picks the
 * SQLite or Postgres subclass by the database's engine, and the literal helpers build the same
 * text for both. function() looks a Jet function name up in a fixed table and rewrites its already
 * translated arguments, calling the subclass's virtual hooks (asText, right, datePart and the
 * others) for the pieces that differ. Names are quoted through the SqlDialect reference the target
 * keeps; the target does not own it, so the dialect must outlive the target.
 */
#include "querytool/jet_target.h"

#include "data/database.h"
#include "querytool/postgres_jet_target.h"
#include "querytool/sqlite_jet_target.h"

#include <functional>

using namespace Qt::StringLiterals;

JetTarget::JetTarget(const SqlDialect &dialect)
    : m_dialect(dialect)
{
}

std::unique_ptr<JetTarget> JetTarget::forDatabase(const Database &db)
{
    switch (db.engine()) {
    case Database::Engine::Sqlite:
        return std::make_unique<SqliteJetTarget>(db.dialect());
    case Database::Engine::Postgres:
        return std::make_unique<PostgresJetTarget>(db.dialect());
    }
    // Reached only for an engine value outside the two cases above; the caller then gets nullptr.
    return nullptr;
}

QString JetTarget::quoteName(const QString &name) const
{
    return m_dialect.quoteName(name);
}

QString JetTarget::stringLiteral(const QString &text)
{
    // Each single quote is doubled, so O'Brien becomes 'O''Brien'.
    return u'\'' + QString(text).replace(u'\'', u"''"_s) + u'\'';
}

QString JetTarget::dateLiteral(const QDateTime &value, bool withTime)
{
    // The formatted text goes through stringLiteral, so the engine receives a quoted text and must
    // read it as a date. When withTime is false the time part is left out.
    return stringLiteral(value.toString(withTime ? u"yyyy-MM-dd HH:mm:ss"_s : u"yyyy-MM-dd"_s));
}

std::optional<QString> JetTarget::function(const QString &name, const QStringList &args) const
{
    using Rewrite = std::function<QString(const QStringList &)>;
    struct Entry
    {
        QString name;
        qsizetype minArgs;
        qsizetype maxArgs;
        Rewrite rewrite;
    };
    // Each entry gives the range of argument counts it accepts. For NZ with one argument the
    // replacement defaults to 0, so NZ(x) becomes COALESCE(x, 0).
    const QList<Entry> entries = {
        {u"IIF"_s, 3, 3,
         [](const QStringList &a) { return u"CASE WHEN %1 THEN %2 ELSE %3 END"_s.arg(a[0], a[1], a[2]); }},
        {u"NZ"_s, 1, 2,
         [](const QStringList &a) { return u"COALESCE(%1, %2)"_s.arg(a[0], a.value(1, u"0"_s)); }},
        {u"ISNULL"_s, 1, 1, [](const QStringList &a) { return u"(%1 IS NULL)"_s.arg(a[0]); }},
        {u"LEN"_s, 1, 1, [this](const QStringList &a) { return u"LENGTH(%1)"_s.arg(asText(a[0])); }},
        {u"LEFT"_s, 2, 2,
         [this](const QStringList &a) { return u"SUBSTR(%1, 1, %2)"_s.arg(asText(a[0]), a[1]); }},
        {u"RIGHT"_s, 2, 2, [this](const QStringList &a) { return right(a[0], a[1]); }},
        {u"MID"_s, 2, 3,
         [this](const QStringList &a) {
             // With two arguments MID takes the rest of the text from the start position.
             return a.size() == 3 ? u"SUBSTR(%1, %2, %3)"_s.arg(asText(a[0]), a[1], a[2])
                                  : u"SUBSTR(%1, %2)"_s.arg(asText(a[0]), a[1]);
         }},
        {u"TRIM"_s, 1, 1, [this](const QStringList &a) { return u"TRIM(%1)"_s.arg(asText(a[0])); }},
        {u"LTRIM"_s, 1, 1, [this](const QStringList &a) { return u"LTRIM(%1)"_s.arg(asText(a[0])); }},
        {u"RTRIM"_s, 1, 1, [this](const QStringList &a) { return u"RTRIM(%1)"_s.arg(asText(a[0])); }},
        {u"UCASE"_s, 1, 1, [this](const QStringList &a) { return u"UPPER(%1)"_s.arg(asText(a[0])); }},
        {u"LCASE"_s, 1, 1, [this](const QStringList &a) { return u"LOWER(%1)"_s.arg(asText(a[0])); }},
        {u"CSTR"_s, 1, 1, [this](const QStringList &a) { return asText(a[0]); }},
        {u"CLNG"_s, 1, 1, [](const QStringList &a) { return u"CAST(ROUND(%1) AS INTEGER)"_s.arg(a[0]); }},
        {u"CINT"_s, 1, 1, [](const QStringList &a) { return u"CAST(ROUND(%1) AS INTEGER)"_s.arg(a[0]); }},
        {u"CDBL"_s, 1, 1,
         [this](const QStringList &a) { return u"CAST(%1 AS %2)"_s.arg(a[0], doubleType()); }},
        {u"VAL"_s, 1, 1, [this](const QStringList &a) { return numericValue(a[0]); }},
        {u"NOW"_s, 0, 0, [this](const QStringList &) { return now(); }},
        {u"DATE"_s, 0, 0, [this](const QStringList &) { return today(); }},
        {u"YEAR"_s, 1, 1, [this](const QStringList &a) { return datePart(u"YEAR"_s, a[0]); }},
        {u"MONTH"_s, 1, 1, [this](const QStringList &a) { return datePart(u"MONTH"_s, a[0]); }},
        {u"DAY"_s, 1, 1, [this](const QStringList &a) { return datePart(u"DAY"_s, a[0]); }},
        {u"INSTR"_s, 2, 2, [this](const QStringList &a) { return position(a[0], a[1]); }},
    };
    // Upper-casing makes the lookup ignore case, since every entry's name is upper case: iif, Iif
    // and IIF all match.
    const QString upper = name.toUpper();
    for (const Entry &entry : entries) {
        // The name and the argument count must both match. LEFT(a) with one argument finds no
        // entry and returns nullopt, as does any name missing from the table.
        if (entry.name == upper && args.size() >= entry.minArgs && args.size() <= entry.maxArgs)
            return entry.rewrite(args);
    }
    return std::nullopt;
}
