/*
 * Checks that the stock shortage notice window reopens where it was left and stores its place when
 * closed, through the gLeft and gTop keys of SettingsStore. Each test uses its own ini file in a
 * temporary folder, so stored positions never carry from one test to the next.
 */
#include "core/settings_store.h"
#include "till/ui/stock_notice.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One shortage row for the notice; the tests check only its heading and position.
StockShortage runningLow()
{
    return StockShortage{u"A01"_s, u"น้ำดื่ม"_s, u"ขวด"_s, 10, 3, 7};
}

} // namespace

class TestStockNotice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void appearsWhereItWasLeft();
    void closingKeepsWhereItWas();
    void closingWhileHiddenKeepsNothing();

private:
    QTemporaryDir m_folder;
};

void TestStockNotice::appearsWhereItWasLeft()
{
    auto settings = SettingsStore::atFile(m_folder.filePath(u"kept.ini"_s));
    settings->setNumber(SettingsStore::SettingsSection, u"gLeft"_s, 1500);
    settings->setNumber(SettingsStore::SettingsSection, u"gTop"_s, 3000);
    StockNoticeWindow notice(*settings);
    notice.showShortage(runningLow());
    // Stored numbers are 15 times the pixel position: 1500 / 15 = 100 and 3000 / 15 = 200.
    QCOMPARE(notice.pos(), QPoint(100, 200));
    QCOMPARE(notice.heading(), u"สินค้าใกล้หมด (ถึงจุดสั่งซื้อ)"_s);
}

void TestStockNotice::closingKeepsWhereItWas()
{
    auto settings = SettingsStore::atFile(m_folder.filePath(u"closed.ini"_s));
    StockNoticeWindow notice(*settings);
    notice.showShortage(runningLow());
    notice.move(300, 400);
    QVERIFY(notice.close());
    // The same scale on the way out: 300 × 15 = 4500 and 400 × 15 = 6000.
    QCOMPARE(settings->number(SettingsStore::SettingsSection, u"gLeft"_s), 4500);
    QCOMPARE(settings->number(SettingsStore::SettingsSection, u"gTop"_s), 6000);
}

void TestStockNotice::closingWhileHiddenKeepsNothing()
{
    auto settings = SettingsStore::atFile(m_folder.filePath(u"hidden.ini"_s));
    settings->setNumber(SettingsStore::SettingsSection, u"gLeft"_s, 1500);
    StockNoticeWindow notice(*settings);
    notice.move(300, 400);
    // The notice was never shown, so closing stores nothing: gLeft keeps 1500 and gTop stays
    // absent, reading as the default -1.
    notice.close();
    QCOMPARE(settings->number(SettingsStore::SettingsSection, u"gLeft"_s), 1500);
    QCOMPARE(settings->number(SettingsStore::SettingsSection, u"gTop"_s, -1), -1);
}

QTEST_MAIN(TestStockNotice)
#include "tst_stock_notice.moc"
