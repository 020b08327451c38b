/*
 * Tests SupervisorApproval on each engine. findApprover looks up the approver row, and evaluate
 * returns a Refusal only when the approver or password fails. record writes approval rows into
 * LogFile. The grant test adds employee 2 with right 2 and a hashed password, and employee 3 with
 * right 3 and a plain-text password, next to the admin made by TestShop::create. A right-2
 * approver gets a rights refusal that names them, and bad passwords or unknown numbers get one
 * generic title.
 */
#include "core/password_hash.h"
#include "session/supervisor_approval.h"
#include "tests/testutil/test_database.h"
#include "tests/testutil/test_shop.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSupervisorApproval : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void grantsOnlyToSupervisors_data();
    void grantsOnlyToSupervisors();
    void recordsApprovalsInLogFile_data() { TestDatabase::addEngineRows(); }
    void recordsApprovalsInLogFile();
};

void TestSupervisorApproval::grantsOnlyToSupervisors_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<qint64>("approverId");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("refusalTitle");
    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&engine](const char *name) -> QTestData & {
            return QTest::addRow("%s %s", qPrintable(engine), name) << engine;
        };
        // Approver 1 is the admin from TestShop::create. Rights 1 and 3 pass, while right 2 is
        // refused even with its correct password.
        row("right 1 granted") << qint64(1) << u"admin1"_s << QString();
        // Employee 3's password is stored unhashed, so this row shows that evaluate also accepts a
        // plain-text stored password.
        row("right 3 granted") << qint64(3) << u"3333"_s << QString();
        row("right 2 refused") << qint64(2) << u"2222"_s << u"ไม่มีสิทธิอนุญาตทำรายการ"_s;
        row("wrong password") << qint64(1) << u"admin2"_s << u"No Complete...!"_s;
        // The password comparison is case-sensitive.
        row("letter case counts") << qint64(1) << u"ADMIN1"_s << u"No Complete...!"_s;
        // A password of blanks only is refused in the same way as a wrong one.
        row("empty password") << qint64(1) << u"  "_s << u"No Complete...!"_s;
        // Number 99 has no row, so evaluate receives an empty approver and still returns the
        // generic refusal.
        row("unknown approver") << qint64(99) << u"admin1"_s << u"No Complete...!"_s;
    }
}

void TestSupervisorApproval::grantsOnlyToSupervisors()
{
    QFETCH(QString, engine);
    QFETCH(qint64, approverId);
    QFETCH(QString, password);
    QFETCH(QString, refusalTitle);
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    QString error;
    QVERIFY2(TestShop::create(test.db(), &error), qPrintable(error));
    QVERIFY(TestShop::addEmployee(test.db(), {2, u"แคชเชียร์"_s, PasswordHash::hash(u"2222"_s), 2}));
    QVERIFY(TestShop::addEmployee(test.db(), {3, u"เจ้าของร้าน"_s, u"3333"_s, 3}));

    const std::optional<Approver> approver = SupervisorApproval::findApprover(test.db(), approverId);
    QCOMPARE(approver.has_value(), approverId != 99);
    const std::optional<Refusal> refusal = SupervisorApproval::evaluate(test.db(), approver, password);
    // A missing refusal maps to an empty title, which matches the empty refusalTitle of the
    // granted rows.
    QCOMPARE(refusal ? refusal->title : QString(), refusalTitle);
    // Only the rights refusal carries the approver's name in its text.
    if (refusal && approverId == 2)
        QVERIFY(refusal->text.contains(u"ชื่อ : แคชเชียร์"_s));
}

void TestSupervisorApproval::recordsApprovalsInLogFile()
{
    QFETCH(QString, engine);
    TestDatabase test(engine);
    QVERIFY2(test.isOpen(), qPrintable(test.error()));
    QString error;
    QVERIFY2(TestShop::create(test.db(), &error), qPrintable(error));

    // A fixed timestamp lets the stored date and time strings be compared exactly.
    const QDateTime at(QDate(2023, 5, 7), QTime(14, 35, 10));
    // The first field is 0 here, yet the row reads back JobCode 3, while the second record passes
    // 7 and keeps 7.
    QVERIFY2(SupervisorApproval::record(test.db(), {0, u"662300012"_s, 1, 2, at, 0, Money::fromBaht(150)}),
             qPrintable(test.db().lastError()));
    QVERIFY2(SupervisorApproval::record(test.db(), {7, u"662300013"_s, 1, 2, at, 0, Money()}),
             qPrintable(test.db().lastError()));

    // ORDER BY Serial returns the rows in the order they were recorded, because serials count up
    // 1, 2 per insert.
    auto rows = test.db().query(u"SELECT JobCode, OnDate, OnTime, Serial, RefferenceId, EmployeeId, Approver, Amount "
                                "FROM LogFile ORDER BY Serial"_s);
    QVERIFY(rows && rows->next());
    QCOMPARE(rows->value(0).toInt(), 3);
    // The date is stored as text with a year 543 higher than the Gregorian one, and the time keeps
    // hours and minutes but drops the seconds.
    QCOMPARE(rows->value(1).toString(), u"2566/05/07"_s);
    QCOMPARE(rows->value(2).toString(), u"14:35"_s);
    QCOMPARE(rows->value(3).toInt(), 1);
    QCOMPARE(rows->value(4).toString(), u"662300012"_s);
    QCOMPARE(rows->value(5).toInt(), 2);
    QCOMPARE(rows->value(6).toInt(), 1);
    // Money::fromBaht(150) lands in Amount as 150.0.
    QCOMPARE(rows->value(7).toDouble(), 150.0);
    QVERIFY(rows->next());
    QCOMPARE(rows->value(0).toInt(), 7);
    QCOMPARE(rows->value(3).toInt(), 2);
}

QTEST_GUILESS_MAIN(TestSupervisorApproval)
#include "tst_supervisor_approval.moc"
