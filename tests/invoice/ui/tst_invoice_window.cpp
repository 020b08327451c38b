/*
 * Drives the invoice window through a clerk's steps over a till fixture, once per engine. The
 * steps are: open a new invoice, choose today's bill, pick a customer, edit and save lines, print,
 * unlock an older invoice, close with or without saving, and take a new customer from the
 * register. Dialogs, list picks, report runs and the customer register are replaced by scripted
 * callbacks and queues, so answers must be queued before the command that asks for them. Results
 * are read from the window's actions, form fields and lines model, and from the shop database.
 */
#include "core/doc_number.h"
#include "core/thai_dates.h"
#include "data/system_config_loader.h"
#include "invoice/invoice_numbering.h"
#include "invoice/invoice_store.h"
#include "invoice/ui/invoice_form.h"
#include "invoice/ui/invoice_lines_model.h"
#include "invoice/ui/invoice_window.h"
#include "printing/report_file_name.h"
#include "printing/report_output.h"
#include "printing/report_renderer.h"
#include "session/main_menu_setup.h"
#include "tests/printing/pdf_tools.h"
#include "tests/till/ui/till_fixture.h"
#include "widgets/scripted_prompts.h"

#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QTableView>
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
    void secondInvoiceOfABillIsRefused_data() { TestDatabase::addEngineRows(); }
    void secondInvoiceOfABillIsRefused();
    void newInvoiceShowsNothingUntilChosen_data() { TestDatabase::addEngineRows(); }
    void newInvoiceShowsNothingUntilChosen();
    void yesterdaysInvoiceIsReadOnlyUntilUnlocked_data() { TestDatabase::addEngineRows(); }
    void yesterdaysInvoiceIsReadOnlyUntilUnlocked();
    void closingWithoutSavingLeavesTheBill_data() { TestDatabase::addEngineRows(); }
    void closingWithoutSavingLeavesTheBill();
    void newCustomerFromTheRegisterGoesOnTheInvoice_data();
    void newCustomerFromTheRegisterGoesOnTheInvoice();
};

namespace {

// The number of the bill every test rings up; picks hand it over as a qint32.
constexpr qint64 Bill = 690200001;

// What the window works with, from the state the shell keeps.
InvoiceWindow::Setup setupOf(AppState &state)
{
    // The working date is read through a lambda that captures state by reference, so the AppState
    // must outlive the window built from this Setup.
    return {state.shopDb.get(), state.workDb.get(), state.employee, state.config, state.shop.companyNo,
            state.settings(), state.appPath, [&state] { return state.workingDate(); }};
}

// A paid bill of two demo products, VAT included, as the till saves it.
bool ringUpBill(TillFixture &fixture, QDate day)
{
    Database &shop = fixture.shop();
    const QString key = ThaiDates::dateKey(day);
    if (!shop.exec(u"INSERT INTO SaleOrder (RefferenceId, SaleDate, IssueDate, CustomerId, EmployeeId, Saleman, "
                   "SumTotal, NetAmount, PayAmount, VatRate, VatStatus, Status, AtTime) "
                   "VALUES (?, ?, ?, '000', 2, 2, 1070, 1070, 1070, 7, 2, 2, '09:30:00')"_s,
                   {Bill, key, key}))
        return false;
    int position = 0;
    for (const QString &code : fixture.demoCodes()) {
        // The first demo line costs 1000 and each later one 70. With two demo codes they add to
        // the header's 1070, and their VAT shares, 65.42 and 4.58, add to 70.00.
        const double total = position == 0 ? 1000 : 70;
        if (!shop.exec(u"INSERT INTO SaleOrderDetails (RefferenceId, CatId, ProductCode, Quantity, UnitPrice, "
                       "TotalAmount, VatCat, VatAmount) VALUES (?, ?, ?, 1, ?, ?, 2, ?)"_s,
                       {Bill, ++position, code, total, total, Money::fromDouble(total * 7 / 107).rounded(2).toSqlValue()}))
            return false;
    }
    return true;
}

// The invoice window over a demo shop with today's bill, its picks scripted.
struct InvoiceDesk
{
    explicit InvoiceDesk(const QString &engine)
        : fixture(engine)
    {
    }

    bool open(bool approves = false)
    {
        // The bill is rung up on the working date before the window is made, so it already exists
        // when the window starts.
        if (!fixture.isReady() || !ringUpBill(fixture, fixture.state.workingDate()))
            return false;
        // Same remark column setting as clerkIssuesAnInvoice.
        fixture.state.config.showRemarkColumn = 1;
        // The approval callback answers every request with approves. Only the read-only test
        // passes true, and there SupervisorUnlock reaches Unlocked.
        window = std::make_unique<InvoiceWindow>(setupOf(fixture.state), prompts,
                                                 [approves](QWidget *, qint64, int) { return approves; });
        // Picks are taken first in, first out; an empty queue yields a default PickedValues.
        window->setListPicker([this](const ListQuery &, const TableSearchRequest &) {
            return picks.isEmpty() ? PickedValues() : picks.takeFirst();
        });
        return window->start();
    }

    // A new invoice covering today's bill; its number.
    qint64 newInvoiceForBill()
    {
        window->action(InvoiceWindowRules::Command::NewInvoice)->trigger();
        // Only the third field is filled, with the bill number.
        picks << PickedValues{{}, {}, qint32(Bill), 0, {}};
        window->action(InvoiceWindowRules::Command::ChooseBill)->trigger();
        // A refused bill leaves an invoice shown with number 0, so 0 is returned then.
        return window->shownInvoice() ? window->shownInvoice()->number : 0;
    }

    // Declared first, the fixture is built before the window and destroyed after it, and the
    // window is set up on its databases and state.
    TillFixture fixture;
    ScriptedPrompts prompts;
    std::unique_ptr<InvoiceWindow> window;
    QList<PickedValues> picks;
};

} // namespace

void TestInvoiceWindow::clerkIssuesAnInvoice()
{
    QFETCH(QString, engine);
    TillFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error));
    const QDate today = fixture.state.workingDate();
    QVERIFY(ringUpBill(fixture, today));
    // The loaded configuration replaces the fixture's, so the remark column setting is applied
    // after the copy.
    const auto config = loadSystemConfig(fixture.shop());
    QVERIFY(config);
    fixture.state.config = *config;
    fixture.state.config.showRemarkColumn = 1;
    // Report templates, taxinv01.rpt among them, are read from this folder.
    fixture.state.appPath = QStringLiteral(OMBRA_TEMPLATE_DIR);
    const auto shopDetails = MainMenuSetup::loadShopDetails(fixture.shop());
    QVERIFY(shopDetails);
    fixture.state.shop = *shopDetails;
    QString error;
    // The shop's details go into the work database that reports render from; the printed PDF is
    // later checked for the shop's tax id.
    QVERIFY2(MainMenuSetup::copyShopIntoWorkDb(*fixture.state.workDb, *shopDetails, &error), qPrintable(error));

    ScriptedPrompts prompts;
    InvoiceWindow window(setupOf(fixture.state), prompts, [](QWidget *, qint64, int) { return false; });
    QList<PickedValues> picks;
    QList<TableSearchRequest> requests;
    window.setListPicker([&](const ListQuery &, const TableSearchRequest &request) {
        requests << request;
        return picks.isEmpty() ? PickedValues() : picks.takeFirst();
    });
    const QString pdf = QDir(fixture.folder()).filePath(u"invoice.pdf"_s);
    QString printedTemplate;
    QString suggestedName;
    // Printing is routed through this runner. It renders the template against the work database,
    // writes the PDF to a fixed path, and records the suggested file name and the template used.
    window.setReportRunner([&](const QString &path, Database &workDb, ReportJob::Destination, const QString &,
                               QString *runError) {
        printedTemplate = path;
        const auto document = ReportRenderer::render(path, workDb, runError);
        if (document)
            suggestedName = ReportFileName::suggested(*document);
        return document && ReportOutput::writePdf(*document, pdf, runError);
    });
    QVERIFY(window.start());
    window.show();
    QCOMPARE(window.currentState().mode, InvoiceWindowRules::State::Mode::Empty);
    // Before any invoice is shown, no bill can be chosen.
    QVERIFY(!window.action(InvoiceWindowRules::Command::ChooseBill)->isEnabled());

    // a new invoice
    window.action(InvoiceWindowRules::Command::NewInvoice)->trigger();
    QVERIFY(window.shownInvoice());
    // The year's first number is year code × 100000 + 1; for example, code 67 gives 6700001.
    const qint64 number = ThaiDates::billYearCode(today).toLongLong() * 100000 + 1;
    const QString invoiceText = formatDocNumber(number, today, 7, fixture.state.config);
    QVERIFY(window.form().invoiceNumber->text().startsWith(invoiceText));
    // The label shows "[of 0]" here and "[of 1]" once the bill is chosen.
    QVERIFY(window.form().invoiceNumber->text().contains(u"[of 0]"_s));
    QCOMPARE(window.currentState().mode, InvoiceWindowRules::State::Mode::Editable);

    // the covered bill of today: the invoice is stored with it and takes its number
    picks << PickedValues{{}, {}, qint32(Bill), 0, {}};
    window.form().chooseBill->click();
    // The bill list opens in bill-number search mode, and the loop checks that no English caption
    // remains among its columns.
    QCOMPARE(requests.last().mode, int(BillNumberSearch));
    QCOMPARE(requests.last().columns.first().caption, u"เลขที่บิล"_s);
    for (const SearchColumn &shown : requests.last().columns) {
        for (const QString &english : {u"Bill No."_s, u"Date"_s, u"Customer"_s, u"Total"_s})
            QVERIFY2(shown.caption != english, qPrintable(english));
    }
    QCOMPARE(window.shownInvoice()->abbBill, Bill);
    // Choosing the bill stores the invoice, which now carries the expected first number.
    QCOMPARE(window.shownInvoice()->number, number);
    QVERIFY(window.form().invoiceNumber->text().contains(u"[of 1]"_s));
    QCOMPARE(window.linesModel().rowCount(), 2);
    // The 70.00 is the sum of the two line shares, 65.42 + 4.58.
    QCOMPARE(window.form().vatAmount->text(), u"70.00"_s);
    QCOMPARE(window.form().afterDiscount->text(), u"1,070.00"_s);
    // the box captioned as the amount including VAT shows that amount
    QCOMPARE(window.form().withVat->text(), u"1,070.00"_s);

    // the company customer
    picks << PickedValues{{}, u"C003"_s, 0, 0, {}};
    window.form().chooseCustomer->click();
    QCOMPARE(window.shownInvoice()->customerId, u"C003"_s);
    QVERIFY(window.form().customerLabel->text().startsWith(u"บริษัท ทองดี ก่อสร้าง จำกัด"_s));
    // No customer register opener is set in this test, and NewCustomer stays disabled.
    QVERIFY(!window.action(InvoiceWindowRules::Command::NewCustomer)->isEnabled());

    // a line note, cut at 25 characters, then saved
    const QModelIndex note = window.linesModel().index(0, InvoiceLinesModel::Note);
    QVERIFY(window.linesModel().setData(note, u"ส่งของที่สาขาหนึ่ง ถนนรังสิต-นครนายก"_s));
    // QTRY_VERIFY polls until the window reports linesChanged.
    QTRY_VERIFY(window.currentState().linesChanged);
    QCOMPARE(prompts.messageTexts().last(), u"ช่องหมายเหตุนี้\n ใส่ข้อความได้ไม่เกิน 25 ตัวอักษร"_s);
    QVERIFY(window.action(InvoiceWindowRules::Command::SaveLines)->isEnabled());
    // The save asks for confirmation, so a yes is queued before SaveLines is triggered.
    prompts.answerConfirm(true);
    window.action(InvoiceWindowRules::Command::SaveLines)->trigger();
    QVERIFY(!window.currentState().linesChanged);
    // The shop's bill line keeps the note in Models, cut to its first 25 characters.
    QCOMPARE(fixture.shop().scalar(u"SELECT Models FROM SaleOrderDetails WHERE RefferenceId = ? AND CatId = 1"_s,
                                   {Bill})->toString(),
             u"ส่งของที่สาขาหนึ่ง ถนนรังสิต-นครนายก"_s.left(25));
    QCOMPARE(fixture.shop().scalar(u"SELECT CustomerId FROM SalePOSINV WHERE RefferenceId = ?"_s, {number})->toString(),
             u"C003"_s);

    // printed on blank paper, to PDF
    prompts.answerPrinter(u"PDF"_s);
    // The printer prompt was answered with PDF before this command, so the runner writes the file.
    window.action(InvoiceWindowRules::Command::PrintBlankPaper)->trigger();
    QVERIFY2(QFile::exists(pdf), qPrintable(prompts.messageTexts().join(u'\n')));
    // The blank-paper print uses taxinv01.rpt; in the suggested name checked next, each '/' of the
    // invoice number becomes '-'.
    QVERIFY(printedTemplate.endsWith(u"taxinv01.rpt"_s));
    // saved as a file, the invoice is offered under its kind and number, with no folder part
    QCOMPARE(suggestedName, u"ใบกำกับภาษี "_s + QString(invoiceText).replace(u'/', u'-') + u".pdf"_s);
    QCOMPARE(window.currentState().mode, InvoiceWindowRules::State::Mode::Printed);
    const auto text = PdfTools::text(pdf, &error);
    QVERIFY2(text, qPrintable(error));
    // Both the extracted text and each expected string pass through comparable(), so they are
    // matched in the same form.
    const QString printed = PdfTools::comparable(*text);
    for (const QString &expected : {u"ใบกำกับภาษี"_s, shopDetails->taxId, u"0135556001234"_s, u"สาขาที่00001"_s,
                                    PdfTools::comparable(invoiceText), u"70.00"_s, u"1,070.00"_s})
        QVERIFY2(printed.contains(PdfTools::comparable(expected)), qPrintable(expected));

    // the same work database renders from the command line as an A4 invoice
    const QString commandPdf = QDir(fixture.folder()).filePath(u"command.pdf"_s);
    // The program itself renders the same work database with --render, and the test requires exit
    // code 0.
    QCOMPARE(QProcess::execute(QStringLiteral(OMBRAPOS_PROGRAM),
                               {u"--render"_s, u"taxinv01.rpt"_s, u"--work-db"_s,
                                fixture.state.workDb->connectionText(), u"--pdf"_s, commandPdf}),
             0);
    const auto sizes = PdfTools::pageSizesMm(commandPdf, &error);
    QVERIFY2(sizes && !sizes->isEmpty(), qPrintable(error));
    // 210 × 297 mm, once rounded, is the A4 page.
    QCOMPARE(qRound(sizes->first().width()), 210);
    QCOMPARE(qRound(sizes->first().height()), 297);

    // closing shows the main menu again
    QSignalSpy closed(&window, &InvoiceWindow::closed);
    window.close();
    // closed is emitted exactly once.
    QCOMPARE(closed.size(), 1);
}

// A refused second invoice stores nothing and leaves the next number free.
void TestInvoiceWindow::secondInvoiceOfABillIsRefused()
{
    QFETCH(QString, engine);
    InvoiceDesk desk(engine);
    QVERIFY(desk.open());
    const qint64 first = desk.newInvoiceForBill();
    QCOMPARE(desk.window->shownInvoice()->abbBill, Bill);
    // The second new invoice tries the same bill and is refused, so it returns 0.
    const qint64 second = desk.newInvoiceForBill();
    QCOMPARE(second, qint64(0));
    QCOMPARE(desk.window->shownInvoice()->abbBill, qint64(0));
    // The refused invoice keeps neither the bill nor its lines.
    QCOMPARE(desk.window->linesModel().rowCount(), 0);
    const QString refusal = desk.prompts.messageTexts().last();
    QVERIFY(refusal.contains(u"ได้ออกใบกำกับภาษีเต็มรูปแบบแล้ว"_s));
    QVERIFY(refusal.contains(QString::number(first)));
    // The refusal is shown with a non-empty title.
    QVERIFY(!desk.prompts.shown().last().title.isEmpty());

    // close() returns true here with no confirm answer queued.
    QVERIFY(desk.window->close());
    Database &shop = desk.fixture.shop();
    QCOMPARE(shop.scalar(u"SELECT COUNT(*) FROM SalePOSINV"_s)->toInt(), 1);
    QString error;
    const auto next = InvoiceNumbering::draft(shop, desk.fixture.state.employee.id,
                                              QDateTime(desk.fixture.state.workingDate(), QTime(12, 0)), &error);
    QVERIFY2(next, qPrintable(error));
    // The refusal used up no number, so the next draft takes the one after first.
    QCOMPARE(next->expectedNumber, first + 1);
}

// A new invoice shows no customer and no number of its own until it is stored.
void TestInvoiceWindow::newInvoiceShowsNothingUntilChosen()
{
    QFETCH(QString, engine);
    InvoiceDesk desk(engine);
    QVERIFY(desk.open());
    desk.window->action(InvoiceWindowRules::Command::NewInvoice)->trigger();
    QVERIFY(desk.window->shownInvoice());
    QCOMPARE(desk.window->form().customerId->text(), QString());
    QCOMPARE(desk.window->form().customerLabel->text(), QString());
    // NewInvoice alone writes no SalePOSINV row.
    QCOMPARE(desk.fixture.shop().scalar(u"SELECT COUNT(*) FROM SalePOSINV"_s)->toInt(), 0);
}

void TestInvoiceWindow::yesterdaysInvoiceIsReadOnlyUntilUnlocked()
{
    QFETCH(QString, engine);
    InvoiceDesk desk(engine);
    // true makes the approval callback grant the SupervisorUnlock used below.
    QVERIFY(desk.open(true));
    // issued yesterday by this clerk at another till
    QString error;
    // Dated the day before the working date, for the same employee id as the window's user.
    const QDateTime yesterday(desk.fixture.state.workingDate().addDays(-1), QTime(17, 0));
    auto opened = InvoiceNumbering::draft(desk.fixture.shop(), desk.fixture.state.employee.id, yesterday, &error);
    QVERIFY2(opened, qPrintable(error));
    // Claiming stores the draft and gives it the number that FindByNumber looks up below.
    QCOMPARE(CoveredBill::claim(desk.fixture.shop(), opened->header, Bill, SystemConfig()).status,
             ClaimOutcome::Status::Claimed);
    const qint64 number = opened->header.number;
    // The number is queued as the answer to the input prompt that FindByNumber opens.
    desk.prompts.answerInput(QString::number(number));
    desk.window->action(InvoiceWindowRules::Command::FindByNumber)->trigger();
    QCOMPARE(desk.window->shownInvoice()->number, number);
    // An earlier sale day makes the invoice read-only even for its own issuer.
    QCOMPARE(desk.window->currentState().mode, InvoiceWindowRules::State::Mode::ReadOnly);
    const QModelIndex quantity = desk.window->linesModel().index(0, InvoiceLinesModel::Quantity);
    const QModelIndex note = desk.window->linesModel().index(0, InvoiceLinesModel::Note);
    // In read-only mode the note cell is not editable and the bill cannot be chosen again.
    QVERIFY(!(desk.window->linesModel().flags(note) & Qt::ItemIsEditable));
    QVERIFY(!desk.window->action(InvoiceWindowRules::Command::ChooseBill)->isEnabled());

    desk.window->action(InvoiceWindowRules::Command::SupervisorUnlock)->trigger();
    QCOMPARE(desk.window->currentState().mode, InvoiceWindowRules::State::Mode::Unlocked);
    // After unlocking, the quantity cell becomes editable.
    QVERIFY(desk.window->linesModel().flags(quantity) & Qt::ItemIsEditable);
    QVERIFY(desk.window->linesModel().setData(quantity, 3.0));
    QTRY_VERIFY(desk.window->currentState().linesChanged);
    // Quantity 3 on the 1000 line gives 3 × 1000 + 70 = 3,070.00.
    QCOMPARE(desk.window->form().sumTotal->text(), u"3,070.00"_s);
}

void TestInvoiceWindow::closingWithoutSavingLeavesTheBill()
{
    QFETCH(QString, engine);
    InvoiceDesk desk(engine);
    QVERIFY(desk.open());
    desk.newInvoiceForBill();
    // Row 1 is the second bill line, the one at 70.
    const QModelIndex note = desk.window->linesModel().index(1, InvoiceLinesModel::Note);
    QVERIFY(desk.window->linesModel().setData(note, u"ไม่บันทึก"_s));
    QTRY_VERIFY(desk.window->currentState().linesChanged);
    // The Name column is resized so the next window can be checked for the width.
    desk.window->form().grid->horizontalHeader()->resizeSection(InvoiceLinesModel::Name, 321);
    // A no is queued for the save question that close() asks.
    desk.prompts.answerConfirm(false);
    QVERIFY(desk.window->close());
    // The last prompt shown is that save question.
    QCOMPARE(desk.prompts.shown().last().title, u"จัดเก็บข้อมูล"_s);
    QVERIFY(desk.prompts.shown().last().text.startsWith(u"ข้อมูลถูกเปลี่ยนแปลง..."_s));
    QCOMPARE(desk.fixture.shop().scalar(u"SELECT COUNT(*) FROM SaleOrderDetails WHERE RefferenceId = ? "
                                        "AND Models = ?"_s,
                                        {Bill, u"ไม่บันทึก"_s})
                 ->toInt(),
             0);
    // Both bill lines stay in the shop database unchanged in number.
    QCOMPARE(desk.fixture.shop().scalar(u"SELECT COUNT(*) FROM SaleOrderDetails WHERE RefferenceId = ?"_s, {Bill})
                 ->toInt(),
             2);

    // the next window keeps the grid's column widths
    InvoiceWindow next(setupOf(desk.fixture.state), desk.prompts, [](QWidget *, qint64, int) { return false; });
    QVERIFY(next.start());
    // A second window on the same state starts with the 321 width set in the first.
    QCOMPARE(next.form().grid->horizontalHeader()->sectionSize(InvoiceLinesModel::Name), 321);
}

void TestInvoiceWindow::newCustomerFromTheRegisterGoesOnTheInvoice_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("added");
    for (const QString &engine : TestDatabase::engines()) {
        // Each engine runs once with the register returning a customer and once returning none.
        QTest::addRow("%s, a customer added", qPrintable(engine)) << engine << true;
        QTest::addRow("%s, closed without adding", qPrintable(engine)) << engine << false;
    }
}

// "ลูกค้าใหม่" opens the register in pick mode; only a customer added there replaces the invoice's.
void TestInvoiceWindow::newCustomerFromTheRegisterGoesOnTheInvoice()
{
    QFETCH(QString, engine);
    QFETCH(bool, added);
    InvoiceDesk desk(engine);
    QVERIFY(desk.open());
    QStringList openedAt;
    // The opener records the customer id it is given and returns C003 or nothing.
    desk.window->setCustomerRegisterOpener([&](QWidget *, const QString &billCustomerId) {
        openedAt << billCustomerId;
        return added ? std::optional(u"C003"_s) : std::nullopt;
    });
    const qint64 number = desk.newInvoiceForBill();
    QVERIFY(number != 0);
    // Selecting a line makes it current, which NewCustomer needs along with the register.
    desk.window->form().grid->setCurrentIndex(desk.window->linesModel().index(0, 0));
    QVERIFY(desk.window->action(InvoiceWindowRules::Command::NewCustomer)->isEnabled());
    desk.window->action(InvoiceWindowRules::Command::NewCustomer)->trigger();
    // The register opened once, given the bill's customer 000.
    QCOMPARE(openedAt, QStringList{u"000"_s});
    QCOMPARE(desk.window->shownInvoice()->customerId, added ? u"C003"_s : u"000"_s);
    // When no customer is added, the invoice keeps 000, both on screen and in SalePOSINV.
    QCOMPARE(desk.fixture.shop().scalar(u"SELECT CustomerId FROM SalePOSINV WHERE RefferenceId = ?"_s, {number})
                 ->toString(),
             added ? u"C003"_s : u"000"_s);
}

// QTEST_MAIN here, since the window's widgets need a GUI application object.
QTEST_MAIN(TestInvoiceWindow)
#include "tst_invoice_window.moc"
