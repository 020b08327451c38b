/*
 * Runs one statement from the command line on a named connection: it translates the statement only
 * to warn when it will run as typed, then either reads a SELECT and writes CSV or runs a change
 * and commits it at once.
 */
#include "querytool/query_command.h"

#include "data/database.h"
#include "querytool/csv_text.h"
#include "querytool/statement_runner.h"

namespace {

void noteUntranslated(const JetTranslation &translation, QTextStream &err)
{
    if (!translation.translated)
        err << "Run as typed: " << translation.problem << Qt::endl;
}

} // namespace

namespace QueryCommand {

int run(const QString &statement, const QString &connection, QTextStream &out, QTextStream &err)
{
    QString error;
    auto db = Database::open(connection, &error);
    if (!db) {
        err << "Cannot open the shop " << connection << ": " << error << Qt::endl;
        return 1;
    }
    StatementRunner runner(*db);
    // This translation serves only the warning; select and change translate the statement again
    // themselves.
    noteUntranslated(runner.translate(statement), err);
    if (StatementRunner::isSelect(statement)) {
        const auto result = runner.select(statement, &error);
        if (!result) {
            err << error << Qt::endl;
            return 1;
        }
        CsvText::write(*result, out);
        out.flush();
        return 0;
    }
    auto change = runner.change(statement, &error);
    // keep runs only when change succeeded, so error holds the message of whichever step failed.
    if (!change || !change->keep(&error)) {
        err << error << Qt::endl;
        return 1;
    }
    out << change->changedRows() << Qt::endl;
    return 0;
}

} // namespace QueryCommand
