/*
 * Checks the back-up window's Restore button and what the window returns. Each window is built
 * from settings naming a folder, twoBackups as the source of back-up summaries, and a flag for
 * whether restoring is allowed. The table and button are found by object name. Restore must be
 * enabled only when a row is selected, its back-up is readable, and restoring is allowed. Clicking
 * it must accept the dialog and hand back the chosen back-up and the settings.
 */
#include "backup/ui/backup_window.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

class TestBackupWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void restoreNeedsAReadableBackupAndTheRight_data();
    void restoreNeedsAReadableBackupAndTheRight();
    void restoreHandsBackTheChosenBackup();
};

namespace {

const QDateTime Evening(QDate(2025, 6, 2), QTime(21, 0));

QList<BackupSummary> twoBackups(const QString &folder)
{
    // The first back-up is readable with 120 bills. The second has bills -1 and an error text, the
    // way summaries mark a damaged file.
    return {{folder + u"/ombrapos-20250602-210000.db"_s, Evening, 120, {}},
            {folder + u"/ombrapos-20250601-210000.db"_s, Evening.addDays(-1), -1, u"database disk image is malformed"_s}};
}

BackupSettings settingsIn(const QString &folder)
{
    BackupSettings settings;
    settings.folder = folder;
    return settings;
}

} // namespace

void TestBackupWindow::restoreNeedsAReadableBackupAndTheRight_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("mayRestore");
    QTest::addColumn<bool>("enabled");

    // Row -1 means no selection is made.
    QTest::newRow("nothing chosen") << -1 << true << false;
    QTest::newRow("good back-up") << 0 << true << true;
    QTest::newRow("damaged back-up") << 1 << true << false;
    QTest::newRow("good back-up, server shop") << 0 << false << false;
}

void TestBackupWindow::restoreNeedsAReadableBackupAndTheRight()
{
    QFETCH(int, row);
    QFETCH(bool, mayRestore);
    QFETCH(bool, enabled);
    // twoBackups is passed as a function, not as a ready list.
    BackupWindow window(settingsIn(u"/media/usb"_s), twoBackups, mayRestore);
    auto *list = window.findChild<QTableWidget *>(u"lstBackups"_s);

    if (row >= 0)
        list->selectRow(row);

    QCOMPARE(list->rowCount(), 2);
    // Column 1 shows a back-up's bill count.
    QCOMPARE(list->item(0, 1)->text(), u"120"_s);
    QCOMPARE(window.findChild<QPushButton *>(u"cmdRestore"_s)->isEnabled(), enabled);
}

void TestBackupWindow::restoreHandsBackTheChosenBackup()
{
    BackupWindow window(settingsIn(u"/media/usb"_s), twoBackups, true);
    window.findChild<QTableWidget *>(u"lstBackups"_s)->selectRow(0);

    QTest::mouseClick(window.findChild<QPushButton *>(u"cmdRestore"_s), Qt::LeftButton);

    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(window.chosen().path, u"/media/usb/ombrapos-20250602-210000.db"_s);
    QCOMPARE(window.settings().folder, u"/media/usb"_s);
}

// QTEST_MAIN is used here, unlike the other tests, because widgets need a GUI application.
QTEST_MAIN(TestBackupWindow)
#include "tst_backup_window.moc"
