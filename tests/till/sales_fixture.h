#pragma once

#include "core/money.h"
#include "tests/testutil/test_database.h"
#include "till/sales_context.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// A product row for a test shop; prices are in baht.
struct TestProduct
{
    TestProduct(const QString &code, const QString &name, double price, int vatStatus = 0, double stock = 100,
                double minimum = 0)
        : code(code), name(name), price(price), vatStatus(vatStatus), stock(stock), minimum(minimum)
    {
    }
    TestProduct &secondCode(const QString &text) { code2 = text; return *this; }
    TestProduct &levels(const QList<double> &prices) { levelPrices = prices; return *this; }
    TestProduct &packing(int level, const QString &mainCode) { control = level; isbn = mainCode; return *this; }

    QString code;
    QString name;
    double price = 0;
    int vatStatus = 0;
    double stock = 100;
    double minimum = 0;
    QString code2;
    QList<double> levelPrices;   // UnitPrice2, UnitPrice3, ... as far as given
    int control = 0;
    QString isbn;                // main product of a packing level
};

// A new shop database on one engine, an empty work database and the sales context of
// cashier employeeId over both: the ground every sales test stands on.
class SalesFixture
{
public:
    explicit SalesFixture(const QString &engine, qint64 employeeId = 7);

    bool isReady() const { return m_context != nullptr; }
    QString error() const { return m_error; }
    Database &shop() { return m_shop.db(); }
    Database &work() { return *m_work; }
    SalesContext &context() { return *m_context; }
    QString shopConnection() const { return m_shop.connection(); }
    QString folder() const { return m_shop.folder(); }

    bool addProduct(const TestProduct &product);
    bool addCustomer(const QString &id, const QString &name, int priceLevel);
    bool addPromotion(const QString &customerId, const QString &productCode, double price);
    bool addSetComponent(const QString &setCode, const QString &productCode, double perSet);
    // A bare bill row of the shop database with the given total and one line per code when given.
    bool addBill(qint64 number, qint64 employeeId, double sumTotal, double vatRate = 7,
                 const QStringList &lineCodes = {});

    // One numeric field of a product, for checking stock moves.
    double productNumber(const QString &code, const QString &field);

    // 1 March 2024: Buddhist year 2567, bill year code "67".
    static QDateTime saleTime();

private:
    bool exec(const QString &sql, const QVariantList &values);

    TestDatabase m_shop;
    std::unique_ptr<Database> m_work;
    std::unique_ptr<SalesContext> m_context;
    QString m_error;
};
