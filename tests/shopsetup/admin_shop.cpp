/*
 * Builds a fresh test shop on one engine and the logged-in administrator's AppState beside it,
 * then hands the administration windows their contexts from that state. Any failure stores its
 * message in error and returns early with state left empty, which isReady reports.
 */
#include "tests/shopsetup/admin_shop.h"

#include "data/work_database.h"
#include "tests/testutil/test_shop.h"

using namespace Qt::StringLiterals;

AdminShop::AdminShop(const QString &engine)
    : m_test(engine)
{
    if (!m_test.isOpen()) {
        error = m_test.error();
        return;
    }
    // The shop tables must exist before the shop Database is opened and the work database rebuilt.
    if (!TestShop::create(m_test.db(), &error))
        return;
    state = std::make_unique<AppState>(SettingsStore::atFile(m_test.folder() + u"/settings.ini"_s));
    state->appPath = m_test.folder();
    state->dataFilePath = m_test.connection();
    state->shopDb = Database::open(m_test.connection(), &error);
    state->workDb = WorkDatabase::rebuild(m_test.folder() + u"/work.db"_s, u"Provinces"_s, &error);
    state->employee.id = TestShop::AdminId;
    state->employee.right = SupervisorLevel;
}

QString AdminShop::rowName(const QString &engine, const char *caseName)
{
    // For example, an engine name followed by the case "two" gives "<engine>: two".
    return engine + u": "_s + QString::fromUtf8(caseName);
}

EmployeesContext AdminShop::employeesContext()
{
    return {*state->shopDb, state->employee, state->shop.name, state->appPath, state->appTitle, state->searchSetup()};
}

StoreDetailsContext AdminShop::storeDetailsContext()
{
    return {state->shopDb.get(), state->workDb.get(), state->employee, state->dataFilePath, state->appPath,
            state->appTitle, state->shop};
}
