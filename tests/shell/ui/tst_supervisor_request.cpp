/*
 * Checks how a supervisor's approval is decided, recorded and asked for. initTestCase builds one
 * shop database in a temporary folder with two extra employees, one with right 2 and one with
 * right 3. init gives each test a fresh AppState on that database, logged in as employee 2, with
 * LogFile emptied. The data-driven test calls decide directly with a looked-up approver, or with
 * none for a cancel, and checks the returned grant, the refusal prompt and the logged row. The
 * other tests drive requestSupervisorApproval through a dialog runner, and then the dialog's
 * handling of an unknown number.
 */
#include "core/password_hash.h"
#include "session/app_state.h"
#include "shell/ui/supervisor_dialog.h"
#include "shell/ui/supervisor_request.h"
#include "tests/testutil/test_shop.h"
#include "widgets/scripted_prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSupervisorRequest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void decidesAndRecords_data();
    void decidesAndRecords();
    void dialogHandsBackTypedApprover();
    void dialogCancelIsRefused();

private:
    // Holds shop.db and settings.ini for every test in the class and is removed when the object is
    // destroyed.
    QTemporaryDir m_folder;
    // Replaced in init, so no state carries over from one test to the next.
    std::unique_ptr<AppState> m_state;
};

namespace {

// Types into frmAllowMe, then presses Enter in its password box.
DialogRunner answerDialog(const QString &number, const QString &password)
{
    // Enter in the user box comes first so the number is looked up before the password is typed.
    return [number, password](QDialog &dialog) {
        auto *user = dialog.findChild<QLineEdit *>(u"txtUser"_s);
        QTest::keyClicks(user, number);
        QTest::keyClick(user, Qt::Key_Return);
        auto *secret = dialog.findChild<QLineEdit *>(u"txtPWD"_s);
        QTest::keyClicks(secret, password);
        QTest::keyClick(secret, Qt::Key_Return);
        // The runner reports success only if the dialog accepted itself after Enter in the
        // password box.
        return dialog.result() == QDialog::Accepted;
    };
}

} // namespace

void TestSupervisorRequest::initTestCase()
{
    QString error;
    auto db = Database::open(m_folder.filePath(u"shop.db"_s), &error, Database::OpenMode::CreateNew);
    QVERIFY2(db && TestShop::create(*db, &error), qPrintable(error));
    QVERIFY(TestShop::addEmployee(*db, {2, u"แคชเชียร์"_s, PasswordHash::hash(u"2222"_s), 2}));
    // The fourth field is the right that the data rows name, so employee 3 has right 3 with
    // password 3333.
    QVERIFY(TestShop::addEmployee(*db, {3, u"เจ้าของร้าน"_s, PasswordHash::hash(u"3333"_s), 3}));
}

void TestSupervisorRequest::init()
{
    m_state = std::make_unique<AppState>(SettingsStore::atFile(m_folder.filePath(u"settings.ini"_s)));
    QString error;
    m_state->shopDb = Database::open(m_folder.filePath(u"shop.db"_s), &error);
    QVERIFY2(m_state->shopDb, qPrintable(error));
    // Emptying the log makes the row counts below start from zero in every test.
    QVERIFY(m_state->shopDb->exec(u"DELETE FROM LogFile"_s));
    m_state->employee.id = 2;
}

void TestSupervisorRequest::decidesAndRecords_data()
{
    QTest::addColumn<qint64>("approver");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<QString>("refusalTitle");
    // Rights 1 and 3 may approve, right 2 is refused with its own title, and a cancel is refused
    // with "No Complete...!".
    QTest::newRow("right 1") << TestShop::AdminId << TestShop::AdminPassword << false << true << QString();
    QTest::newRow("right 3") << qint64(3) << u"3333"_s << false << true << QString();
    QTest::newRow("right 2") << qint64(2) << u"2222"_s << false << false << u"ไม่มีสิทธิอนุญาตทำรายการ"_s;
    QTest::newRow("cancelled") << qint64(0) << QString() << true << false << u"No Complete...!"_s;
}

void TestSupervisorRequest::decidesAndRecords()
{
    QFETCH(qint64, approver);
    QFETCH(QString, password);
    QFETCH(bool, cancelled);
    QFETCH(bool, granted);
    QFETCH(QString, refusalTitle);
    ScriptedPrompts prompts;
    std::optional<ApproverEntry> entry;
    // A cancelled row leaves entry empty, which decide treats as no approver given.
    if (!cancelled)
        entry = ApproverEntry{SupervisorApproval::findApprover(*m_state->shopDb, approver), password};

    QCOMPARE(SupervisorRequest::decide(*m_state, prompts, entry, 662300005, 7, 0, Money::fromBaht(95)), granted);
    QCOMPARE(prompts.shown().isEmpty(), granted);
    if (!granted) {
        QCOMPARE(prompts.shown().first().title, refusalTitle);
        QCOMPARE(prompts.shown().first().icon, Prompts::Icon::Critical);
    }
    // Only a grant writes a row, exactly one. A refusal writes nothing.
    QCOMPARE(m_state->shopDb->rowCount(u"LogFile"_s), qint64(granted ? 1 : 0));
    if (granted) {
        auto row = m_state->shopDb->query(u"SELECT JobCode, RefferenceId, Approver, EmployeeId FROM LogFile"_s);
        QVERIFY(row && row->next());
        QCOMPARE(row->value(0).toInt(), 7);
        // The reference number passed to decide is stored as text.
        QCOMPARE(row->value(1).toString(), u"662300005"_s);
        QCOMPARE(row->value(2).toLongLong(), approver);
        // EmployeeId is the logged-in employee, not the approver.
        QCOMPARE(row->value(3).toLongLong(), qint64(2));
    }
}

void TestSupervisorRequest::dialogHandsBackTypedApprover()
{
    ScriptedPrompts prompts;
    // The runner types approver 3 with the password 3333.
    QVERIFY(SupervisorRequest::requestSupervisorApproval(nullptr, *m_state, prompts, 0, 0, 0, Money(),
                                                         answerDialog(u"3"_s, u"3333"_s)));
    QVERIFY(prompts.shown().isEmpty());
    QCOMPARE(m_state->shopDb->scalar(u"SELECT JobCode FROM LogFile"_s)->toInt(), 3);
}

void TestSupervisorRequest::dialogCancelIsRefused()
{
    ScriptedPrompts prompts;
    // Rejects the dialog at once, as if the user cancelled it.
    const DialogRunner cancel = [](QDialog &dialog) {
        dialog.reject();
        return false;
    };
    QVERIFY(!SupervisorRequest::requestSupervisorApproval(nullptr, *m_state, prompts, 0, 9, 0, Money(), cancel));
    QCOMPARE(prompts.shown().size(), 1);
    // Same title as the cancelled row of decidesAndRecords.
    QCOMPARE(prompts.shown().first().title, u"No Complete...!"_s);

    // an unknown number is shown, cleared and keeps the focus
    SupervisorDialog dialog(*m_state->shopDb);
    auto *user = dialog.findChild<QLineEdit *>(u"txtUser"_s);
    QTest::keyClicks(user, u"99"_s);
    QTest::keyClick(user, Qt::Key_Return);
    // The label shows the not-found text with the typed number.
    QCOMPARE(dialog.findChild<QLabel *>(u"lblName"_s)->text(), u"( ไม่พบผู้ใช้ รหัส 99  )"_s);
    QVERIFY(user->text().isEmpty());
    // An unknown number leaves no approver chosen.
    QVERIFY(!dialog.approver());
}

QTEST_MAIN(TestSupervisorRequest)
#include "tst_supervisor_request.moc"
