#pragma once

#include "data/database.h"
#include "data/transaction.h"

#include <QString>

// Runs step (returning bool) in one transaction on db: committed when it succeeds, rolled back
// when it fails. False with the reason in *error: what step wrote there, else db's last error.
template <typename Step>
bool inTransaction(Database &db, QString *error, Step step)
{
    Transaction transaction(db);
    if (!transaction.isActive()) {
        *error = transaction.error();
        return false;
    }
    if (!step()) {
        if (error->isEmpty())
            *error = db.lastError();
        return false;
    }
    if (!transaction.commit()) {
        *error = transaction.error();
        return false;
    }
    return true;
}
