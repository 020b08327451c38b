/*
 * Checks the employee register's level rules as pure functions, and its database operations on
 * each engine. Each database case starts from a fresh AdminShop holding only the administrator.
 * Level numbers follow the table rows: 0 is no level, 1 supervisor, 2 user and 3 exclusive. Rows
 * are named with AdminShop::rowName so each case runs once per engine.
 */
#include "core/password_hash.h"
#include "session/login.h"
#include "shopsetup/employee_level_rules.h"
#include "shopsetup/employee_register.h"
#include "tests/shopsetup/admin_shop.h"
#include "tests/testutil/test_shop.h"

#include <QTest>

using namespace Qt::StringLiterals;
using LevelChoice = EmployeeLevelRules::LevelChoice;

class TestEmployeeRegister : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void levelChoice_data();
    void levelChoice();
    void rowsEditableByLevel_data();
    void rowsEditableByLevel();
    void firstEmployeeOfEmptyRegisterIsOne_data() { TestDatabase::addEngineRows(); }
    void firstEmployeeOfEmptyRegisterIsOne();
    void deletingKeepsTwoEmployees_data();
    void deletingKeepsTwoEmployees();
    void savesEveryFieldAndFlag_data() { TestDatabase::addEngineRows(); }
    void savesEveryFieldAndFlag();
    void setsPasswordAsHashTypedTwice_data();
    void setsPasswordAsHashTypedTwice();
    void findsExclusiveEmployee_data() { TestDatabase::addEngineRows(); }
    void findsExclusiveEmployee();
};

void TestEmployeeRegister::levelChoice_data()
{
    QTest::addColumn<int>("currentRight");
    QTest::addColumn<bool>("exclusiveExists");
    QTest::addColumn<bool>("ownRow");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<LevelChoice>("outcome");
    // A supervisor editing his own row may only keep level 1; any other choice is refused as
    // self-demotion.
    QTest::newRow("supervisor lowers himself to 0") << 1 << false << true << 0 << LevelChoice::RefusedSelfDemotion;
    QTest::newRow("supervisor lowers himself to 2") << 1 << false << true << 2 << LevelChoice::RefusedSelfDemotion;
    QTest::newRow("supervisor keeps himself 1") << 1 << false << true << 1 << LevelChoice::Accepted;
    // On other rows a supervisor may set any level, including 3, as long as no exclusive exists;
    // once one does, the choice is not allowed.
    QTest::newRow("supervisor sets another to 0") << 1 << false << false << 0 << LevelChoice::Accepted;
    QTest::newRow("supervisor sets another to 3") << 1 << false << false << 3 << LevelChoice::Accepted;
    QTest::newRow("supervisor with an exclusive") << 1 << true << false << 2 << LevelChoice::NotAllowed;
    // An exclusive may choose freely, even lowering his own row, while users and those with no
    // level may not choose at all.
    QTest::newRow("exclusive with an exclusive") << 3 << true << false << 0 << LevelChoice::Accepted;
    QTest::newRow("exclusive lowers himself") << 3 << true << true << 2 << LevelChoice::Accepted;
    QTest::newRow("user") << 2 << false << false << 1 << LevelChoice::NotAllowed;
    QTest::newRow("no level") << 0 << false << false << 1 << LevelChoice::NotAllowed;
}

void TestEmployeeRegister::levelChoice()
{
    QFETCH(int, currentRight);
    QFETCH(bool, exclusiveExists);
    QFETCH(bool, ownRow);
    QFETCH(int, chosen);
    QFETCH(LevelChoice, outcome);
    QCOMPARE(EmployeeLevelRules::chooseLevel(currentRight, exclusiveExists, ownRow, chosen), outcome);
}

void TestEmployeeRegister::rowsEditableByLevel_data()
{
    QTest::addColumn<int>("currentRight");
    QTest::addColumn<int>("rowRight");
    QTest::addColumn<bool>("panel");
    QTest::addColumn<bool>("editable");
    // A supervisor edits user rows but not an exclusive's; the rights panel shows only for levels
    // 1 and 3.
    QTest::newRow("supervisor, a user") << 1 << 2 << true << true;
    QTest::newRow("supervisor, an exclusive") << 1 << 3 << true << false;
    QTest::newRow("exclusive, an exclusive") << 3 << 3 << true << true;
    QTest::newRow("user, a user") << 2 << 2 << false << false;
    QTest::newRow("no level, a user") << 0 << 2 << false << false;
}

void TestEmployeeRegister::rowsEditableByLevel()
{
    QFETCH(int, currentRight);
    QFETCH(int, rowRight);
    QFETCH(bool, panel);
    QFETCH(bool, editable);
    QCOMPARE(EmployeeLevelRules::showsRightsPanel(currentRight), panel);
    QCOMPARE(EmployeeLevelRules::mayEditRow(currentRight, rowRight), editable);
}

void TestEmployeeRegister::firstEmployeeOfEmptyRegisterIsOne()
{
    QFETCH(QString, engine);
    AdminShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    // Emptying the table checks that numbering restarts at 1 rather than continuing from the
    // administrator's id.
    QVERIFY(shop.shop().exec(u"DELETE FROM Employees"_s));
    EmployeeRegister employees(shop.shop());
    QCOMPARE(employees.addNew(), std::optional<qint64>(1));
    QCOMPARE(employees.addNew(), std::optional<qint64>(2));
    const auto rows = employees.all();
    QVERIFY(rows);
    QCOMPARE(rows->size(), 2);
    // A new row takes the default name and has no password.
    QCOMPARE(rows->first().name, EmployeeLevelRules::newEmployeeName());
    QVERIFY(!rows->first().passwordSet);
}

void TestEmployeeRegister::deletingKeepsTwoEmployees_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("employees");
    QTest::addColumn<EmployeeRegister::DeleteOutcome>("outcome");
    QTest::addColumn<int>("left");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::newRow(qPrintable(AdminShop::rowName(engine, "two")))
            << engine << 2 << EmployeeRegister::DeleteOutcome::KeptTwo << 2;
        QTest::newRow(qPrintable(AdminShop::rowName(engine, "three")))
            << engine << 3 << EmployeeRegister::DeleteOutcome::Deleted << 2;
    }
}

void TestEmployeeRegister::deletingKeepsTwoEmployees()
{
    QFETCH(QString, engine);
    QFETCH(int, employees);
    QFETCH(EmployeeRegister::DeleteOutcome, outcome);
    QFETCH(int, left);
    AdminShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    EmployeeRegister staff(shop.shop());
    // The shop starts with one employee, so the loop adds employees − 1 more, for totals of 2 and
    // 3. Removing id 2 is refused when only two remain and succeeds from three, leaving 2 either
    // way.
    for (int added = 1; added < employees; ++added)
        QVERIFY(staff.addNew());
    QCOMPARE(staff.remove(2), outcome);
    QCOMPARE(shop.shop().scalar(u"SELECT COUNT(*) FROM Employees"_s).value_or(QVariant()).toInt(), left);
}

void TestEmployeeRegister::savesEveryFieldAndFlag()
{
    QFETCH(QString, engine);
    AdminShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    EmployeeRegister staff(shop.shop());
    const std::optional<qint64> id = staff.addNew();
    QVERIFY(id);
    EmployeeRecord record;
    record.id = *id;
    record.name = u"นายสมปอง ขยันขาย"_s;
    record.position = u"พนักงานขาย"_s;
    record.birthDate = u"01/02/2520"_s;
    record.inDate = u"03/04/2565"_s;
    record.address = u"12 ถนนมิตรภาพ"_s;
    record.subDistrict = u"ในเมือง-เมือง"_s;
    record.provinceName = u"ขอนแก่น"_s;
    record.postalCode = u"40000"_s;
    record.homePhone = u"043-123456"_s;
    record.photo = u"sompong.jpg"_s;
    record.notes = u"กะเช้า\nกะบ่าย"_s;
    record.right = UserLevel;
    // Ten flags in a mixed pattern, so a shifted or swapped column fails the whole-record
    // comparison.
    record.flags = {false, true, false, true, false, true, true, false, true, true};
    QVERIFY2(staff.save(record), qPrintable(staff.lastError()));
    const auto rows = staff.all();
    QVERIFY(rows);
    // The saved record must come back equal, field by field, as the last row.
    QCOMPARE(rows->last(), record);
}

void TestEmployeeRegister::setsPasswordAsHashTypedTwice_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("repeated");
    QTest::addColumn<EmployeeRegister::PasswordOutcome>("outcome");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::newRow(qPrintable(AdminShop::rowName(engine, "same twice")))
            << engine << u"kai123"_s << u"kai123"_s << EmployeeRegister::PasswordOutcome::Set;
        QTest::newRow(qPrintable(AdminShop::rowName(engine, "typed differently")))
            << engine << u"kai123"_s << u"kai124"_s << EmployeeRegister::PasswordOutcome::Mismatch;
        // Blanks are trimmed to nothing and give Empty; neither Mismatch nor Empty stores a hash.
        QTest::newRow(qPrintable(AdminShop::rowName(engine, "blank")))
            << engine << u"  "_s << u"  "_s << EmployeeRegister::PasswordOutcome::Empty;
    }
}

void TestEmployeeRegister::setsPasswordAsHashTypedTwice()
{
    QFETCH(QString, engine);
    QFETCH(QString, typed);
    QFETCH(QString, repeated);
    QFETCH(EmployeeRegister::PasswordOutcome, outcome);
    AdminShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    EmployeeRegister staff(shop.shop());
    const std::optional<qint64> id = staff.addNew();
    QVERIFY(id);
    QCOMPARE(staff.setPassword(*id, typed, repeated), outcome);
    const QString stored =
        shop.shop().scalar(u"SELECT Password FROM Employees WHERE EmployeeId = ?"_s, {*id}).value_or(QVariant()).toString();
    const bool set = outcome == EmployeeRegister::PasswordOutcome::Set;
    QCOMPARE(PasswordHash::isHash(stored), set);
    // The plain password must not appear in the stored value; the empty case is exempted because
    // every string contains the empty string.
    QVERIFY(!stored.contains(typed.trimmed()) || typed.trimmed().isEmpty());
    QCOMPARE(staff.all()->last().passwordSet, set);
    // Logging in with the typed password succeeds only when a hash was set.
    const LoginOutcome login = Login::logIn(&shop.shop(), AccessCodes(), *id, QString(), typed, QDate::currentDate());
    QCOMPARE(login.kind == LoginOutcome::LoggedIn, set);
}

void TestEmployeeRegister::findsExclusiveEmployee()
{
    QFETCH(QString, engine);
    AdminShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    EmployeeRegister staff(shop.shop());
    // A fresh shop has no exclusive, and adding employee 7 at the exclusive level turns the answer
    // to true; the optional lets a failed query be told apart from false.
    QCOMPARE(staff.exclusiveExists(), std::optional<bool>(false));
    QVERIFY(TestShop::addEmployee(shop.shop(), {7, u"เจ้าของร้าน"_s, u"x"_s, ExclusiveLevel}));
    QCOMPARE(staff.exclusiveExists(), std::optional<bool>(true));
}

QTEST_GUILESS_MAIN(TestEmployeeRegister)
#include "tst_employee_register.moc"
