/*
 * Tests the system defaults set-up against a freshly prepared AdminShop on each database engine.
 * The pure checks confirm how DocNumberRows cleans a typed divider and start. The database checks
 * confirm three things: SystemOptions::write and SystemSetup::open repair missing rows, every
 * option survives a write followed by loadSystemConfig, and SystemSetup::accept both stores the
 * numbering and updates the running config. Each database test stops at once, with the fixture's
 * error, if the shop is not ready.
 */
#include "core/doc_number.h"
#include "data/system_config_loader.h"
#include "shopsetup/system_options.h"
#include "shopsetup/system_setup.h"
#include "tests/shopsetup/admin_shop.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSystemSetup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numberingCellsAreCleaned_data();
    void numberingCellsAreCleaned();
    void missingIdStyleRowIsAdded_data() { TestDatabase::addEngineRows(); }
    void missingIdStyleRowIsAdded();
    void scaleRowIsAddedWhenMissing_data() { TestDatabase::addEngineRows(); }
    void scaleRowIsAddedWhenMissing();
    void everyOptionHoldsAfterRestart_data();
    void everyOptionHoldsAfterRestart();
    void numberingIsStoredAndUsedAtOnce_data() { TestDatabase::addEngineRows(); }
    void numberingIsStoredAndUsedAtOnce();
    void cancelAfterTickingWritesNothing_data() { TestDatabase::addEngineRows(); }
    void cancelAfterTickingWritesNothing();
};

void TestSystemSetup::numberingCellsAreCleaned_data()
{
    QTest::addColumn<QString>("divider");
    QTest::addColumn<QString>("cleanDivider");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cleanStart");
    // The divider keeps one character once blanks are trimmed, so AB gives A and " /" gives /. Any
    // start that is not a positive number, such as 0, abc or -4, becomes 1.
    QTest::newRow("AB and 0") << u"AB"_s << u"A"_s << u"0"_s << 1;
    QTest::newRow("blank slash and text") << u" /"_s << u"/"_s << u"abc"_s << 1;
    QTest::newRow("empty and negative") << QString() << QString() << u"-4"_s << 1;
    QTest::newRow("kept") << u"-"_s << u"-"_s << u"25"_s << 25;
}

void TestSystemSetup::numberingCellsAreCleaned()
{
    QFETCH(QString, divider);
    QFETCH(QString, cleanDivider);
    QFETCH(QString, start);
    QFETCH(int, cleanStart);
    QCOMPARE(DocNumberRows::cleanDivider(divider), cleanDivider);
    QCOMPARE(DocNumberRows::cleanNumStart(start), cleanStart);
}

void TestSystemSetup::missingIdStyleRowIsAdded()
{
    QFETCH(QString, engine);
    AdminShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    // Deleting the IdStyle row makes write add it back. The checks expect exactly one row
    // afterwards, with SystemCode1 of 1 and the value stored as text.
    QVERIFY(shop.shop().exec(u"DELETE FROM SystemConfig WHERE SystemName = 'IdStyle'"_s));
    SystemConfig config;
    config.idStyle = 2;
    QString error;
    QVERIFY2(SystemOptions::write(shop.shop(), config, &error), qPrintable(error));
    auto row = shop.shop().query(u"SELECT SystemCode1, SystemValue1 FROM SystemConfig WHERE SystemName = 'IdStyle'"_s);
    QVERIFY(row && row->next());
    QCOMPARE(row->value(0).toInt(), 1);
    QCOMPARE(row->value(1).toString(), u"2"_s);
    QVERIFY(!row->next());
}

void TestSystemSetup::scaleRowIsAddedWhenMissing()
{
    QFETCH(QString, engine);
    AdminShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    // With the DocCode 21 row gone, open must append it at the end of the list with prefix 99 and
    // start 13. A second open must return the same count, so the repair adds no duplicate.
    QVERIFY(shop.shop().exec(u"DELETE FROM DocNumber WHERE DocCode = 21"_s));
    QString error;
    const auto rows = SystemSetup::open(shop.shop(), &error);
    QVERIFY2(rows, qPrintable(error));
    QCOMPARE(rows->last().docCode, 21);
    QCOMPARE(rows->last().prefix, u"99"_s);
    QCOMPARE(rows->last().numStart, 13);
    QCOMPARE(SystemSetup::open(shop.shop(), &error)->size(), rows->size());
}

void TestSystemSetup::everyOptionHoldsAfterRestart_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("row");
    for (const QString &engine : TestDatabase::engines()) {
        for (int row = 0; row < SystemOptions::rows().size(); ++row) {
            // Only rows carrying a member pointer into SystemConfig get a test row, since the
            // others have no config field to round-trip.
            if (SystemOptions::rows().at(row).value)
                QTest::newRow(qPrintable(engine + u": "_s + SystemOptions::rows().at(row).name)) << engine << row;
        }
    }
}

void TestSystemSetup::everyOptionHoldsAfterRestart()
{
    QFETCH(QString, engine);
    QFETCH(int, row);
    AdminShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    const SystemOptions::Row &option = SystemOptions::rows().at(row);
    SystemConfig config;
    // The member pointer sets just this option to 3, leaving every other field at its default. The
    // same pointer reads it back from the reloaded config.
    config.*option.value = 3;
    QString error;
    QVERIFY2(SystemOptions::write(shop.shop(), config, &error), qPrintable(error));
    const std::optional<SystemConfig> loaded = loadSystemConfig(shop.shop());
    QVERIFY(loaded);
    QCOMPARE((*loaded).*option.value, 3);
}

void TestSystemSetup::numberingIsStoredAndUsedAtOnce()
{
    QFETCH(QString, engine);
    AdminShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    QString error;
    std::optional<QList<DocNumberRow>> rows = SystemSetup::open(shop.shop(), &error);
    QVERIFY2(rows, qPrintable(error));
    // DocCode 14 gets a two-letter divider and a zero start. The stored row must show them cleaned
    // to A and 1, the same rule numberingCellsAreCleaned checks.
    for (DocNumberRow &row : *rows) {
        if (row.docCode == 14) {
            row.prefix = u"POS"_s;
            row.divider = u"AB"_s;
            row.numStart = 0;
        }
    }
    // The config is taken by reference from the shop's running state, so the change accept makes
    // to it is visible here without reloading.
    SystemConfig &config = shop.state->config;
    config.idStyle = 2;
    QVERIFY2(SystemSetup::accept(shop.shop(), config, *rows, &error), qPrintable(error));

    auto stored = shop.shop().query(u"SELECT DocPreChar, DivChar, NumStart FROM DocNumber WHERE DocCode = 14"_s);
    QVERIFY(stored && stored->next());
    QCOMPARE((QVariantList{stored->value(0).toString(), stored->value(1).toString(), stored->value(2).toInt()}),
             (QVariantList{u"POS"_s, u"A"_s, 1}));
    // Formatting straight after accept, with the same config, already yields the new POS prefix.
    QCOMPARE(formatDocNumber(690100001, QDate(2026, 1, 5), 14, config), u"POS690100001"_s);
    QCOMPARE(config.scaleBarcodePrefix, u"22"_s);
}

void TestSystemSetup::cancelAfterTickingWritesNothing()
{
    QFETCH(QString, engine);
    AdminShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    // Only the in-memory config is changed here. Open must not write it, so the stored values stay
    // as before while the running config keeps its change.
    const auto before = loadSystemConfig(shop.shop());
    QVERIFY(before);
    shop.state->config.lockUnitPrice = 1;
    shop.state->config.stockAlert = 0;
    QString error;
    QVERIFY(SystemSetup::open(shop.shop(), &error));
    const auto after = loadSystemConfig(shop.shop());
    QCOMPARE(after->lockUnitPrice, before->lockUnitPrice);
    QCOMPARE(after->stockAlert, before->stockAlert);
    QCOMPARE(shop.state->config.lockUnitPrice, 1);
}

QTEST_GUILESS_MAIN(TestSystemSetup)
#include "tst_system_setup.moc"
