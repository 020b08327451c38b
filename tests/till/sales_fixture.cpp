/*
 * Lays the ground for sales tests: a TestDatabase on the chosen engine, the shop schema with its
 * administrator, a rebuilt work database in the test folder, and the SalesContext of the given
 * employee over both. Each step stops at the first failure and leaves the reason in m_error;
 * isReady depends only on the context, which is made last. The add methods insert shop rows
 * through exec, which copies the database's last error into m_error when a statement fails.
 */
#include "tests/till/sales_fixture.h"

#include "data/database.h"
#include "data/shop_database.h"
#include "data/work_database.h"

using namespace Qt::StringLiterals;

SalesFixture::SalesFixture(const QString &engine, qint64 employeeId)
    : m_shop(engine)
{
    if (!m_shop.isOpen()) {
        m_error = m_shop.error();
        return;
    }
    // The administrator seeded here is employee 1; the context's cashier is employeeId.
    if (!ShopDatabase::create(m_shop.db(), {1, u"ผู้ดูแลระบบ"_s, u"admin"_s}, &m_error))
        return;
    // The work file sits in the TestDatabase folder, so it is removed together with the fixture.
    m_work = WorkDatabase::rebuild(m_shop.folder() + u"/work.db"_s, u"Provinces"_s, &m_error);
    if (!m_work)
        return;
    m_context = std::make_unique<SalesContext>(m_shop.db(), *m_work, SystemConfig(), employeeId, u"สมชาย ใจดี"_s, 2, 1, 0);
}

bool SalesFixture::exec(const QString &sql, const QVariantList &values)
{
    if (shop().exec(sql, values))
        return true;
    m_error = shop().lastError();
    return false;
}

bool SalesFixture::addProduct(const TestProduct &product)
{
    QVariantList prices;
    // Seven extra levels map to UnitPrice2 through UnitPrice8; missing ones are 0.0 and extra ones
    // ignored, e.g. levels({9, 8}) gives 9, 8, 0, 0, 0, 0, 0.
    for (int level = 0; level < 7; ++level)
        prices << (level < product.levelPrices.size() ? product.levelPrices.at(level) : 0.0);
    // Ten product values followed by the seven level prices fill the seventeen placeholders; an
    // empty code2 is bound as a null QVariant rather than empty text.
    return exec(u"INSERT INTO Products (ProductCode, ProductName, Units, UnitPrice, VatStatus, StockQuantity, "
                "MinQuantity, Code2, Control, ISBN, UnitPrice2, UnitPrice3, UnitPrice4, UnitPrice5, UnitPrice6, "
                "UnitPrice7, UnitPrice8) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                QVariantList{product.code, product.name, u"ชิ้น"_s, product.price, product.vatStatus, product.stock,
                             product.minimum, product.code2.isEmpty() ? QVariant() : QVariant(product.code2),
                             product.control, product.isbn}
                    + prices);
}

bool SalesFixture::addCustomer(const QString &id, const QString &name, int priceLevel)
{
    return exec(u"INSERT INTO Customers (CustomerId, CustomerName, UsePrice) VALUES (?, ?, ?)"_s,
                {id, name, priceLevel});
}

bool SalesFixture::addPromotion(const QString &customerId, const QString &productCode, double price)
{
    return exec(u"INSERT INTO SalePromotion (CustomerId, ProductCode, UnitPrice) VALUES (?, ?, ?)"_s,
                {customerId, productCode, price});
}

bool SalesFixture::addSetComponent(const QString &setCode, const QString &productCode, double perSet)
{
    return exec(u"INSERT INTO ProductPack (LinkCode, ProductCode, ProductName, QuanRate, Units) "
                "VALUES (?, ?, ?, ?, ?)"_s,
                {setCode, productCode, u"ส่วนของชุด "_s + productCode, perSet, u"ชิ้น"_s});
}

bool SalesFixture::addBill(qint64 number, qint64 employeeId, double sumTotal, double vatRate,
                           const QStringList &lineCodes)
{
    // The header's customer id is fixed at '000'.
    if (!exec(u"INSERT INTO SaleOrder (RefferenceId, EmployeeId, SumTotal, VatRate, CustomerId) "
              "VALUES (?, ?, ?, ?, '000')"_s,
              {number, employeeId, sumTotal, vatRate}))
        return false;
    for (const QString &code : lineCodes) {
        // Each code gets one line of quantity 1 whose unit price and total both equal the bill's
        // sumTotal.
        if (!exec(u"INSERT INTO SaleOrderDetails (RefferenceId, ProductCode, Quantity, UnitPrice, TotalAmount) "
                  "VALUES (?, ?, 1, ?, ?)"_s,
                  {number, code, sumTotal, sumTotal}))
            return false;
    }
    return true;
}

double SalesFixture::productNumber(const QString &code, const QString &field)
{
    // field is pasted into the SQL text, so it must be a column name of Products.
    const auto value = shop().scalar(u"SELECT %1 FROM Products WHERE ProductCode = ?"_s.arg(field), {code});
    // A failed or empty query returns -999999 so a comparison in the test fails visibly.
    return value ? value->toDouble() : -999999;
}

QDateTime SalesFixture::saleTime()
{
    return QDateTime(QDate(2024, 3, 1), QTime(9, 30, 15));
}
