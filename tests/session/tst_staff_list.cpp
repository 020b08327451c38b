/*
 * Tests StaffList on each database engine that TestDatabase offers: listing every employee sorted
 * by number, finding one by number, and reading a badge with a trimmed photo name. Each test
 * builds a fresh shop through prepareShop, which adds employees 12 and 3 to what TestShop::create
 * already holds, so the expected list also contains TestShop::AdminId.
 */
#include "session/staff_list.h"
#include "tests/testutil/test_database.h"
#include "tests/testutil/test_shop.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestStaffList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rows come from TestDatabase::addEngineRows, which supplies the "engine" column that the test
    // fetches.
    void listsEveryEmployeeInNumberOrder_data() { TestDatabase::addEngineRows(); }
    void listsEveryEmployeeInNumberOrder();
    void findsByNumber_data();
    void findsByNumber();
    void badgeTrimsThePhotographName_data() { TestDatabase::addEngineRows(); }
    void badgeTrimsThePhotographName();
};

namespace {

// A failing QVERIFY here returns only from this helper, so the calling test keeps running after
// the failure is recorded.
void prepareShop(TestDatabase &test)
{
    QString error;
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    QVERIFY2(TestShop::create(test.db(), &error), qPrintable(error));
    // Number 12 is added before number 3, so the ordering test shows that the list is sorted and
    // does not follow insertion order.
    QVERIFY(TestShop::addEmployee(test.db(), {12, u"นางสาวมาลี ใจดี"_s, QString(), 2}));
    QVERIFY(TestShop::addEmployee(test.db(), {3, u"นายสมปอง ขยันขาย"_s, QString(), 2}));
}

} // namespace

void TestStaffList::listsEveryEmployeeInNumberOrder()
{
    QFETCH(QString, engine);
    TestDatabase test(engine);
    prepareShop(test);

    const auto staff = StaffList::all(test.db());
    QVERIFY2(staff, qPrintable(test.db().lastError()));
    QList<qint64> numbers;
    for (const StaffList::Entry &entry : *staff)
        numbers << entry.id;
    // The expected order assumes that TestShop::AdminId sorts before 3.
    QCOMPARE(numbers, (QList<qint64>{TestShop::AdminId, 3, 12}));
    // After sorting, index 1 holds employee 3.
    QCOMPARE(staff->at(1).name, u"นายสมปอง ขยันขาย"_s);
}

void TestStaffList::findsByNumber_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<qint64>("employeeId");
    QTest::addColumn<QString>("name");
    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&engine](const char *name) -> QTestData & {
            return QTest::addRow("%s %s", qPrintable(engine), name) << engine;
        };
        row("known employee") << qint64(12) << u"นางสาวมาลี ใจดี"_s;
        // An empty name marks the "not found" rows, and findsByNumber compares has_value() against
        // !name.isEmpty().
        row("unknown number") << qint64(77) << QString();
    }
}

void TestStaffList::findsByNumber()
{
    QFETCH(QString, engine);
    QFETCH(qint64, employeeId);
    QFETCH(QString, name);
    TestDatabase test(engine);
    prepareShop(test);

    const std::optional<StaffList::Entry> found = StaffList::find(test.db(), employeeId);
    QCOMPARE(found.has_value(), !name.isEmpty());
    if (found) {
        QCOMPARE(found->id, employeeId);
        QCOMPARE(found->name, name);
    }
}

void TestStaffList::badgeTrimsThePhotographName()
{
    QFETCH(QString, engine);
    TestDatabase test(engine);
    prepareShop(test);
    // The padded Photo value checks trimming, and Branch is stored as the number 2 but read back
    // from the badge as the text "2".
    QVERIFY(test.db().exec(u"UPDATE Employees SET Branch = ?, Photo = ? WHERE EmployeeId = ?"_s,
                           {2, u"  mali.jpg  "_s, 12}));

    const std::optional<StaffList::Badge> badge = StaffList::badge(test.db(), 12);
    QVERIFY(badge);
    QCOMPARE(badge->name, u"นางสาวมาลี ใจดี"_s);
    QCOMPARE(badge->branch, u"2"_s);
    QCOMPARE(badge->photo, u"mali.jpg"_s);
    // No employee 77 exists, so the badge comes back empty.
    QVERIFY(!StaffList::badge(test.db(), 77));
}

QTEST_GUILESS_MAIN(TestStaffList)
#include "tst_staff_list.moc"
