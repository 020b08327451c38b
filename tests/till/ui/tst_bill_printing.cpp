/*
 * Tests how BillPrinting picks report layouts on each database engine. Layout paths come from the
 * pos.ini settings, with a default file in the program folder when none is set. A missing layout
 * file stops printing with one critical prompt, and chooseLayout lets the user pick a file, keeps
 * it under the program folder and stores its path. ScriptedPrompts supplies the answers to file
 * dialogs and questions and records every prompt shown.
 */
#include "core/settings_store.h"
#include "data/database.h"
#include "tests/till/payment_fixture.h"
#include "till/ui/bill_printing.h"
#include "widgets/scripted_prompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestBillPrinting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Adds one row per database engine, fetched as engine.
    void layoutsComeFromSettings_data() { TestDatabase::addEngineRows(); }
    void layoutsComeFromSettings();
    void missingLayoutIsShown_data() { TestDatabase::addEngineRows(); }
    void missingLayoutIsShown();
    void chooseLayout_data();
    void chooseLayout();
};

namespace {

// Builds a print request from the fixture's current bill, its totals and the logged-in employee,
// for company 1.
PrintRequest requestFor(PaymentFixture &fixture)
{
    PrintRequest request;
    request.bill = fixture.session().header();
    request.totals = fixture.session().totals();
    request.employeeId = fixture.context().employeeId;
    request.employeeName = fixture.context().employeeName;
    request.companyNo = 1;
    return request;
}

} // namespace

void TestBillPrinting::layoutsComeFromSettings()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    auto settings = SettingsStore::atFile(fixture.sales().folder() + u"/pos.ini"_s);
    settings->setText(SettingsStore::SettingsSection, u"ReceiptShort"_s, u"/shop/TaxPos02.rpt"_s);
    ScriptedPrompts prompts;
    const BillPrinting printing(fixture.work(), fixture.shop(), *settings, u"/opt/pos"_s, prompts, nullptr);
    QCOMPARE(printing.templatePath(BillLayout::Receipt), u"/shop/TaxPos02.rpt"_s);
    // With no InvShort setting, the abbreviated invoice falls back to invtm300a.rpt in the program
    // folder.
    QCOMPARE(printing.templatePath(BillLayout::AbbreviatedInvoice), u"/opt/pos/invtm300a.rpt"_s);
}

void TestBillPrinting::missingLayoutIsShown()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.sell(u"P107"_s), qPrintable(fixture.error()));
    auto settings = SettingsStore::atFile(fixture.sales().folder() + u"/pos.ini"_s);
    const QString missing = fixture.sales().folder() + u"/missing.rpt"_s;
    settings->setText(SettingsStore::SettingsSection, u"InvShort"_s, missing);
    ScriptedPrompts prompts;
    BillPrinting printing(fixture.work(), fixture.shop(), *settings, fixture.sales().folder(), prompts, nullptr);

    // The InvShort file does not exist, so the preview fails and shows one critical prompt naming
    // it.
    QVERIFY(!printing.runCommand(PrintCommand::PreviewInvoice, fixture.session(), requestFor(fixture)));
    QCOMPARE(prompts.shown().size(), 1);
    QCOMPARE(prompts.shown().first().icon, Prompts::Icon::Critical);
    QVERIFY2(prompts.shown().first().text.contains(u"missing.rpt"_s), qPrintable(prompts.shown().first().text));
    // The print header was still prepared for the bill.
    QCOMPARE(fixture.work().scalar(u"SELECT RefferenceId FROM SaleOrder"_s, {}).value_or(QVariant()).toLongLong(),
             fixture.billNumber());
}

void TestBillPrinting::chooseLayout_data()
{
    QTest::addColumn<QString>("chosen");      // relative to the temporary folder; empty for cancel
    QTest::addColumn<bool>("overwrite");      // the answer to the overwrite question
    QTest::addColumn<QString>("stored");      // InvShort afterwards, relative to the temporary folder
    QTest::addColumn<int>("prompts");         // the file dialog and any question

    QTest::newRow("cancel") << QString() << false << QString() << 1;
    QTest::newRow("a new file is copied in") << u"elsewhere/invlq80.rpt"_s << false << u"program/invlq80.rpt"_s << 1;
    QTest::newRow("the program folder's own file") << u"program/invtm300a.rpt"_s << false
                                                   << u"program/invtm300a.rpt"_s << 1;
    QTest::newRow("overwrite refused") << u"elsewhere/invtm300a.rpt"_s << false << QString() << 2;
    QTest::newRow("overwrite agreed") << u"elsewhere/invtm300a.rpt"_s << true << u"program/invtm300a.rpt"_s << 2;
}

void TestBillPrinting::chooseLayout()
{
    QFETCH(QString, chosen);
    QFETCH(bool, overwrite);
    QFETCH(QString, stored);
    QFETCH(int, prompts);
    QTemporaryDir folder;
    const QDir root(folder.path());
    QVERIFY(root.mkpath(u"program"_s) && root.mkpath(u"elsewhere"_s));
    // Each layout file holds its own path so it is not empty, and program and elsewhere both hold
    // an invtm300a.rpt, which is what brings up the overwrite question.
    for (const QString &file : {u"program/invtm300a.rpt"_s, u"elsewhere/invtm300a.rpt"_s, u"elsewhere/invlq80.rpt"_s}) {
        QFile layout(root.filePath(file));
        QVERIFY(layout.open(QIODevice::WriteOnly) && layout.write(file.toUtf8()) > 0);
    }
    auto settings = SettingsStore::atFile(root.filePath(u"pos.ini"_s));
    ScriptedPrompts answers;
    // An empty chosen path answers the file dialog with no file, which is a cancel; the confirm
    // answer matters only in the rows where a question comes.
    answers.answerFile(chosen.isEmpty() ? QString() : root.filePath(chosen));
    answers.answerConfirm(overwrite);
    QString error;
    // A new work database serves as both the work and the shop database here.
    const auto work = Database::open(root.filePath(u"work.db"_s), &error, Database::OpenMode::CreateNew);
    QVERIFY2(work, qPrintable(error));
    BillPrinting printing(*work, *work, *settings, root.filePath(u"program"_s), answers, nullptr);

    // chooseLayout reports true only when a path was stored, and the stored path is always under
    // the program folder, including when the file was picked from elsewhere.
    QCOMPARE(printing.chooseLayout(BillLayout::AbbreviatedInvoice), !stored.isEmpty());
    QCOMPARE(settings->text(SettingsStore::SettingsSection, u"InvShort"_s),
             stored.isEmpty() ? QString() : root.filePath(stored));
    QCOMPARE(answers.shown().size(), prompts);
    // The first prompt is always the file dialog, titled for the abbreviated invoice.
    QCOMPARE(answers.shown().first().title, u"เลือกรูปแบบใบกำกับภาษีอย่างย่อ"_s);
}

QTEST_MAIN(TestBillPrinting)
#include "tst_bill_printing.moc"
