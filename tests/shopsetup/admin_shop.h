#pragma once

#include "session/app_state.h"
#include "shopsetup/ui/employees_context.h"
#include "shopsetup/ui/store_details_context.h"
#include "tests/testutil/test_database.h"

#include <QString>

#include <memory>

// A new shop (administrator 1 only) on one engine, with the state of its administrator
// logged in and a work database beside it.
class AdminShop
{
public:
    explicit AdminShop(const QString &engine);

    bool isReady() const { return m_test.isOpen() && state && state->shopDb && state->workDb; }
    Database &shop() { return *state->shopDb; }
    QString folder() const { return m_test.folder(); }
    QString connection() const { return m_test.connection(); }
    // The name of a table row that runs one case on one engine.
    static QString rowName(const QString &engine, const char *caseName);
    // What the administration windows take from the administrator's run.
    EmployeesContext employeesContext();
    StoreDetailsContext storeDetailsContext();

    QString error;
    std::unique_ptr<AppState> state;

private:
    TestDatabase m_test;
};
