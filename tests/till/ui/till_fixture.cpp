/*
 * Builds a demo shop database on one engine with an administrator and demo data, opens the shop
 * and work databases into an AppState, and logs cashier 2 in with the first POS right. Any failing
 * step ends construction with error set and the databases left unopened, which isReady then
 * reports. The helpers read stock and demo barcodes back from the shop database.
 */
#include "tests/till/ui/till_fixture.h"

#include "data/demo_shop.h"
#include "data/shop_database.h"
#include "data/work_database.h"

using namespace Qt::StringLiterals;

TillFixture::TillFixture(const QString &engine)
    : m_shop(engine)
    , state(SettingsStore::atFile(m_shop.folder() + u"/settings.ini"_s))
{
    if (!m_shop.isOpen()) {
        error = m_shop.error();
        return;
    }
    if (!ShopDatabase::create(m_shop.db(), {1, u"ผู้ดูแลระบบ"_s, u"admin1"_s}, &error)
        || !DemoShop::fill(m_shop.db(), &error))
        return;
    state.shopDb = Database::open(m_shop.connection(), &error);
    state.workDb = WorkDatabase::rebuild(m_shop.folder() + u"/work.db"_s, u"Provinces"_s, &error);
    state.employee.id = 2;
    state.employee.name = u"นายสมปอง ขยันขาย"_s;
    state.employee.right = UserLevel;
    state.employee.rights.posRight1 = true;
}

double TillFixture::stockOf(const QString &code)
{
    // A product that is not found reads as 0 stock.
    return shop()
        .scalar(u"SELECT StockQuantity FROM Products WHERE ProductCode = ?"_s, {code})
        .value_or(QVariant())
        .toDouble();
}

// Dereferences shopDb and workDb, so it needs a ready fixture, and workingDate keeps a reference
// to state, which must outlive the result.
SalesScreenNeeds salesScreenNeedsOf(AppState &state)
{
    return SalesScreenNeeds{.shopDb = *state.shopDb,
                            .workDb = *state.workDb,
                            .settings = state.settings(),
                            .employee = state.employee,
                            .shop = state.shop,
                            .config = state.config,
                            .appTitle = state.appTitle,
                            .programFolder = state.appPath,
                            .workingDate = [&state] { return state.workingDate(); },
                            .displayFont = {},
                            .autoNewBill = true,
                            .deviceSettings = {},
                            .search = state.searchSetup(),
                            .ensureShift = {}};
}

QStringList TillFixture::demoCodes()
{
    QStringList codes;
    auto query = shop().query(u"SELECT ProductCode FROM Products WHERE ProductCode LIKE ? ORDER BY ProductCode"_s,
                              {u"885%"_s});
    // Stops after two codes, and a failed query gives an empty list.
    while (query && query->next() && codes.size() < 2)
        codes << query->value(0).toString();
    return codes;
}
