#pragma once

#include "data/transaction.h"
#include "querytool/jet_translation.h"

#include <memory>

class Database;

// An action statement run inside a transaction that stays open until the user keeps
// the change or undoes it; dropping it undoes the change.
class PendingChange
{
public:
    // Runs the statement; nullptr with the engine's message in *error when it fails
    // (nothing is then changed).
    static std::unique_ptr<PendingChange> run(Database &db, const JetTranslation &translation, QString *error);

    int changedRows() const { return m_changedRows; }
    const JetTranslation &translation() const { return m_translation; }

    // Commits; false with the reason in *error, the change then being undone.
    bool keep(QString *error);
    void undo();

private:
    PendingChange(Database &db, JetTranslation translation);

    std::unique_ptr<Transaction> m_transaction;
    JetTranslation m_translation;
    int m_changedRows = 0;
};
