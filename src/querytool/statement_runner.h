#pragma once

#include "querytool/jet_target.h"
#include "querytool/jet_translator.h"
#include "querytool/pending_change.h"
#include "querytool/query_result.h"

#include <memory>
#include <optional>

class Database;

// Runs the statements a technician types, in the Jet dialect, on the shop database:
// a SELECT is read into rows, any statement that changes the database waits in a
// transaction to be kept; statements that reach outside the shop are refused.
class StatementRunner
{
public:
    // db must outlive the runner.
    explicit StatementRunner(Database &db);

    // A SELECT, in any case, that writes nothing (no SELECT ... INTO a new table).
    static bool isSelect(const QString &statement);

    JetTranslation translate(const QString &statement) const;
    // nullopt with the reason in *error when the statement is refused or fails.
    std::optional<QueryResult> select(const QString &statement, QString *error);
    // nullptr with the reason in *error when the statement is refused or fails.
    std::unique_ptr<PendingChange> change(const QString &statement, QString *error);

private:
    Database &m_db;
    std::unique_ptr<JetTarget> m_target;
    JetTranslator m_translator;
};
