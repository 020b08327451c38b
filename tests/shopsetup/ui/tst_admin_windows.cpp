/*
 * Drives the employees, store-details and system-defaults windows against a fresh AdminShop on
 * each database engine, with ScriptedPrompts answering their dialogs. Answers are queued on the
 * prompts before the action that asks for them, and the shown prompts are read back afterwards.
 * Each test either acts on form widgets or triggers a window action, then checks what the form
 * shows and what reached the database or the settings. The PromptPay rows are built per engine by
 * hand because they carry more columns than addEngineRows gives.
 */
#include "data/system_config_loader.h"
#include "promptpay/promptpay_setting.h"
#include "shopsetup/employee_level_rules.h"
#include "shopsetup/picture_file.h"
#include "shopsetup/store_fields.h"
#include "shopsetup/ui/employees_form.h"
#include "shopsetup/ui/employees_window.h"
#include "shopsetup/ui/store_details_form.h"
#include "shopsetup/ui/store_details_window.h"
#include "shopsetup/ui/system_setup_form.h"
#include "shopsetup/ui/system_setup_window.h"
#include "tests/shopsetup/admin_shop.h"
#include "tests/testutil/test_shop.h"
#include "widgets/scripted_prompts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// The administration windows' own answers to what an administrator does in them.
class TestAdminWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void supervisorCannotLowerHimself_data() { TestDatabase::addEngineRows(); }
    void supervisorCannotLowerHimself();
    void exclusiveEmployeeClosesLevelsToSupervisor_data() { TestDatabase::addEngineRows(); }
    void exclusiveEmployeeClosesLevelsToSupervisor();
    void nobodyDeletesHimself_data() { TestDatabase::addEngineRows(); }
    void nobodyDeletesHimself();
    void tooLargePhotographIsRefused_data() { TestDatabase::addEngineRows(); }
    void tooLargePhotographIsRefused();
    void nameEnterSetsHeadOfficeOnlyWhileEditing_data() { TestDatabase::addEngineRows(); }
    void nameEnterSetsHeadOfficeOnlyWhileEditing();
    void wrongTaxIdWarnsButSaves_data() { TestDatabase::addEngineRows(); }
    void wrongTaxIdWarnsButSaves();
    void clearedPathHandsBackTheRunningShop_data() { TestDatabase::addEngineRows(); }
    void clearedPathHandsBackTheRunningShop();
    void cancelAfterTickingKeepsRunButWritesNothing_data() { TestDatabase::addEngineRows(); }
    void cancelAfterTickingKeepsRunButWritesNothing();
    void chosenFontIsKeptInTheSettings_data() { TestDatabase::addEngineRows(); }
    void chosenFontIsKeptInTheSettings();
    void promptPayIdIsCheckedWhenTyped_data();
    void promptPayIdIsCheckedWhenTyped();
};

void TestAdminWindows::supervisorCannotLowerHimself()
{
    QFETCH(QString, engine);
    AdminShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    ScriptedPrompts prompts;
    EmployeesWindow window(shop.employeesContext(), prompts);
    QVERIFY(window.load());
    // The window opens on the logged-in administrator's own record, so the level change below is a
    // self-demotion.
    QCOMPARE(window.records().value(window.position()).id, TestShop::AdminId);
    QComboBox *levels = window.form().levelList;
    QVERIFY(levels->isEnabled());
    levels->setCurrentIndex(UserLevel);
    // activated is emitted by hand because setCurrentIndex does not emit it; only a user's pick in
    // the combo does. The window answers by restoring the supervisor level and showing the
    // self-demotion text.
    Q_EMIT levels->activated(UserLevel);
    QCOMPARE(levels->currentIndex(), int(SupervisorLevel));
    QCOMPARE(prompts.messageTexts(), QStringList{EmployeeLevelRules::selfDemotionText()});
}

void TestAdminWindows::exclusiveEmployeeClosesLevelsToSupervisor()
{
    QFETCH(QString, engine);
    AdminShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    // Employee 2 is an ordinary user without a password, and employee 3 holds ExclusiveLevel with
    // one.
    QVERIFY(TestShop::addEmployee(shop.shop(), {2, u"พนักงาน"_s, QString(), UserLevel}));
    QVERIFY(TestShop::addEmployee(shop.shop(), {3, u"เจ้าของ"_s, u"x"_s, ExclusiveLevel}));
    ScriptedPrompts prompts;
    EmployeesWindow window(shop.employeesContext(), prompts);
    QVERIFY(window.load());
    // On the ordinary user the level list is closed, yet a password may still be set. On the
    // exclusive employee, SetPassword is disabled and the form reports that a password exists.
    window.goTo(1);
    QVERIFY(!window.form().levelList->isEnabled());
    QVERIFY(window.action(EmployeesRules::Command::SetPassword)->isEnabled());
    window.goTo(2);
    QVERIFY(!window.action(EmployeesRules::Command::SetPassword)->isEnabled());
    QCOMPARE(window.form().passwordState->text(), EmployeeLevelRules::passwordState(true));
}

void TestAdminWindows::nobodyDeletesHimself()
{
    QFETCH(QString, engine);
    AdminShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    QVERIFY(TestShop::addEmployee(shop.shop(), {2, u"พนักงาน"_s, QString(), UserLevel}));
    QVERIFY(TestShop::addEmployee(shop.shop(), {3, u"พนักงานสาม"_s, QString(), UserLevel}));
    ScriptedPrompts prompts;
    EmployeesWindow window(shop.employeesContext(), prompts);
    QVERIFY(window.load());
    // Position 0 is the logged-in administrator, so Delete shows only the delete-self message.
    window.action(EmployeesRules::Command::Delete)->trigger();
    QCOMPARE(prompts.messageTexts(), QStringList{EmployeeLevelRules::deleteSelfText()});
    window.goTo(1);
    // The confirmation is answered before triggering. Once employee 2 is deleted, two records
    // remain and the window moves on to employee 3.
    prompts.answerConfirm(true);
    window.action(EmployeesRules::Command::Delete)->trigger();
    QCOMPARE(window.records().size(), 2);
    QCOMPARE(window.records().value(window.position()).id, 3);
}

void TestAdminWindows::tooLargePhotographIsRefused()
{
    QFETCH(QString, engine);
    AdminShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    QFile picture(shop.folder() + u"/big.jpg"_s);
    QVERIFY(picture.open(QIODevice::WriteOnly));
    // One byte over PictureFile::MaxBytes is enough to be refused.
    picture.write(QByteArray(PictureFile::MaxBytes + 1, 'p'));
    picture.close();
    ScriptedPrompts prompts;
    EmployeesWindow window(shop.employeesContext(), prompts);
    QVERIFY(window.load());
    // The file chooser's answer is queued before Image is triggered. The refusal shows a dialog
    // titled tooLargeTitle and leaves the Photo box empty.
    prompts.answerFile(picture.fileName());
    window.action(EmployeesRules::Command::Image)->trigger();
    QCOMPARE(prompts.shown().constLast().title, PictureFile::tooLargeTitle());
    QCOMPARE(window.form().findChild<QLineEdit *>(u"Photo"_s)->text(), QString());
}

void TestAdminWindows::nameEnterSetsHeadOfficeOnlyWhileEditing()
{
    QFETCH(QString, engine);
    AdminShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    ScriptedPrompts prompts;
    StoreDetailsWindow window(shop.storeDetailsContext(), prompts);
    window.load();
    QLineEdit *name = window.form().box(StoreFields::CompanyName);
    QLineEdit *branchText = window.form().box(StoreFields::BranchText);
    // While the form is locked, Enter in the name box leaves the branch text alone. After Edit,
    // the same key replaces it with the head-office text.
    branchText->setText(u"Branch 3"_s);
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(branchText->text(), u"Branch 3"_s);
    window.action(StoreDetailsRules::Command::Edit)->trigger();
    QVERIFY(!window.action(StoreDetailsRules::Command::Edit)->isEnabled());
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(branchText->text(), u"สำนักงานใหญ่"_s);
}

void TestAdminWindows::wrongTaxIdWarnsButSaves()
{
    QFETCH(QString, engine);
    AdminShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    ScriptedPrompts prompts;
    StoreDetailsWindow window(shop.storeDetailsContext(), prompts);
    window.load();
    window.action(StoreDetailsRules::Command::Edit)->trigger();
    // This tax id is refused by the PromptPay check below for its check digit. Here it only fills
    // the warning label: Save still stores it, and the form returns to read-only with Edit
    // enabled.
    window.form().box(StoreFields::TaxId)->setText(u"0107544000109"_s);
    QVERIFY(!window.form().findChild<QLabel *>(u"lblTaxIdWarning"_s)->text().isEmpty());
    window.action(StoreDetailsRules::Command::Save)->trigger();
    QCOMPARE(shop.shop().scalar(u"SELECT TaxId FROM Company"_s).value_or(QVariant()).toString(), u"0107544000109"_s);
    QVERIFY(window.action(StoreDetailsRules::Command::Edit)->isEnabled());
    QVERIFY(window.form().box(StoreFields::TaxId)->isReadOnly());
}

void TestAdminWindows::clearedPathHandsBackTheRunningShop()
{
    QFETCH(QString, engine);
    AdminShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    // The stored main database path is set to match the running shop's own path.
    QVERIFY(shop.shop().exec(u"UPDATE Company SET MyDatabase = ?"_s, {u"/srv/main.db"_s}));
    StoreDetailsContext context = shop.storeDetailsContext();
    context.runningShop.name = u"ร้านที่กำลังใช้"_s;
    context.runningShop.myDatabase = u"/srv/main.db"_s;
    ScriptedPrompts prompts;
    StoreDetailsWindow window(context, prompts);
    QSignalSpy changed(&window, &StoreDetailsWindow::shopChanged);
    window.load();
    // Double-clicking the first path label clears the main database path. The window then emits
    // shopChanged once, with the running shop's name kept and its myDatabase emptied, and writes
    // the empty path to Company.
    QTest::mouseDClick(window.form().pathLabels.at(0), Qt::LeftButton);
    QCOMPARE(changed.size(), 1);
    const auto running = changed.first().first().value<ShopDetails>();
    QCOMPARE(running.name, u"ร้านที่กำลังใช้"_s);
    QCOMPARE(running.myDatabase, QString());
    QCOMPARE(shop.shop().scalar(u"SELECT MyDatabase FROM Company"_s).value_or(QVariant()).toString(), QString());
}

void TestAdminWindows::cancelAfterTickingKeepsRunButWritesNothing()
{
    QFETCH(QString, engine);
    AdminShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    ScriptedPrompts prompts;
    // The window gets the running config, which it changes in memory, along with the settings
    // store used for the font.
    SystemSetupWindow window(&shop.shop(), shop.state->config, shop.state->settings(), prompts);
    window.load();
    // Ticking option box 13 sets lockUnitPrice in the window's own config. After Cancel, the
    // dialog is rejected and keeps that value in memory, while the database still holds 0.
    window.form().optionBox(13)->setChecked(true);
    window.action(SystemSetupRules::Command::Cancel)->trigger();
    QCOMPARE(window.result(), int(QDialog::Rejected));
    QCOMPARE(window.config().lockUnitPrice, 1);
    QCOMPARE(loadSystemConfig(shop.shop())->lockUnitPrice, 0);
}

void TestAdminWindows::chosenFontIsKeptInTheSettings()
{
    QFETCH(QString, engine);
    AdminShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    ScriptedPrompts prompts;
    SystemSetupWindow window(&shop.shop(), shop.state->config, shop.state->settings(), prompts);
    window.load();
    QFont chosen(u"Loma"_s, 24);
    chosen.setBold(true);
    // The font answer is queued before ChooseFont. Name, size and bold must then be readable from
    // the settings through DisplayFont::read.
    prompts.answerFont(chosen);
    window.action(SystemSetupRules::Command::ChooseFont)->trigger();
    const DisplayFont kept = DisplayFont::read(shop.state->settings());
    QCOMPARE(kept.name, u"Loma"_s);
    QCOMPARE(kept.size, 24);
    QVERIFY(kept.bold);
}

void TestAdminWindows::promptPayIdIsCheckedWhenTyped_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // empty: refused, nothing written
    QTest::addColumn<QString>("messageHas");
    for (const QString &engine : TestDatabase::engines()) {
        // Each row is named after its engine and case and starts with the engine column. The
        // lambda returns the QTestData so that the remaining columns can follow it.
        const auto row = [&engine](const char *name) -> QTestData & {
            return QTest::addRow("%s, %s", qPrintable(engine), name) << engine;
        };
        // kind is the promptPayKind index: the rows use 0 for phone numbers and tax ids, and 1 for
        // biller ids. Accepted ids are stored as digits only, so the mobile number's dashes are
        // dropped.
        row("mobile") << 0 << u"081-234-5678"_s << u"0812345678"_s << QString();
        row("company tax id") << 0 << u"0107544000108"_s << u"0107544000108"_s << QString();
        row("biller id") << 1 << u"010556019950701"_s << u"010556019950701"_s << QString();
        // Refused rows expect nothing stored, and the message must contain the given fragment.
        row("nine-digit mobile") << 0 << u"081234567"_s << QString() << u"10 หลัก"_s;
        row("tax id, wrong check digit") << 0 << u"0107544000109"_s << QString() << u"หลักตรวจสอบ"_s;
        row("letters") << 0 << u"08l2345678"_s << QString() << u"ตัวเลข"_s;
        row("e-wallet id as a biller id") << 1 << u"0123456789012"_s << QString() << u"15 หลัก"_s;
    }
}

void TestAdminWindows::promptPayIdIsCheckedWhenTyped()
{
    QFETCH(QString, engine);
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, messageHas);
    AdminShop shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error));
    ScriptedPrompts prompts;
    SystemSetupWindow window(&shop.shop(), shop.state->config, shop.state->settings(), prompts);
    window.load();
    window.form().promptPayKind->setCurrentIndex(kind);
    QTest::keyClicks(window.form().promptPayId, typed);
    // For accepted rows messageHas is empty, which every text contains. The next check then
    // demands that the message itself be empty.
    QCOMPARE(window.form().promptPayMessage->text().contains(messageHas), true);
    QCOMPARE(window.form().promptPayMessage->text().isEmpty(), messageHas.isEmpty());

    // OK with an invalid id shows one prompt, rejects the dialog and stores nothing. With a valid
    // id, OK accepts without a prompt and the digits load back.
    window.action(SystemSetupRules::Command::Ok)->trigger();
    std::optional<PromptPayReceiver> receiver;
    QString error;
    QVERIFY2(PromptPaySetting::load(shop.shop(), &receiver, &error), qPrintable(error));
    // An empty receiver means nothing was stored, and it compares as an empty string.
    QCOMPARE(receiver ? receiver->digits : QString(), stored);
    QCOMPARE(window.result(), int(stored.isEmpty() ? QDialog::Rejected : QDialog::Accepted));
    QCOMPARE(prompts.shown().size(), stored.isEmpty() ? 1 : 0);
}

QTEST_MAIN(TestAdminWindows)
#include "tst_admin_windows.moc"
