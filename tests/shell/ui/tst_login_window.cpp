/*
 * GUI tests of LoginWindow against temporary shop files. init creates a new numbered shop per test
 * holding the TestShop admin, employee 2 with a hashed password and a flag, and employee 4 with a
 * plain-text password, plus a fresh settings file. ScriptedPrompts records each message so tests
 * can read them back. Each test builds a window from context(), calls load() with the shop path,
 * and drives widgets found by object name through QTest. It then checks the dialog result, the
 * logged-in employee, the opened shop and the prompts shown.
 */
#include "core/password_hash.h"
#include "core/settings_store.h"
#include "session/shop_connection.h"
#include "shell/ui/login_window.h"
#include "tests/testutil/test_shop.h"
#include "widgets/scripted_prompts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestLoginWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void enablesOkByPasswordLength_data();
    void enablesOkByPasswordLength();
    void logsInByEmployeeNumber();
    void unknownNumberIsClearedAndRefused();
    void wrongPasswordKeepsWindowOpen();
    void maintenanceCodeNeedsNoEmployeeRow();
    void clearTextPasswordIsHashedAtFirstLogin();
    void logsInFromStaffList();
    void datePickerSetsWorkingDate();
    void failedChoiceKeepsOpenShop();
    void createsNewEmptyShop();

private:
    // Builds the LoginContext for each window: the title, the temporary folder passed twice as
    // both folder paths, this test's settings store, and today's date.
    LoginContext context() const;

    // The folder lives as long as the test object, so every numbered shop file from init stays on
    // disk for the whole run.
    QTemporaryDir m_folder;
    QString m_shopPath;
    std::unique_ptr<SettingsStore> m_settings;
    ScriptedPrompts m_prompts;
};

namespace {

// findChild returns nullptr for an unknown name, and the tests dereference the result directly.
template<typename T>
T *child(QWidget &window, const QString &name)
{
    return window.findChild<T *>(name);
}

// Return triggers the employee lookup that fills lblUser, so typing digits alone is not enough.
void typeNumber(LoginWindow &login, const QString &number)
{
    auto *user = child<QLineEdit>(login, u"txtUser"_s);
    QTest::keyClicks(user, number);
    QTest::keyClick(user, Qt::Key_Return);
}

} // namespace

void TestLoginWindow::init()
{
    // The static counter gives each test its own shop file and settings file instead of reusing
    // the previous test's.
    static int shops = 0;
    m_shopPath = m_folder.filePath(u"shop%1.db"_s.arg(++shops));
    QString error;
    auto db = Database::open(m_shopPath, &error, Database::OpenMode::CreateNew);
    QVERIFY2(db && TestShop::create(*db, &error), qPrintable(error));
    // The trailing true shows up as rights.posRight1 after this employee logs in.
    QVERIFY(TestShop::addEmployee(*db, {2, u"นายสมปอง ขยันขาย"_s, PasswordHash::hash(u"2222"_s), 2, true}));
    // Employee 4's password is stored in plain text, which clearTextPasswordIsHashedAtFirstLogin
    // relies on.
    QVERIFY(TestShop::addEmployee(*db, {4, u"พนักงานเก่า"_s, u"old4"_s, 2}));
    m_settings = SettingsStore::atFile(m_folder.filePath(u"settings%1.ini"_s.arg(shops)));
    // Clearing the prompts means each test sees only its own prompts.
    m_prompts.clear();
}

LoginContext TestLoginWindow::context() const
{
    return {u"POS title"_s, m_folder.path(), m_folder.path(), *m_settings, QDate::currentDate()};
}

void TestLoginWindow::enablesOkByPasswordLength_data()
{
    QTest::addColumn<bool>("staffList");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("number mode, 2 characters") << false << u"ab"_s << false;
    QTest::newRow("number mode, 3 characters") << false << u"abc"_s << true;
    // " ab " counts as 2 characters after trimming, so OK stays off.
    QTest::newRow("number mode, blanks trimmed") << false << u" ab "_s << false;
    QTest::newRow("staff list, 3 characters") << true << u"abc"_s << false;
    QTest::newRow("staff list, 4 characters") << true << u"abcd"_s << true;
}

void TestLoginWindow::enablesOkByPasswordLength()
{
    QFETCH(bool, staffList);
    QFETCH(QString, password);
    QFETCH(bool, enabled);
    LoginWindow login(context(), m_prompts);
    login.load(m_shopPath);
    // Before anything is typed, OK is disabled and the window starts in number entry.
    QVERIFY(!child<QPushButton>(login, u"cmdOK"_s)->isEnabled());
    QVERIFY(!login.isStaffListMode());
    login.setStaffListMode(staffList);
    // The two modes use different password fields: txtPwd for the staff list and txtPassword for
    // number entry.
    QTest::keyClicks(child<QLineEdit>(login, staffList ? u"txtPwd"_s : u"txtPassword"_s), password);
    QCOMPARE(child<QPushButton>(login, u"cmdOK"_s)->isEnabled(), enabled);
}

void TestLoginWindow::logsInByEmployeeNumber()
{
    LoginWindow login(context(), m_prompts);
    login.load(m_shopPath);
    // lblLabels4 shows the path of the loaded shop.
    QCOMPARE(child<QLabel>(login, u"lblLabels4"_s)->text(), m_shopPath);
    typeNumber(login, u"2"_s);
    QCOMPARE(child<QLabel>(login, u"lblUser"_s)->text(), u"นายสมปอง ขยันขาย"_s);
    QTest::keyClicks(child<QLineEdit>(login, u"txtPassword"_s), u"2222"_s);
    QTest::mouseClick(child<QPushButton>(login, u"cmdOK"_s), Qt::LeftButton);

    QCOMPARE(login.result(), int(QDialog::Accepted));
    // A successful login shows no prompt at all.
    QVERIFY(m_prompts.shown().isEmpty());
    QCOMPARE(login.employee().id, qint64(2));
    QCOMPARE(login.employee().right, 2);
    QVERIFY(login.employee().rights.posRight1);
    QCOMPARE(login.shop().dataFilePath, m_shopPath);
    QCOMPARE(login.shop().dataFolder, m_folder.path());
    QVERIFY(login.shop().details);
}

void TestLoginWindow::unknownNumberIsClearedAndRefused()
{
    LoginWindow login(context(), m_prompts);
    login.load(m_shopPath);
    typeNumber(login, u"77"_s);
    // An unknown number puts a not-found text containing the number into lblUser and empties the
    // number field.
    QCOMPARE(child<QLabel>(login, u"lblUser"_s)->text(), u"( ไม่พบผู้ใช้ รหัส 77  )"_s);
    QVERIFY(child<QLineEdit>(login, u"txtUser"_s)->text().isEmpty());

    QTest::keyClicks(child<QLineEdit>(login, u"txtPassword"_s), u"2222"_s);
    QTest::mouseClick(child<QPushButton>(login, u"cmdOK"_s), Qt::LeftButton);
    // The result stays 0, not Accepted, so the window remains open after the refusal.
    QCOMPARE(login.result(), 0);
    QCOMPARE(m_prompts.messageTexts(), QStringList{u"ไม่พบเจ้าหน้าที่ตามชื่อที่ระบุ "_s});
}

void TestLoginWindow::wrongPasswordKeepsWindowOpen()
{
    LoginWindow login(context(), m_prompts);
    login.load(m_shopPath);
    typeNumber(login, u"2"_s);
    auto *password = child<QLineEdit>(login, u"txtPassword"_s);
    QTest::keyClicks(password, u"2223"_s);
    QTest::mouseClick(child<QPushButton>(login, u"cmdOK"_s), Qt::LeftButton);

    QCOMPARE(login.result(), 0);
    QCOMPARE(m_prompts.shown().size(), 1);
    QCOMPARE(m_prompts.shown().first().title, u"รหัสผ่านผิดพลาด"_s);
    QCOMPARE(m_prompts.shown().first().icon, Prompts::Icon::Critical);
    // The wrong password is left selected so that retyping replaces it, and the employee stays
    // unset with id 0.
    QCOMPARE(password->selectedText(), u"2223"_s);
    QCOMPARE(login.employee().id, qint64(0));
}

void TestLoginWindow::maintenanceCodeNeedsNoEmployeeRow()
{
    LoginWindow login(context(), m_prompts);
    login.load(m_shopPath);
    // Number 77 has no row, yet the maintenance code typed as the password logs in as id 1 with
    // right 3.
    typeNumber(login, u"77"_s);
    QTest::keyClicks(child<QLineEdit>(login, u"txtPassword"_s), u"vum36497"_s);
    QTest::mouseClick(child<QPushButton>(login, u"cmdOK"_s), Qt::LeftButton);
    QCOMPARE(login.result(), int(QDialog::Accepted));
    QCOMPARE(login.employee().id, qint64(1));
    QCOMPARE(login.employee().right, 3);
    QVERIFY(login.employee().usedMaintenanceCode);
}

void TestLoginWindow::clearTextPasswordIsHashedAtFirstLogin()
{
    LoginWindow login(context(), m_prompts);
    login.load(m_shopPath);
    typeNumber(login, u"4"_s);
    QTest::keyClicks(child<QLineEdit>(login, u"txtPassword"_s), u"old4"_s);
    QTest::mouseClick(child<QPushButton>(login, u"cmdOK"_s), Qt::LeftButton);
    QCOMPARE(login.result(), int(QDialog::Accepted));
    // Reads the stored value back through the shop connection and checks it with
    // PasswordHash::verify.
    const QString stored = login.shop().db->scalar(u"SELECT Password FROM Employees WHERE EmployeeId = 4"_s)->toString();
    QVERIFY(PasswordHash::verify(stored, u"old4"_s));
}

void TestLoginWindow::logsInFromStaffList()
{
    LoginWindow login(context(), m_prompts);
    login.load(m_shopPath);
    login.setStaffListMode(true);
    auto *staff = child<QComboBox>(login, u"ComboStaff"_s);
    // The list holds the admin, employee 2 and employee 4, with the admin first, written as
    // "number : name".
    QCOMPARE(staff->count(), 3);
    QCOMPARE(staff->itemText(0), u"1 : นางสุขใจ รักงาน"_s);
    staff->setCurrentIndex(0);
    // Choosing an entry fills lblCode with that employee's branch, which is 0 for the admin.
    QCOMPARE(child<QLabel>(login, u"lblCode"_s)->text(), u"Branch : 0"_s);
    QTest::keyClicks(child<QLineEdit>(login, u"txtPwd"_s), TestShop::AdminPassword);
    QTest::mouseClick(child<QPushButton>(login, u"cmdOK"_s), Qt::LeftButton);
    QCOMPARE(login.result(), int(QDialog::Accepted));
    QCOMPARE(login.employee().id, TestShop::AdminId);
    QCOMPARE(login.employee().name, u"นางสุขใจ รักงาน"_s);
    QCOMPARE(login.employee().right, 1);
}

void TestLoginWindow::datePickerSetsWorkingDate()
{
    LoginWindow login(context(), m_prompts);
    // No load() is needed here. The picker starts at the context date, and workingDate follows any
    // change made to it.
    auto *date = child<QDateEdit>(login, u"Date01"_s);
    QCOMPARE(date->date(), QDate::currentDate());
    date->setDate(QDate::currentDate().addDays(-1));
    QCOMPARE(login.workingDate(), QDate::currentDate().addDays(-1));
}

void TestLoginWindow::failedChoiceKeepsOpenShop()
{
    LoginWindow login(context(), m_prompts);
    login.load(m_shopPath);
    // A text file with non-database content makes the shop choice fail.
    const QString notAShop = m_folder.filePath(u"notes.txt"_s);
    QFile file(notAShop);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a database");
    file.close();

    QVERIFY(!login.applyShopChoice({ShopChoice::ShopFile, notAShop, {}}));
    QCOMPARE(m_prompts.shown().size(), 1);
    QCOMPARE(m_prompts.shown().first().title, u"คนอื่นกำลังใช้งาน Database"_s);
    QVERIFY(m_prompts.shown().first().text.contains(u"ไม่สามารถเปิด Database File ชื่อ "_s + notAShop));
    // After the failure, the previously loaded shop's path, connection and staff list are all
    // kept.
    QCOMPARE(login.shop().dataFilePath, m_shopPath);
    QVERIFY(login.shop().db);
    QCOMPARE(child<QComboBox>(login, u"ComboStaff"_s)->count(), 3);
    // Even though the choice failed, ShopConnection::stored already returns the chosen path.
    QCOMPARE(ShopConnection::stored(*m_settings, m_folder.path()), notAShop);
}

void TestLoginWindow::createsNewEmptyShop()
{
    LoginWindow login(context(), m_prompts);
    // Loading a missing file leaves no connection, and lblLabels4 reads "Not Ready...!".
    login.load(m_folder.filePath(u"missing.db"_s));
    QCOMPARE(child<QLabel>(login, u"lblLabels4"_s)->text(), u"Not Ready...!"_s);
    QVERIFY(!login.shop().db);

    const QString path = m_folder.filePath(u"new-shop.db"_s);
    // NewShopFile creates the file with employee 7 from the given number, name and password. That
    // employee becomes the first staff entry and can log in by number.
    QVERIFY(login.applyShopChoice({ShopChoice::NewShopFile, path, {7, u"เจ้าของ"_s, u"owner7"_s}}));
    QCOMPARE(login.shop().dataFilePath, path);
    QCOMPARE(child<QComboBox>(login, u"ComboStaff"_s)->itemText(0), u"7 : เจ้าของ"_s);
    typeNumber(login, u"7"_s);
    QTest::keyClicks(child<QLineEdit>(login, u"txtPassword"_s), u"owner7"_s);
    QTest::mouseClick(child<QPushButton>(login, u"cmdOK"_s), Qt::LeftButton);
    QCOMPARE(login.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestLoginWindow)
#include "tst_login_window.moc"
