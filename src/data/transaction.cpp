/*
 * Ties a database transaction to this object's lifetime: it is begun on construction and rolled
 * back on destruction while still active.
 */
#include "data/transaction.h"

#include "data/database.h"

Transaction::Transaction(Database &db)
    : m_db(db)
{
    m_active = m_db.beginTransaction();
    if (!m_active)
        m_error = m_db.lastError();
}

Transaction::~Transaction()
{
    if (m_active)
        m_db.rollback();
}

bool Transaction::commit()
{
    if (!m_active)
        return false;
    // This is cleared first, so the destructor never rolls back once a commit has been tried.
    m_active = false;
    if (m_db.commit())
        return true;
    m_error = m_db.lastError();
    return false;
}
