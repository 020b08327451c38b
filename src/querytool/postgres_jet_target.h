/*
 * Declares the PostgreSQL form of JetTarget, reusing the base constructors; three overrides are
 * public, and the rest, for text conversion and number, date and substring functions, are
 * protected.
 */
#pragma once

#include "querytool/jet_target.h"

// Jet functions and operators written for PostgreSQL.
class PostgresJetTarget : public JetTarget
{
public:
    using JetTarget::JetTarget;

    QString concat(const QStringList &operands) const override;
    QString likeOperator() const override;
    QString booleanLiteral(bool value) const override;

protected:
    // Protected, so only JetTarget and its subclasses can call these.
    QString asText(const QString &value) const override;
    QString right(const QString &text, const QString &count) const override;
    QString doubleType() const override;
    QString numericValue(const QString &text) const override;
    QString now() const override;
    QString today() const override;
    QString datePart(const QString &part, const QString &value) const override;
    QString position(const QString &text, const QString &found) const override;
};
