/*
 * Builds one more till on a shop database, either over its own connection owned by m_ownShop or
 * over a borrowed one, then a rebuilt work database, a SalesContext and a started BillSession.
 * m_session is set only when start succeeds, so isReady is false after any failed step.
 */
#include "tests/till/test_till.h"

#include "data/database.h"
#include "data/work_database.h"
#include "tests/till/sales_fixture.h"

using namespace Qt::StringLiterals;

// m_ownShop is initialised before m_shopDb by declaration order, so m_shopDb points at the new
// connection, or is null when opening failed and build is skipped.
TestTill::TestTill(const QString &shopConnection, const QString &workPath, qint64 employeeId)
    : m_ownShop(Database::open(shopConnection, &m_error))
    , m_shopDb(m_ownShop.get())
{
    if (m_shopDb)
        build(workPath, employeeId);
}

TestTill::TestTill(Database &shopDb, const QString &workPath, qint64 employeeId)
    : m_shopDb(&shopDb)
{
    build(workPath, employeeId);
}

void TestTill::build(const QString &workPath, qint64 employeeId)
{
    m_work = WorkDatabase::rebuild(workPath, u"Provinces"_s, &m_error);
    if (!m_work)
        return;
    m_context = std::make_unique<SalesContext>(*m_shopDb, *m_work, SystemConfig(), employeeId,
                                               u"พนักงาน %1"_s.arg(employeeId), 2, 1, 0);
    auto session = std::make_unique<BillSession>(*m_context);
    if (session->start(&m_error))
        m_session = std::move(session);
}

qint64 TestTill::openBill(bool reuseEmpty)
{
    const QDateTime now = SalesFixture::saleTime();
    NewBillOutcome outcome = m_session->openNewBill(now, Money());
    // When the first call asks whether to reuse an empty bill, it is repeated with the answer
    // chosen by reuseEmpty.
    if (outcome.status == NewBillOutcome::Status::AskReuse)
        outcome = m_session->openNewBill(now, Money(), reuseEmpty ? EmptyBillChoice::Reuse : EmptyBillChoice::OpenNew);
    if (outcome.status == NewBillOutcome::Status::Opened || outcome.status == NewBillOutcome::Status::Reused)
        return outcome.billNumber;
    // Any other status returns 0, with the outcome's message or a fixed text in m_error.
    m_error = outcome.message ? outcome.message->text : u"no bill opened"_s;
    return 0;
}
