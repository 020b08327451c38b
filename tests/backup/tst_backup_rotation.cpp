/*
 * Checks which back-ups rotation keeps. simulate writes one empty file per evening into a
 * BackupFolder and rotates after each one, and goodBackups then lists the survivors, reduced to
 * their dates and compared in order. One test calls BackupRotation::kept directly on bare
 * timestamps to show that a day counts once, with its newest back-up. Another shows that rotation
 * only touches files counted as good back-ups and leaves look-alikes and unrelated files in place.
 * BackupPolicy is registered as a metatype so it can be a data column.
 */
#include "backup/backup_folder.h"
#include "backup/backup_rotation.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(BackupPolicy)

class TestBackupRotation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void yearOfDailyBackupsKeepsDaysWeeksAndMonths_data();
    void yearOfDailyBackupsKeepsDaysWeeksAndMonths();
    void severalBackupsOnOneDayKeepTheNewest();
    void foldersOtherFilesAreLeftAlone();
};

namespace {

// Parses an ISO date. Text that does not parse gives an invalid QDate.
QDate day(const QString &text)
{
    return QDate::fromString(text, Qt::ISODate);
}

// Keeps the order of the list it is given, so comparing with an expected list checks order and
// count as well as membership.
QStringList daysOf(const QList<BackupFile> &backups)
{
    QStringList days;
    for (const BackupFile &backup : backups)
        days << backup.taken.date().toString(Qt::ISODate);
    return days;
}

// Takes an (empty) back-up each evening from `first` to `last` and rotates after each one,
// as the program does.
void simulate(const BackupFolder &folder, QDate first, QDate last, const BackupPolicy &policy)
{
    // Both ends are inclusive, so 2025-01-01 to 2025-12-31 writes 365 files.
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        QFile file(folder.fileFor(QDateTime(date, QTime(21, 0)), BackupFolder::SqliteSuffix));
        // QVERIFY only returns from this helper, but the failure is already recorded against the
        // calling test.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        folder.rotate(policy);
    }
}

} // namespace

void TestBackupRotation::yearOfDailyBackupsKeepsDaysWeeksAndMonths_data()
{
    // A policy column needs the Q_DECLARE_METATYPE above.
    QTest::addColumn<BackupPolicy>("policy");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QStringList>("kept");

    // 2025-12-31 is a Wednesday: its ISO week began on the 29th
    QTest::newRow("defaults over 2025") << BackupPolicy{} << day(u"2025-01-01"_s) << day(u"2025-12-31"_s)
                                        << QStringList{u"2025-12-31"_s, u"2025-12-30"_s, u"2025-12-29"_s,
                                                       u"2025-12-28"_s, u"2025-12-27"_s, u"2025-12-26"_s,
                                                       u"2025-12-25"_s, u"2025-12-21"_s, u"2025-12-14"_s,
                                                       u"2025-11-30"_s, u"2025-10-31"_s, u"2025-09-30"_s,
                                                       u"2025-08-31"_s, u"2025-07-31"_s, u"2025-06-30"_s,
                                                       u"2025-05-31"_s, u"2025-04-30"_s, u"2025-03-31"_s,
                                                       u"2025-02-28"_s, u"2025-01-31"_s};
    // Worked example for {2, 1, 3}: days keep 12-31 and 12-30, and the one week adds nothing new
    // because its newest day is 12-31. The three months give 12-31, 11-30 and 10-31. All of 2024
    // and earlier 2025 is gone.
    QTest::newRow("a year and a half drops the oldest months")
        << BackupPolicy{2, 1, 3} << day(u"2024-07-01"_s) << day(u"2025-12-31"_s)
        << QStringList{u"2025-12-31"_s, u"2025-12-30"_s, u"2025-11-30"_s, u"2025-10-31"_s};
    // With {1, 0, 2}, March contributes only its newest day, 03-05, and February's newest day in a
    // leap year is the 29th.
    QTest::newRow("leap year February") << BackupPolicy{1, 0, 2} << day(u"2024-02-01"_s) << day(u"2024-03-05"_s)
                                        << QStringList{u"2024-03-05"_s, u"2024-02-29"_s};
}

void TestBackupRotation::yearOfDailyBackupsKeepsDaysWeeksAndMonths()
{
    QFETCH(BackupPolicy, policy);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QStringList, kept);
    QTemporaryDir dir;
    const BackupFolder folder(dir.path());

    simulate(folder, first, last, policy);

    // Comparing dates rather than paths keeps the check independent of how file names are built.
    QCOMPARE(daysOf(folder.goodBackups()), kept);
}

void TestBackupRotation::severalBackupsOnOneDayKeepTheNewest()
{
    const QDate today(2025, 3, 10);
    const QList<QDateTime> taken = {QDateTime(today, QTime(9, 0)), QDateTime(today, QTime(21, 0)),
                                    QDateTime(today, QTime(23, 5)), QDateTime(today.addDays(-1), QTime(21, 0))};

    // kept works on timestamps alone, with no folder or files involved.
    const QList<QDateTime> kept = BackupRotation::kept(taken, BackupPolicy{2, 0, 0});

    // The extra parentheses stop the commas inside the braced list from splitting the macro's
    // arguments.
    QCOMPARE(kept, (QList<QDateTime>{QDateTime(today, QTime(23, 5)), QDateTime(today.addDays(-1), QTime(21, 0))}));
}

void TestBackupRotation::foldersOtherFilesAreLeftAlone()
{
    QTemporaryDir dir;
    const BackupFolder folder(dir.path());
    // The first two names look like back-ups but carry an extra suffix after the database suffix.
    const QStringList others = {u"ombrapos-20250101-210000.db.damaged"_s, u"ombrapos-20250102-210000.db.partial"_s,
                                u"notes.txt"_s};
    for (const QString &name : others) {
        QFile file(dir.filePath(name));
        // Each file is left empty and is closed when its QFile goes out of scope at the end of the
        // loop body.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // Sixty evenings with a policy that keeps one day would delete every other good back-up.
    simulate(folder, QDate(2025, 1, 1), QDate(2025, 3, 1), BackupPolicy{1, 0, 0});

    QCOMPARE(folder.goodBackups().size(), 1);
    for (const QString &name : others)
        QVERIFY2(QFile::exists(dir.filePath(name)), qPrintable(name));
}

QTEST_GUILESS_MAIN(TestBackupRotation)
#include "tst_backup_rotation.moc"
