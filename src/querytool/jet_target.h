#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class Database;
class SqlDialect;

// What a Jet statement's functions, literals and operators become on one database
// engine; the translator asks it for every piece that differs between engines.
class JetTarget
{
public:
    explicit JetTarget(const SqlDialect &dialect);
    virtual ~JetTarget() = default;

    // The target of the engine the database runs on.
    static std::unique_ptr<JetTarget> forDatabase(const Database &db);

    // A bracketed name as the engine quotes names.
    virtual QString quoteName(const QString &name) const;
    static QString stringLiteral(const QString &text);
    // A Jet date written as the engine reads a date or time value in text.
    static QString dateLiteral(const QDateTime &value, bool withTime);

    // Jet's &: a join of the operands as text, where a Null adds nothing.
    virtual QString concat(const QStringList &operands) const = 0;
    // The operator of Jet's LIKE, which ignores letter case.
    virtual QString likeOperator() const = 0;
    virtual QString booleanLiteral(bool value) const = 0;

    // The engine's form of a Jet function called with already translated arguments;
    // nullopt when the name is not a Jet function this target rewrites (it then stays as typed).
    std::optional<QString> function(const QString &name, const QStringList &args) const;

protected:
    // A value read as text, for the text functions.
    virtual QString asText(const QString &value) const = 0;
    virtual QString right(const QString &text, const QString &count) const = 0;
    virtual QString doubleType() const = 0;
    virtual QString numericValue(const QString &text) const = 0;
    virtual QString now() const = 0;
    virtual QString today() const = 0;
    // part: "YEAR", "MONTH" or "DAY".
    virtual QString datePart(const QString &part, const QString &value) const = 0;
    virtual QString position(const QString &text, const QString &found) const = 0;

private:
    const SqlDialect &m_dialect;
};
