/*
 * Takes a typed statement through the refusal checks, translation to the database's dialect and
 * execution: select reads every row into a QueryResult and times the run, while change hands the
 * translation to PendingChange to run in an open transaction.
 */
#include "querytool/statement_runner.h"

#include "data/database.h"
#include "querytool/statement_check.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

StatementRunner::StatementRunner(Database &db)
    : m_db(db)
    , m_target(JetTarget::forDatabase(db))
    , m_translator(*m_target)
{
}

bool StatementRunner::isSelect(const QString &statement)
{
    return StatementCheck::onlyReads(statement);
}

JetTranslation StatementRunner::translate(const QString &statement) const
{
    return m_translator.translate(statement);
}

std::optional<QueryResult> StatementRunner::select(const QString &statement, QString *error)
{
    if (const auto refusal = StatementCheck::refusal(statement)) {
        *error = *refusal;
        return std::nullopt;
    }
    // A SELECT INTO or any other writing statement is sent away, so writes go only through change
    // and its transaction.
    if (!isSelect(statement)) {
        *error = u"The statement changes the database, so it runs as a change to keep or undo."_s;
        return std::nullopt;
    }
    QueryResult result;
    result.translation = translate(statement);
    QElapsedTimer timer;
    // Timing starts after translation, so it covers the engine's run and the reading of the rows.
    timer.start();
    auto query = m_db.runTyped(result.translation.sql);
    if (!query) {
        *error = m_db.lastError();
        return std::nullopt;
    }
    const QSqlRecord record = query->record();
    for (int column = 0; column < record.count(); ++column)
        result.columns << record.fieldName(column);
    while (query->next()) {
        QVariantList row;
        row.reserve(record.count());
        for (int column = 0; column < record.count(); ++column)
            row << query->value(column);
        result.rows << row;
    }
    // An error while stepping through rows ends next() early; without this check a partial result
    // would pass as complete.
    if (query->lastError().isValid()) {
        *error = query->lastError().text();
        return std::nullopt;
    }
    result.elapsedMs = timer.elapsed();
    return result;
}

std::unique_ptr<PendingChange> StatementRunner::change(const QString &statement, QString *error)
{
    if (const auto refusal = StatementCheck::refusal(statement)) {
        *error = *refusal;
        return nullptr;
    }
    return PendingChange::run(m_db, translate(statement), error);
}
