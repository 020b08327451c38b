/*
 * Drives the invoice window end to end on each database engine, the way a clerk would use it. A
 * bill is first written straight into the shop tables. The window's list picker and report runner
 * are then replaced with lambdas, so choosing a bill or a customer is answered from a queue and
 * printing renders to a PDF file. The steps run in a fixed order: a new invoice, its bill, its
 * customer, a saved line note, a blank-paper print, a command-line render of the same work
 * database, and the close. Each step checks both the widgets and the saved rows.
 */
#include "doc_number.h"
#include "invoice_form.h"
#include "invoice_lines_model.h"
#include "invoice_window.h"
#include "main_menu_setup.h"
#include "pdf_tools.h"
#include "report_output.h"
#include "report_renderer.h"
#include "scripted_prompts.h"
#include "system_config_loader.h"
#include "thai_dates.h"
#include "till_fixture.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// A clerk at the demo shop issues a full tax invoice for a bill rung up today.
class TestInvoiceWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clerkIssuesAnInvoice_data() { TestDatabase::addEngineRows(); }
    void clerkIssuesAnInvoice();
};

namespace {

// One bill number is shared by the sale rows, the bill pick and the saved-note query.
constexpr qint64 Bill = 690200001;

// A paid bill of two demo products, VAT included, as the till saves it.
bool ringUpBill(TillFixture &fixture, QDate day)
{
    // The first product is priced 1000 and each later one 70, so two products make the 1070 header
    // total. VAT is taken out of each VAT-inclusive price as total*7/107 and rounded to 2 places:
    // 1000 gives 65.42 and 70 gives 4.58, which is 70.00 in all.
    Database &shop = fixture.shop();
    const QString key = ThaiDates::dateKey(day);
    if (!shop.exec(u"INSERT INTO SaleOrder (RefferenceId, SaleDate, IssueDate, CustomerId, EmployeeId, Saleman, "
                   "SumTotal, NetAmount, PayAmount, VatRate, VatStatus, Status, AtTime) "
                   "VALUES (?, ?, ?, '000', 2, 2, 1070, 1070, 1070, 7, 2, 2, '09:30:00')"_s,
                   {Bill, key, key}))
        return false;
    int position = 0;
    for (const QString &code : fixture.demoCodes()) {
        // position is still 0 here only for the first product. The ++ in the bound values then
        // gives it CatId 1, which the note check later reads back.
        const double total = position == 0 ? 1000 : 70;
        if (!shop.exec(u"INSERT INTO SaleOrderDetails (RefferenceId, CatId, ProductCode, Quantity, UnitPrice, "
                       "TotalAmount, VatCat, VatAmount) VALUES (?, ?, ?, 1, ?, ?, 2, ?)"_s,
                       {Bill, ++position, code, total, total, Money::fromDouble(total * 7 / 107).rounded(2).toSqlValue()}))
            return false;
    }
    return true;
}

} // namespace

void TestInvoiceWindow::clerkIssuesAnInvoice()
{
    QFETCH(QString, engine);
    TillFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error));
    const QDate today = fixture.state.workingDate();
    QVERIFY(ringUpBill(fixture, today));
    const auto config = loadSystemConfig(fixture.shop());
    QVERIFY(config);
    fixture.state.config = *config;
    fixture.state.config.showRemarkColumn = 1;
    fixture.state.appPath = QStringLiteral(OMBRA_TEMPLATE_DIR);
    const auto shopDetails = MainMenuSetup::loadShopDetails(fixture.shop());
    QVERIFY(shopDetails);
    fixture.state.shop = *shopDetails;
    QString error;
    // Reports are rendered from the work database, and the printout is checked below for the
    // shop's tax ID.
    QVERIFY2(MainMenuSetup::copyShopIntoWorkDb(*fixture.state.workDb, *shopDetails, &error), qPrintable(error));

    ScriptedPrompts prompts;
    InvoiceWindow window(fixture.state, prompts, [](QWidget *, qint64, int) { return false; });
    QList<PickedValues> picks;
    QList<TableSearchRequest> requests;
    // Each list request is recorded and answered with the next queued pick, or with an empty
    // PickedValues when none is queued. A pick must therefore be queued before the click that uses
    // it.
    window.setListPicker([&](const ListQuery &, const TableSearchRequest &request) {
        requests << request;
        return picks.isEmpty() ? PickedValues() : picks.takeFirst();
    });
    const QString pdf = QDir(fixture.folder()).filePath(u"invoice.pdf"_s);
    QString printedTemplate;
    // Instead of printing, the runner records the template path, renders the template from the
    // work database and writes it to invoice.pdf. A failure in either step returns false with
    // runError filled.
    window.setReportRunner([&](const QString &path, Database &workDb, ReportJob::Destination, const QString &,
                               QString *runError) {
        printedTemplate = path;
        const auto document = ReportRenderer::render(path, workDb, runError);
        return document && ReportOutput::writePdf(*document, pdf, runError);
    });
    QVERIFY(window.start());
    window.show();
    // Before any invoice exists, the window is Empty and a bill cannot be chosen.
    QCOMPARE(window.windowState().mode, InvoiceWindowState::Mode::Empty);
    QVERIFY(!window.action(InvoiceCommand::ChooseBill)->isEnabled());

    // a new invoice
    window.action(InvoiceCommand::NewInvoice)->trigger();
    QVERIFY(window.shownInvoice());
    const qint64 number = window.shownInvoice()->number;
    // The first invoice of the year is numbered year code × 100000 + 1. A year code Y therefore
    // gives Y00001, and the sequence takes the five low digits.
    QCOMPARE(number, ThaiDates::billYearCode(today).toLongLong() * 100000 + 1);
    QCOMPARE(window.windowState().mode, InvoiceWindowState::Mode::Editable);
    QVERIFY(window.form().invoiceNumber->text().contains(u"[of 1]"_s));

    // the covered bill of today
    picks << PickedValues{{}, {}, qint32(Bill), 0, {}};
    window.form().chooseBill->click();
    QCOMPARE(requests.last().mode, int(BillNumberSearch));
    QCOMPARE(window.shownInvoice()->abbBill, Bill);
    QCOMPARE(window.linesModel().rowCount(), 2);
    // The 65.42 and 4.58 from ringUpBill add up to the 70.00 VAT, and the 1,070.00 total has no
    // discount taken off.
    QCOMPARE(window.form().vatAmount->text(), u"70.00"_s);
    QCOMPARE(window.form().afterDiscount->text(), u"1,070.00"_s);

    // the company customer
    picks << PickedValues{{}, u"C003"_s, 0, 0, {}};
    window.form().chooseCustomer->click();
    QCOMPARE(window.shownInvoice()->customerId, u"C003"_s);
    QVERIFY(window.form().customerLabel->text().startsWith(u"บริษัท ทองดี ก่อสร้าง จำกัด"_s));
    // Once an existing customer is chosen, the new-customer command is off.
    QVERIFY(!window.action(InvoiceCommand::NewCustomer)->isEnabled());

    // a line note, cut at 25 characters, then saved
    const QModelIndex note = window.linesModel().index(0, InvoiceLinesModel::Note);
    // The note is longer than 25 characters. setData still returns true, warns about the limit and
    // keeps only the first 25 characters, as the stored value below shows.
    QVERIFY(window.linesModel().setData(note, u"ส่งของที่สาขาหนึ่ง ถนนรังสิต-นครนายก"_s));
    // QTRY_VERIFY keeps processing events until the flag is set.
    QTRY_VERIFY(window.windowState().linesChanged);
    QCOMPARE(prompts.messageTexts().last(), u"ช่องหมายเหตุนี้\n ใส่ข้อความได้ไม่เกิน 25 ตัวอักษร"_s);
    QVERIFY(window.action(InvoiceCommand::SaveLines)->isEnabled());
    // The save asks for confirmation, so the yes answer is queued before the command is triggered.
    prompts.answerConfirm(true);
    window.action(InvoiceCommand::SaveLines)->trigger();
    QVERIFY(!window.windowState().linesChanged);
    QCOMPARE(fixture.shop().scalar(u"SELECT Models FROM SaleOrderDetails WHERE RefferenceId = ? AND CatId = 1"_s,
                                   {Bill})->toString(),
             u"ส่งของที่สาขาหนึ่ง ถนนรังสิต-นครนายก"_s.left(25));
    // The invoice's header row is keyed by the invoice number and carries the chosen customer.
    QCOMPARE(fixture.shop().scalar(u"SELECT CustomerId FROM SalePOSINV WHERE RefferenceId = ?"_s, {number})->toString(),
             u"C003"_s);

    // printed on blank paper, to PDF
    prompts.answerPrinter(u"PDF"_s);
    window.action(InvoiceCommand::PrintBlankPaper)->trigger();
    // On failure, every prompt message is shown, since errors raised while printing surface there.
    QVERIFY2(QFile::exists(pdf), qPrintable(prompts.messageTexts().join(u'\n')));
    QVERIFY(printedTemplate.endsWith(u"taxinv01.rpt"_s));
    QCOMPARE(window.windowState().mode, InvoiceWindowState::Mode::Printed);
    const auto text = PdfTools::text(pdf, &error);
    QVERIFY2(text, qPrintable(error));
    // Both the extracted text and each expected value pass through comparable before matching, so
    // they are compared in the same form.
    const QString printed = PdfTools::comparable(*text);
    const QString invoiceText = formatDocNumber(number, today, 7, fixture.state.config);
    for (const QString &expected : {u"ใบกำกับภาษี"_s, shopDetails->taxId, u"0135556001234"_s, u"สาขาที่00001"_s,
                                    PdfTools::comparable(invoiceText), u"70.00"_s, u"1,070.00"_s})
        QVERIFY2(printed.contains(PdfTools::comparable(expected)), qPrintable(expected));

    // the same work database renders from the command line as an A4 invoice
    const QString commandPdf = QDir(fixture.folder()).filePath(u"command.pdf"_s);
    // The program runs as a separate process with the work database's connection text. Exit code 0
    // means it rendered the template to command.pdf.
    QCOMPARE(QProcess::execute(QStringLiteral(OMBRAPOS_PROGRAM),
                               {u"--render"_s, u"taxinv01.rpt"_s, u"--work-db"_s,
                                fixture.state.workDb->connectionText(), u"--pdf"_s, commandPdf}),
             0);
    const auto sizes = PdfTools::pageSizesMm(commandPdf, &error);
    QVERIFY2(sizes && !sizes->isEmpty(), qPrintable(error));
    // 210 by 297 mm is A4.
    QCOMPARE(qRound(sizes->first().width()), 210);
    QCOMPARE(qRound(sizes->first().height()), 297);

    // closing shows the main menu again
    QSignalSpy closed(&window, &InvoiceWindow::closed);
    window.close();
    QCOMPARE(closed.size(), 1);
}

// QTEST_MAIN builds a full application object, which the widgets need.
QTEST_MAIN(TestInvoiceWindow)
#include "tst_invoice_window.moc"
