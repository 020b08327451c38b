#pragma once

#include "session/app_state.h"
#include "tests/testutil/test_database.h"
#include "till/ui/sales_screen_needs.h"

#include <QStringList>

// A demo shop on one engine and the state of cashier 2 (POS right) logged in over it.
class TillFixture
{
public:
    explicit TillFixture(const QString &engine);

    bool isReady() const { return state.shopDb && state.workDb; }
    Database &shop() { return *state.shopDb; }
    QString folder() const { return m_shop.folder(); }

    double stockOf(const QString &code);
    // The first two demo products with a shop barcode.
    QStringList demoCodes();

private:
    TestDatabase m_shop;

public:
    AppState state;
    QString error;
};

// What a sales screen over state works with: the default display font, a new bill after each
// settled one, no device settings windows.
SalesScreenNeeds salesScreenNeedsOf(AppState &state);
