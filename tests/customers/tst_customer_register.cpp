/*
 * Tests CustomerRegister on every engine that TestDatabase lists. It covers adding ids, making the
 * walk-in customer, deletion, id changes across tables, upgrading an older Customers table and
 * filling groups and zones. It also covers the district query of PlaceNames and the row and
 * look-up queries of RegisterView. Each test opens a CreditFixture for the engine fetched from its
 * data row (a bare TestDatabase for the upgrade), stops if it is not ready, makes one register
 * call and reads the tables back by SQL. Results are judged by the RegisterOutcome fields isDone,
 * status, title and message.
 */
#include "customers/customer_register.h"
#include "customers/place_names.h"
#include "customers/register_view.h"
#include "data/database.h"
#include "tests/customers/credit_fixture.h"

#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCustomerRegister : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void add_data();
    void add();
    // Tests whose only data is the engine take one row per engine from
    // TestDatabase::addEngineRows, which each test reads back through QFETCH(QString, engine).
    void walkInCustomerMade_data() { TestDatabase::addEngineRows(); }
    void walkInCustomerMade();
    void deleteNeedsTwoRowsInView_data();
    void deleteNeedsTwoRowsInView();
    void changeIdRefusedWhenNewIdExists_data() { TestDatabase::addEngineRows(); }
    void changeIdRefusedWhenNewIdExists();
    void changeIdMovesEveryHolder_data() { TestDatabase::addEngineRows(); }
    void changeIdMovesEveryHolder();
    void changeIdFailureChangesNothing_data() { TestDatabase::addEngineRows(); }
    void changeIdFailureChangesNothing();
    void districtListOfProvince_data();
    void districtListOfProvince();
    void olderTableUpgraded_data() { TestDatabase::addEngineRows(); }
    void olderTableUpgraded();
    void groupsAndZonesFilled_data() { TestDatabase::addEngineRows(); }
    void groupsAndZonesFilled();
    void viewAndLookUps_data();
    void viewAndLookUps();
};

void TestCustomerRegister::add_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("added");
    QTest::addColumn<QString>("storedId");
    // Every case is repeated for each engine, and the row name carries the engine so a failure
    // shows which database it came from.
    for (const QString &engine : TestDatabase::engines()) {
        const char *e = qPrintable(engine);
        QTest::addRow("%s: new id", e) << engine << u"M100"_s << true << u"M100"_s;
        QTest::addRow("%s: one character", e) << engine << u"7"_s << true << u"7"_s;
        // Leading and trailing spaces are dropped before the id is stored, so "  M200 " lands as
        // "M200".
        QTest::addRow("%s: trimmed", e) << engine << u"  M200 "_s << true << u"M200"_s;
        // Fourteen characters are typed and the stored id keeps the first thirteen, so an overlong
        // id is cut rather than refused.
        QTest::addRow("%s: cut to 13", e) << engine << u"12345678901234"_s << true << u"1234567890123"_s;
        // M001 is the member the test adds before calling add, so this row meets an id already
        // taken.
        QTest::addRow("%s: duplicate", e) << engine << u"M001"_s << false << u"M001"_s;
        // An empty storedId tells add() to skip both stored-row checks, since a blank id leaves no
        // row to look up.
        QTest::addRow("%s: blank", e) << engine << u"   "_s << false << QString();
    }
}

void TestCustomerRegister::add()
{
    QFETCH(QString, engine);
    QFETCH(QString, typed);
    QFETCH(bool, added);
    QFETCH(QString, storedId);
    CreditFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    // The existing member gives the duplicate row an id to clash with and a name that must survive
    // the refused add.
    QVERIFY(fixture.addMember(u"M001"_s, Money::fromBaht(500), Money(), Money::fromBaht(500)));
    // Counted before the call so that the check below can demand exactly one more row on success
    // and none on refusal.
    const qint64 before = *fixture.shop().rowCount(u"Customers"_s);

    const RegisterOutcome outcome = CustomerRegister(fixture.shop()).add(typed);

    QCOMPARE(outcome.isDone(), added);
    QCOMPARE(*fixture.shop().rowCount(u"Customers"_s), before + (added ? 1 : 0));
    if (added) {
        // A row made by add carries the placeholder CustomerRegister::NewCustomerName until
        // someone edits it.
        QCOMPARE(fixture.shop().scalar(u"SELECT CustomerName FROM Customers WHERE CustomerId = ?"_s, {storedId})
                     ->toString(),
                 CustomerRegister::NewCustomerName);
    } else if (!storedId.isEmpty()) {
        QCOMPARE(outcome.title, u"รหัสลูกค้าซ้ำ"_s);
        // The member's name is still the one addMember gave, so the refused add did not overwrite
        // the existing row.
        QCOMPARE(fixture.shop().scalar(u"SELECT CustomerName FROM Customers WHERE CustomerId = ?"_s, {storedId})
                     ->toString(),
                 u"สมาชิก M001"_s);
    }
}

void TestCustomerRegister::walkInCustomerMade()
{
    QFETCH(QString, engine);
    CreditFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    // Emptying Customers forces ensureWalkIn to create the walk-in row, not just find it.
    QVERIFY(fixture.shop().exec(u"DELETE FROM Customers"_s));
    CustomerRegister customers(fixture.shop());
    QVERIFY(customers.ensureWalkIn().isDone());
    // A second call on a table that already holds the walk-in must still report done without
    // adding a duplicate.
    QVERIFY(customers.ensureWalkIn().isDone());
    QCOMPARE(fixture.rowsOf(u"Customers"_s, CustomerRegister::WalkInId), 1);
    // The query names '000' directly, the same row the rowsOf check above reaches through
    // WalkInId.
    QCOMPARE(fixture.shop().scalar(u"SELECT CustomerName FROM Customers WHERE CustomerId = '000'"_s)->toString(),
             CustomerRegister::WalkInName);
}

void TestCustomerRegister::deleteNeedsTwoRowsInView_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("rowsInView");
    QTest::addColumn<bool>("deleted");
    for (const QString &engine : TestDatabase::engines()) {
        const char *e = qPrintable(engine);
        // A view showing a single row may not delete it; two rows in view allow the delete.
        QTest::addRow("%s: one row in view", e) << engine << 1 << false;
        QTest::addRow("%s: two rows in view", e) << engine << 2 << true;
    }
}

void TestCustomerRegister::deleteNeedsTwoRowsInView()
{
    QFETCH(QString, engine);
    QFETCH(int, rowsInView);
    QFETCH(bool, deleted);
    CreditFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY(fixture.addMember(u"M001"_s, Money(), Money(), Money()));

    // remove() is told how many rows the view shows; it does not count the table itself.
    const RegisterOutcome outcome = CustomerRegister(fixture.shop()).remove(u"M001"_s, rowsInView);

    QCOMPARE(outcome.isDone(), deleted);
    // Neither outcome carries a message, so a refused delete is silent.
    QVERIFY(outcome.message.isEmpty());
    QCOMPARE(fixture.rowsOf(u"Customers"_s, u"M001"_s), deleted ? 0 : 1);
}

void TestCustomerRegister::changeIdRefusedWhenNewIdExists()
{
    QFETCH(QString, engine);
    CreditFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY(fixture.addMember(u"M001"_s, Money(), Money(), Money()));
    QVERIFY(fixture.addMember(u"M002"_s, Money(), Money(), Money()));
    // A bill under M001 lets the test see that a refused change leaves the sales rows alone too.
    QVERIFY(fixture.addCreditBill(1, u"M001"_s, CreditFixture::billDay(), Money::fromBaht(10)));

    const RegisterOutcome outcome = CustomerRegister(fixture.shop()).changeId(u"M001"_s, u"M002"_s);

    // Refused, not Failed: the clash is found before anything is written.
    QCOMPARE(outcome.status, RegisterOutcome::Status::Refused);
    QVERIFY(outcome.message.contains(u"มีอยู่ในฐานข้อมูลทะเบียนลูกค้า/สมาชิกแล้ว"_s));
    QCOMPARE(fixture.rowsOf(u"SaleOrder"_s, u"M001"_s), 1);
    QCOMPARE(fixture.rowsOf(u"Customers"_s, u"M001"_s), 1);
}

void TestCustomerRegister::changeIdMovesEveryHolder()
{
    QFETCH(QString, engine);
    CreditFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    Database &db = fixture.shop();
    QVERIFY(fixture.addMember(u"M001"_s, Money(), Money(), Money()));
    // M009 and its bill stand beside M001 to show that the change touches only rows of the old id.
    QVERIFY(fixture.addMember(u"M009"_s, Money(), Money(), Money()));
    QVERIFY(fixture.addCreditBill(1, u"M001"_s, CreditFixture::billDay(), Money::fromBaht(10)));
    QVERIFY(fixture.addCreditBill(2, u"M009"_s, CreditFixture::billDay(), Money::fromBaht(10)));
    QVERIFY(db.exec(u"INSERT INTO SalePOSINV (RefferenceId, CustomerId) VALUES (1, 'M001')"_s));
    QVERIFY(db.exec(u"INSERT INTO SaleOrderTmp (RefferenceId, CustomerId) VALUES (3, 'M001')"_s));
    QVERIFY(db.exec(u"INSERT INTO SalePromotion (CustomerId, ProductCode) VALUES ('M001', 'A')"_s));
    // StockTransaction keeps the customer in SupplierCode; the ActionCode 3 row must follow the
    // new id, while the ActionCode 1 row must not.
    QVERIFY(db.exec(u"INSERT INTO StockTransaction (RefferenceId, ActionCode, SupplierCode) VALUES "
                    "(1, 3, 'M001'), (2, 1, 'M001')"_s));

    const RegisterOutcome outcome = CustomerRegister(db).changeId(u"M001"_s, u"N001"_s);

    QVERIFY2(outcome.isDone(), qPrintable(outcome.message));
    // Each listed table holds exactly one M001 row beforehand, so every one must end with one N001
    // row and none under M001.
    for (const QString &table : {u"Customers"_s, u"SaleOrder"_s, u"SalePOSINV"_s, u"SaleOrderTmp"_s,
                                 u"SalePromotion"_s}) {
        QCOMPARE(fixture.rowsOf(table, u"M001"_s), 0);
        QCOMPARE(fixture.rowsOf(table, u"N001"_s), 1);
    }
    QCOMPARE(fixture.rowsOf(u"SaleOrder"_s, u"M009"_s), 1);
    QCOMPARE(db.scalar(u"SELECT SupplierCode FROM StockTransaction WHERE ActionCode = 3"_s)->toString(), u"N001"_s);
    // The ActionCode 1 row keeps M001, so the update on StockTransaction is limited by action code
    // rather than matching every SupplierCode.
    QCOMPARE(db.scalar(u"SELECT SupplierCode FROM StockTransaction WHERE ActionCode = 1"_s)->toString(), u"M001"_s);
}

// A table the update cannot write fails the whole change: the bills already moved move back.
void TestCustomerRegister::changeIdFailureChangesNothing()
{
    QFETCH(QString, engine);
    CreditFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    Database &db = fixture.shop();
    QVERIFY(fixture.addMember(u"M001"_s, Money(), Money(), Money()));
    QVERIFY(fixture.addCreditBill(1, u"M001"_s, CreditFixture::billDay(), Money::fromBaht(10)));
    // ZNarrow exists only in this test; its CHECK makes any update of its M001 row to N001 fail,
    // and the Failed outcome shows changeId does write there.
    QVERIFY(db.exec(u"CREATE TABLE ZNarrow (CustomerId VARCHAR(13), CHECK (CustomerId <> 'N001'))"_s));
    QVERIFY(db.exec(u"INSERT INTO ZNarrow (CustomerId) VALUES ('M001')"_s));

    const RegisterOutcome outcome = CustomerRegister(db).changeId(u"M001"_s, u"N001"_s);

    QCOMPARE(outcome.status, RegisterOutcome::Status::Failed);
    // SaleOrder, Customers and ZNarrow all still hold M001, so the moves made before the failing
    // table were undone.
    QCOMPARE(fixture.rowsOf(u"SaleOrder"_s, u"M001"_s), 1);
    QCOMPARE(fixture.rowsOf(u"Customers"_s, u"M001"_s), 1);
    QCOMPARE(fixture.rowsOf(u"ZNarrow"_s, u"M001"_s), 1);
}

void TestCustomerRegister::districtListOfProvince_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("provinceCode");
    QTest::addColumn<QString>("firstBoxText");
    for (const QString &engine : TestDatabase::engines()) {
        const char *e = qPrintable(engine);
        // Province 10 expects a different leading word in its district boxes than other provinces,
        // here 50.
        QTest::addRow("%s: Bangkok", e) << engine << u"10"_s << u"เขต"_s;
        QTest::addRow("%s: Chiang Mai", e) << engine << u"50"_s << u"อำเภอ"_s;
    }
}

void TestCustomerRegister::districtListOfProvince()
{
    QFETCH(QString, engine);
    QFETCH(QString, provinceCode);
    QFETCH(QString, firstBoxText);
    CreditFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    // The SQL takes one bound value, the two-digit province part made by provincePart.
    auto rows = fixture.shop().query(PlaceNames::districtListSql(), {PlaceNames::provincePart(provinceCode)});
    QVERIFY2(rows, qPrintable(fixture.shop().lastError()));
    int count = 0;
    while (rows->next()) {
        ++count;
        // Every district code starts with the province code it was listed for, so the list never
        // leaks districts of another province.
        QVERIFY(rows->value(0).toString().startsWith(provinceCode));
        QVERIFY(!rows->value(2).toString().isEmpty());
        // The fourth column always holds five characters for every district listed.
        QCOMPARE(rows->value(3).toString().size(), 5);
        const QString box = PlaceNames::districtBoxText(rows->value(0).toString(), rows->value(1).toString());
        // The alternative prefix is the one tst_place_names keeps unchanged for a minor district,
        // so such rows pass without the usual prefix.
        QVERIFY2(box.startsWith(firstBoxText) || box.startsWith(u"กิ่ง"_s), qPrintable(box));
    }
    // More than ten rows shows the place tables are filled, not just that the query ran.
    QVERIFY(count > 10);
}

namespace {

// Runs a RegisterView::Query with its bound values and collects the first column; a failed query
// yields an empty list, so the comparison fails instead of crashing.
QStringList idsOf(Database &db, const RegisterView::Query &query)
{
    QStringList ids;
    auto rows = db.query(query.sql, query.values);
    while (rows && rows->next())
        ids << rows->value(0).toString();
    return ids;
}

} // namespace

void TestCustomerRegister::viewAndLookUps_data()
{
    using RowSet = CustomerRegisterRules::State::RowSet;
    using Order = CustomerRegisterRules::State::Order;
    QTest::addColumn<QString>("engine");
    QTest::addColumn<RegisterView::Query>("query");
    QTest::addColumn<QStringList>("ids");
    for (const QString &engine : TestDatabase::engines()) {
        const char *e = qPrintable(engine);
        // Expected ids refer to the three customers viewAndLookUps inserts: A1 (group 1, district
        // 1001, phone 081-111), B2 (group 2, district 5001, 02-222) and C3 (group 2, district
        // 5001, 0813).
        QTest::addRow("%s: all by id", e) << engine << RegisterView::rows(RowSet::All, Order::ById)
                                          << QStringList{u"A1"_s, u"B2"_s, u"C3"_s};
        // By name the order is C3, A1, B2, which follows the inserted names and differs from the
        // id order.
        QTest::addRow("%s: all by name", e) << engine << RegisterView::rows(RowSet::All, Order::ByName)
                                            << QStringList{u"C3"_s, u"A1"_s, u"B2"_s};
        QTest::addRow("%s: one group", e) << engine << RegisterView::rows(RowSet::Group, Order::ById, u"2"_s)
                                          << QStringList{u"B2"_s, u"C3"_s};
        QTest::addRow("%s: one district", e)
            << engine << RegisterView::rows(RowSet::District, Order::ById, u"1001"_s) << QStringList{u"A1"_s};
        // findByName returns an optional that is dereferenced here; the part " o'sh " is padded,
        // lower case and holds a quote, yet finds B2's "O'Shea", so the look-up trims, ignores
        // case and binds the quote as text.
        QTest::addRow("%s: name part, quote and all", e)
            << engine << *RegisterView::findByName(u" o'sh "_s) << QStringList{u"B2"_s};
        // "081" matches A1's 081-111 and C3's 0813 but not B2's 02-222; the two come back in the
        // same order as the by-name row.
        QTest::addRow("%s: phone part", e) << engine << *RegisterView::findByPhone(u"081"_s)
                                           << QStringList{u"C3"_s, u"A1"_s};
    }
}

void TestCustomerRegister::viewAndLookUps()
{
    QFETCH(QString, engine);
    QFETCH(RegisterView::Query, query);
    QFETCH(QStringList, ids);
    CreditFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    Database &db = fixture.shop();
    // Emptying Customers leaves only the three rows below, so the expected id lists are complete.
    QVERIFY(db.exec(u"DELETE FROM Customers"_s));
    const QString insert =
        u"INSERT INTO Customers (CustomerId, CustomerName, GroupId, DistrictCode, Phone) VALUES (?, ?, ?, ?, ?)"_s;
    QVERIFY(db.exec(insert, {u"A1"_s, u"มานี"_s, u"1"_s, u"1001"_s, u"081-111"_s}));
    QVERIFY(db.exec(insert, {u"B2"_s, u"ร้าน O'Shea"_s, u"2"_s, u"5001"_s, u"02-222"_s}));
    QVERIFY(db.exec(insert, {u"C3"_s, u"ชูใจ"_s, u"2"_s, u"5001"_s, u"0813"_s}));
    QCOMPARE(idsOf(db, query), ids);
}

void TestCustomerRegister::olderTableUpgraded()
{
    QFETCH(QString, engine);
    // A bare TestDatabase is used so that Customers can be created here with only its two oldest
    // columns.
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    Database &db = test.db();
    QVERIFY(db.exec(u"CREATE TABLE Customers (CustomerId VARCHAR(13) PRIMARY KEY, CustomerName VARCHAR(125))"_s));
    QVERIFY(db.exec(u"INSERT INTO Customers (CustomerId, CustomerName) VALUES ('M001', 'ก')"_s));
    CustomerRegister customers(db);

    QVERIFY(customers.upgradeTable().isDone());
    // Running the upgrade a second time on the already-upgraded table must still succeed.
    QVERIFY(customers.upgradeTable().isDone());

    // After the upgrade the table has twelve columns.
    QCOMPARE(db.fields(u"Customers"_s)->size(), 12);
    // The row that existed before the upgrade reads 0 in the new UsePrice column.
    QCOMPARE(db.scalar(u"SELECT UsePrice FROM Customers WHERE CustomerId = 'M001'"_s)->toInt(), 0);
    QVERIFY(customers.ensureWalkIn().isDone());
    // The walk-in is added beside M001, giving two rows.
    QCOMPARE(db.scalar(u"SELECT COUNT(*) FROM Customers"_s)->toInt(), 2);
}

void TestCustomerRegister::groupsAndZonesFilled()
{
    QFETCH(QString, engine);
    CreditFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    Database &db = fixture.shop();
    QVERIFY(db.exec(u"DELETE FROM Customers"_s));
    const QString insert = u"INSERT INTO Customers (CustomerId, GroupId, Zone) VALUES (?, ?, ?)"_s;
    // A has no group and no zone, B has only a group, and C has both.
    QVERIFY(db.exec(insert, {u"A"_s, QVariant(), QVariant()}));
    QVERIFY(db.exec(insert, {u"B"_s, u"4"_s, QVariant()}));
    QVERIFY(db.exec(insert, {u"C"_s, u"5"_s, 9}));

    QVERIFY(CustomerRegister(db).fillGroupsAndZones().isDone());

    auto rows = db.query(u"SELECT CustomerId, GroupId, Zone FROM Customers ORDER BY CustomerId"_s);
    QStringList seen;
    while (rows->next())
        seen << rows->value(0).toString() + u' ' + rows->value(1).toString() + u' ' + rows->value(2).toString();
    // A null group becomes 0, a null zone takes the group's value (B: 4 gives zone 4), and values
    // already set stay (C keeps 5 and 9).
    QCOMPARE(seen, (QStringList{u"A 0 0"_s, u"B 4 4"_s, u"C 5 9"_s}));
}

QTEST_GUILESS_MAIN(TestCustomerRegister)
#include "tst_customer_register.moc"
