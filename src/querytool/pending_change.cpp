/*
 * Wraps one translated action statement in a transaction opened at construction and left open: run
 * executes it, keep commits it, and undo releases the transaction object, as dropping the whole
 * change does.
 */
#include "querytool/pending_change.h"

#include "data/database.h"

PendingChange::PendingChange(Database &db, JetTranslation translation)
    : m_transaction(std::make_unique<Transaction>(db))
    , m_translation(std::move(translation))
{
}

std::unique_ptr<PendingChange> PendingChange::run(Database &db, const JetTranslation &translation, QString *error)
{
    std::unique_ptr<PendingChange> change(new PendingChange(db, translation));
    if (!change->m_transaction->isActive()) {
        *error = change->m_transaction->error();
        return nullptr;
    }
    const auto query = db.runTyped(translation.sql);
    if (!query) {
        *error = db.lastError();
        return nullptr;
    }
    // A negative count, which Qt reports when the driver cannot tell, is shown as 0.
    change->m_changedRows = qMax(query->numRowsAffected(), 0);
    return change;
}

bool PendingChange::keep(QString *error)
{
    if (m_transaction->commit())
        return true;
    *error = m_transaction->error();
    return false;
}

void PendingChange::undo()
{
    m_transaction.reset();
}
