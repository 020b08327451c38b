/*
 * Tests that PromptPaySetting::save and load keep the shop's PromptPay receiver in SystemConfig,
 * one engine per data row. A saved receiver reads back through a second connection. Saving nothing
 * clears it. Stored text that no longer reads as a valid id loads as no receiver. SettingShop
 * builds the shop's tables on a TestDatabase before each test.
 */
#include "promptpay/promptpay_setting.h"
#include "tests/testutil/test_database.h"
#include "tests/testutil/test_shop.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(PromptPayReceiver)

namespace {

// A shop with its tables, on one engine.
struct SettingShop
{
    explicit SettingShop(const QString &engine) : database(engine)
    {
        // ready holds only when the database opened and the shop tables were created. error comes
        // from the database when opening failed, and from TestShop::create otherwise.
        ready = database.isOpen() && TestShop::create(database.db(), &error);
        if (!database.isOpen())
            error = database.error();
    }

    TestDatabase database;
    bool ready = false;
    QString error;
};

} // namespace

class TestPromptPaySetting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keptAcrossTills_data();
    void keptAcrossTills();
    void clearedReceiverReadsAsNone_data() { TestDatabase::addEngineRows(); }
    void clearedReceiverReadsAsNone();
    void storedTextThatNoLongerReadsIsNone_data() { TestDatabase::addEngineRows(); }
    void storedTextThatNoLongerReadsIsNone();
};

void TestPromptPaySetting::keptAcrossTills_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<PromptPayReceiver>("receiver");
    const QList<PromptPayReceiver> receivers = {
        {PromptPayReceiver::Kind::Mobile, u"0812345678"_s},
        {PromptPayReceiver::Kind::NationalId, u"0107544000108"_s},
        {PromptPayReceiver::Kind::EWallet, u"004999000288505"_s},
        {PromptPayReceiver::Kind::Biller, u"010556019950701"_s},
    };
    // Crosses every engine with every receiver kind, Biller included, so each kind is stored on
    // each engine.
    for (const QString &engine : TestDatabase::engines()) {
        for (const PromptPayReceiver &receiver : receivers)
            QTest::addRow("%s, %s", qPrintable(engine), qPrintable(receiver.digits)) << engine << receiver;
    }
}

void TestPromptPaySetting::keptAcrossTills()
{
    QFETCH(QString, engine);
    QFETCH(PromptPayReceiver, receiver);
    SettingShop shop(engine);
    QVERIFY2(shop.ready, qPrintable(shop.error));
    QString error;
    QVERIFY2(PromptPaySetting::save(shop.database.db(), receiver, &error), qPrintable(error));
    // Saved twice: the rows are updated, not added again.
    QVERIFY2(PromptPaySetting::save(shop.database.db(), receiver, &error), qPrintable(error));
    const auto rows = shop.database.db().scalar(
        u"SELECT COUNT(*) FROM SystemConfig WHERE SystemName IN ('PromptPayKind', 'PromptPayId')"_s);
    QVERIFY(rows);
    // The receiver is stored as two rows, PromptPayKind and PromptPayId. After two saves there are
    // still two, so a save updates existing rows.
    QCOMPARE(rows->toInt(), 2);

    // A second connection to the same database stands in for another till, showing that the
    // setting lives in the shop database.
    std::unique_ptr<Database> otherTill = Database::open(shop.database.connection(), &error);
    QVERIFY2(otherTill, qPrintable(error));
    std::optional<PromptPayReceiver> loaded;
    QVERIFY2(PromptPaySetting::load(*otherTill, &loaded, &error), qPrintable(error));
    QCOMPARE(loaded, std::optional<PromptPayReceiver>(receiver));
}

void TestPromptPaySetting::clearedReceiverReadsAsNone()
{
    QFETCH(QString, engine);
    SettingShop shop(engine);
    QVERIFY2(shop.ready, qPrintable(shop.error));
    QString error;
    std::optional<PromptPayReceiver> loaded;
    QVERIFY2(PromptPaySetting::load(shop.database.db(), &loaded, &error), qPrintable(error));
    // A new shop without a receiver loads successfully with an empty result, not as an error.
    QVERIFY(!loaded);
    QVERIFY(PromptPaySetting::save(shop.database.db(), PromptPayReceiver{PromptPayReceiver::Kind::Mobile, u"0812345678"_s},
                                   &error));
    // Saving nullopt clears a receiver saved earlier.
    QVERIFY2(PromptPaySetting::save(shop.database.db(), std::nullopt, &error), qPrintable(error));
    QVERIFY2(PromptPaySetting::load(shop.database.db(), &loaded, &error), qPrintable(error));
    QVERIFY(!loaded);
}

void TestPromptPaySetting::storedTextThatNoLongerReadsIsNone()
{
    QFETCH(QString, engine);
    SettingShop shop(engine);
    QVERIFY2(shop.ready, qPrintable(shop.error));
    QString error;
    QVERIFY(PromptPaySetting::save(shop.database.db(),
                                   PromptPayReceiver{PromptPayReceiver::Kind::NationalId, u"0107544000108"_s}, &error));
    // A hand edit that breaks the check digit must not give codes for someone else's account.
    QVERIFY(shop.database.db().exec(u"UPDATE SystemConfig SET SystemValue1 = ? WHERE SystemName = ?"_s,
                                    {u"0107544000109"_s, u"PromptPayId"_s}));
    std::optional<PromptPayReceiver> loaded;
    QVERIFY2(PromptPaySetting::load(shop.database.db(), &loaded, &error), qPrintable(error));
    QVERIFY(!loaded);
}

QTEST_GUILESS_MAIN(TestPromptPaySetting)
#include "tst_promptpay_setting.moc"
