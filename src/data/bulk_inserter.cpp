/*
 * Buffers rows until rowsPerStatement are pending, then writes them as one INSERT with a VALUES
 * group per row; full batches reuse one statement prepared once, a short last batch builds its
 * own. With Commits::Own, add opens a transaction, flush commits after 50000 rows, and finish
 * commits the rest; the destructor rolls back an unfinished one.
 */
#include "data/bulk_inserter.h"

#include "data/database.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int RowsPerTransaction = 50000;
}

BulkInserter::BulkInserter(Database &db, const QString &table, const QStringList &fields, int rowsPerStatement,
                           Commits commits)
    : m_db(db)
    , m_table(table)
    , m_fields(fields)
    , m_rowsPerStatement(rowsPerStatement)
    , m_commits(commits)
    , m_fullStatement(statementFor(rowsPerStatement))
{
}

BulkInserter::~BulkInserter()
{
    if (m_commits == Commits::Own && m_db.inTransaction())
        m_db.rollback();
}

QString BulkInserter::statementFor(int rows) const
{
    QStringList names;
    for (const QString &field : m_fields)
        names << m_db.dialect().quoteName(field);
    // For three fields and two rows this gives (?, ?, ?), (?, ?, ?).
    const QString oneRow = u'(' + QStringList(m_fields.size(), u"?"_s).join(u", "_s) + u')';
    return u"INSERT INTO "_s + m_db.dialect().quoteName(m_table) + u" ("_s + names.join(u", "_s) + u") VALUES "_s
           + QStringList(rows, oneRow).join(u", "_s);
}

bool BulkInserter::add(const QVariantList &row)
{
    if (m_commits == Commits::Own && !m_db.inTransaction() && !m_db.beginTransaction())
        return false;
    m_pending += row;
    if (++m_pendingRows < m_rowsPerStatement)
        return true;
    return flush();
}

bool BulkInserter::flush()
{
    if (m_pendingRows == 0)
        return true;
    // Only a full batch matches the cached statement's placeholder count.
    if (m_pendingRows == m_rowsPerStatement) {
        if (!m_fullQuery)
            m_fullQuery = m_db.prepare(m_fullStatement);
        if (!m_fullQuery || !m_db.execPrepared(*m_fullQuery, m_pending))
            return false;
    } else if (!m_db.exec(statementFor(m_pendingRows), m_pending)) {
        return false;
    }
    m_rowsInTransaction += m_pendingRows;
    m_pending.clear();
    m_pendingRows = 0;
    // With a commit every 50000 rows, the next add opens a new transaction.
    if (m_commits == Commits::Own && m_rowsInTransaction >= RowsPerTransaction) {
        m_rowsInTransaction = 0;
        return m_db.commit();
    }
    return true;
}

bool BulkInserter::finish()
{
    if (!flush())
        return false;
    m_rowsInTransaction = 0;
    return m_commits == Commits::CallerTransaction || !m_db.inTransaction() || m_db.commit();
}
