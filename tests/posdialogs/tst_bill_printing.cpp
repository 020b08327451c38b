/*
 * Tests how BillPrinting chooses report templates and how it reports a missing one. It reads
 * template paths from a settings file and falls back to the folder it was given. When a configured
 * template is missing, it shows a single critical prompt but still writes the print header into
 * the work database. PaymentFixture provides the databases, the sale session and the employee that
 * a PrintRequest is built from.
 */
#include "bill_printing.h"
#include "payment_fixture.h"
#include "scripted_prompts.h"
#include "settings_store.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestBillPrinting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layoutsComeFromSettings_data() { TestDatabase::addEngineRows(); }
    void layoutsComeFromSettings();
    void missingLayoutIsShown_data() { TestDatabase::addEngineRows(); }
    void missingLayoutIsShown();
};

namespace {

// Copies the session header and totals and the logged-in employee into a request for company 1.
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
    // A template set under ReceiptShort is used exactly as written.
    QCOMPARE(printing.templatePath(BillLayout::Receipt), u"/shop/TaxPos02.rpt"_s);
    // With no setting for the abbreviated invoice, the path is the given folder joined with
    // invtm300a.rpt.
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

    // The invoice preview fails because the InvShort template file does not exist; one critical
    // prompt is shown, and its text names that file.
    QVERIFY(!printing.runCommand(PrintCommand::PreviewInvoice, fixture.session(), requestFor(fixture)));
    QCOMPARE(prompts.shown().size(), 1);
    QCOMPARE(prompts.shown().first().icon, Prompts::Icon::Critical);
    QVERIFY2(prompts.shown().first().text.contains(u"missing.rpt"_s), qPrintable(prompts.shown().first().text));
    // The print header was still prepared for the bill.
    QCOMPARE(fixture.work().scalar(u"SELECT RefferenceId FROM SaleOrder"_s, {}).value_or(QVariant()).toLongLong(),
             fixture.billNumber());
}

QTEST_MAIN(TestBillPrinting)
#include "tst_bill_printing.moc"
