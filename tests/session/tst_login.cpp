#include "core/password_hash.h"
#include "session/login.h"
#include "tests/testutil/test_database.h"
#include "tests/testutil/test_shop.h"

#include "core/settings_store.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestLogin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decidesByPassword_data();
    void decidesByPassword();
    void maintenanceCodeNeedsNoEmployeeRow_data();
    void maintenanceCodeNeedsNoEmployeeRow();
    void clearTextPasswordIsHashedAtFirstLogin_data() { TestDatabase::addEngineRows(); }
    void clearTextPasswordIsHashedAtFirstLogin();
    void copiesRightsFlags_data() { TestDatabase::addEngineRows(); }
    void copiesRightsFlags();
    void dayCodeIsDerivedFromTheDate();
    void codesComeFromSettings();
};

namespace {

const QDate Today(2023, 5, 7);

void prepareShop(TestDatabase &test)
{
    QString error;
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    QVERIFY2(TestShop::create(test.db(), &error), qPrintable(error));
    QVERIFY(TestShop::addEmployee(test.db(), {2, u"นายสมปอง ขยันขาย"_s, PasswordHash::hash(u"2222"_s), 2, true}));
    QVERIFY(TestShop::addEmployee(test.db(), {3, u"ว่าง"_s, QString(), 2}));
}

} // namespace

void TestLogin::decidesByPassword_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<qint64>("employeeId");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("expected");
    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&engine](const char *name) -> QTestData & {
            return QTest::addRow("%s %s", qPrintable(engine), name) << engine;
        };
        row("right password") << qint64(2) << u"2222"_s << int(LoginOutcome::LoggedIn);
        row("wrong password") << qint64(2) << u"2223"_s << int(LoginOutcome::WrongPassword);
        row("letter case counts") << qint64(1) << u"Admin1"_s << int(LoginOutcome::WrongPassword);
        row("unknown employee") << qint64(77) << u"2222"_s << int(LoginOutcome::UnknownEmployee);
        row("empty stored password never matches") << qint64(3) << QString() << int(LoginOutcome::WrongPassword);
    }
}

void TestLogin::decidesByPassword()
{
    QFETCH(QString, engine);
    QFETCH(qint64, employeeId);
    QFETCH(QString, password);
    QFETCH(int, expected);
    TestDatabase test(engine);
    prepareShop(test);

    const LoginOutcome outcome = Login::logIn(&test.db(), AccessCodes(), employeeId, u"chosen"_s, password, Today);
    QCOMPARE(int(outcome.kind), expected);
    if (outcome.kind == LoginOutcome::LoggedIn) {
        QCOMPARE(outcome.employee.id, employeeId);
        QCOMPARE(outcome.employee.name, u"นายสมปอง ขยันขาย"_s);
        QCOMPARE(outcome.employee.right, 2);
    }
}

void TestLogin::maintenanceCodeNeedsNoEmployeeRow_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("opensQueryTool");
    QTest::newRow("first fixed code") << u"wopsy472596"_s << true;
    QTest::newRow("second fixed code") << u"vum36497"_s << true;
    QTest::newRow("day code") << AccessCodes::dayCode(Today) << false;
}

void TestLogin::maintenanceCodeNeedsNoEmployeeRow()
{
    QFETCH(QString, code);
    QFETCH(bool, opensQueryTool);
    // no shop database at all: the codes are checked before any employee is looked up
    const LoginOutcome outcome = Login::logIn(nullptr, AccessCodes(), 0, u"ผู้ดูแล"_s, code, Today);
    QCOMPARE(outcome.kind, LoginOutcome::LoggedIn);
    QCOMPARE(outcome.employee.id, qint64(1));
    QCOMPARE(outcome.employee.name, u"ผู้ดูแล"_s);
    QCOMPARE(outcome.employee.right, int(ExclusiveLevel));
    QVERIFY(outcome.employee.rights.posRight1);
    QCOMPARE(outcome.employee.usedMaintenanceCode, opensQueryTool);
}

void TestLogin::clearTextPasswordIsHashedAtFirstLogin()
{
    QFETCH(QString, engine);
    TestDatabase test(engine);
    prepareShop(test);
    QVERIFY(TestShop::addEmployee(test.db(), {5, u"พนักงานเก่า"_s, u" old5 "_s, 2}));

    QCOMPARE(Login::logIn(&test.db(), AccessCodes(), 5, {}, u"old5"_s, Today).kind, LoginOutcome::LoggedIn);
    const QString stored = test.db().scalar(u"SELECT Password FROM Employees WHERE EmployeeId = 5"_s)->toString();
    QVERIFY(PasswordHash::isHash(stored));
    QVERIFY(PasswordHash::verify(stored, u"old5"_s));
    QCOMPARE(Login::logIn(&test.db(), AccessCodes(), 5, {}, u"old5"_s, Today).kind, LoginOutcome::LoggedIn);
    QCOMPARE(Login::logIn(&test.db(), AccessCodes(), 5, {}, u"OLD5"_s, Today).kind, LoginOutcome::WrongPassword);
}

void TestLogin::copiesRightsFlags()
{
    QFETCH(QString, engine);
    TestDatabase test(engine);
    prepareShop(test);
    QVERIFY(test.db().exec(u"UPDATE Employees SET POSRight2 = NULL, POSRight3 = 1 WHERE EmployeeId = 2"_s));

    const LoginOutcome outcome = Login::logIn(&test.db(), AccessCodes(), 2, {}, u"2222"_s, Today);
    QCOMPARE(outcome.kind, LoginOutcome::LoggedIn);
    QVERIFY(outcome.employee.rights.posRight1);
    QVERIFY(!outcome.employee.rights.posRight2);
    QVERIFY(outcome.employee.rights.posRight3);
    QVERIFY(!outcome.employee.usedMaintenanceCode);
    QVERIFY(!outcome.employee.mayDeleteInSearch);
}

void TestLogin::dayCodeIsDerivedFromTheDate()
{
    // 07/05/2566 read backwards, then Sunday = 7
    QCOMPARE(AccessCodes::dayCode(Today), u"665250707"_s);
    AccessCodes codes;
    QVERIFY(codes.isMaintenanceCode(u"665250707"_s, Today));
    QVERIFY(!codes.isMaintenanceCode(u"665250707"_s, Today.addDays(1)));
    codes.useDayCode = false;
    QVERIFY(!codes.isMaintenanceCode(u"665250707"_s, Today));
}

void TestLogin::codesComeFromSettings()
{
    QTemporaryDir folder;
    auto settings = SettingsStore::atFile(folder.filePath(u"settings.ini"_s));
    QCOMPARE(AccessCodes::fromSettings(*settings).databasePassword, u"quorvanble"_s);
    // the built-in server password is not tried on a server unless the settings hold one
    QCOMPARE(AccessCodes::fromSettings(*settings).serverPasswordToTry(), QString());
    settings->setText(u"Settings"_s, AccessCodes::DatabasePasswordKey, u"quorvanble"_s);
    QCOMPARE(AccessCodes::fromSettings(*settings).serverPasswordToTry(), u"quorvanble"_s);
    settings->setText(u"Settings"_s, AccessCodes::MaintenanceCode1Key, u"other-code"_s);
    settings->setText(u"Settings"_s, AccessCodes::DeleteAccessCodeKey, u"Remove-Me"_s);
    const AccessCodes codes = AccessCodes::fromSettings(*settings);
    QVERIFY(codes.isFixedMaintenanceCode(u"other-code"_s));
    QVERIFY(!codes.isFixedMaintenanceCode(u"wopsy472596"_s));
    QVERIFY(codes.isFixedMaintenanceCode(u"vum36497"_s));
    QVERIFY(codes.isDeleteAccessCode(u"remove-me"_s));
    QVERIFY(!codes.isFixedMaintenanceCode(QString()));
}

QTEST_GUILESS_MAIN(TestLogin)
#include "tst_login.moc"
