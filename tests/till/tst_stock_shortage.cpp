/*
 * Checks StockShortage::check over a table of alarm, stock, minimum and sold quantity. A notice
 * comes only when the alarm is on, something is sold and the stock left after the sale is at or
 * below the minimum. The notice carries the out heading when stock was already zero or less before
 * the sale, and the low heading otherwise.
 */
#include "till/sale_product.h"
#include "till/stock_shortage.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestStockShortage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void raisesNotice_data();
    void raisesNotice();
};

void TestStockShortage::raisesNotice_data()
{
    QTest::addColumn<bool>("alarmOn");
    QTest::addColumn<double>("stock");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<QString>("heading"); // empty: no notice

    const QString low = u"สินค้าใกล้หมด (ถึงจุดสั่งซื้อ)"_s;
    const QString out = u"คำเตือนสินค้า"_s;
    // Stock left is stock minus quantity: 10 - 6 = 4 stays above minimum 3, while 10 - 7 = 3
    // reaches it.
    QTest::newRow("10 left, minimum 3, selling 6") << true << 10.0 << 3.0 << 6.0 << QString();
    QTest::newRow("10 left, minimum 3, selling 7") << true << 10.0 << 3.0 << 7.0 << low;
    QTest::newRow("none left, selling 1") << true << 0.0 << 0.0 << 1.0 << out;
    // The heading depends on stock before the sale, so selling 6 of 5 leaves -1 but still gets the
    // low heading.
    QTest::newRow("more than on hand") << true << 5.0 << 0.0 << 6.0 << low;
    QTest::newRow("at the minimum before the sale") << true << 3.0 << 3.0 << 0.5 << low;
    QTest::newRow("negative stock") << true << -2.0 << -5.0 << 1.0 << out;
    QTest::newRow("alarm off") << false << 0.0 << 3.0 << 7.0 << QString();
    // With nothing sold there is no notice, even though stock 0 is already below minimum 3.
    QTest::newRow("nothing sold") << true << 0.0 << 3.0 << 0.0 << QString();
}

void TestStockShortage::raisesNotice()
{
    QFETCH(bool, alarmOn);
    QFETCH(double, stock);
    QFETCH(double, minimum);
    QFETCH(double, quantity);
    QFETCH(QString, heading);

    SaleProduct product;
    product.code = u"A1"_s;
    product.name = u"น้ำดื่ม"_s;
    product.stockQuantity = stock;
    product.minQuantity = minimum;
    const auto notice = StockShortage::check(alarmOn, product, quantity);
    QCOMPARE(notice.has_value(), !heading.isEmpty());
    if (notice) {
        QCOMPARE(notice->heading(), heading);
        QCOMPARE(notice->outOfStock(), stock <= 0);
        QCOMPARE(notice->caption(), u"A1 : น้ำดื่ม"_s);
        QCOMPARE(notice->quantity, quantity);
    }
}

QTEST_GUILESS_MAIN(TestStockShortage)
#include "tst_stock_shortage.moc"
