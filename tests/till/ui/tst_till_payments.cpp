/*
 * Runs whole sales through the till's sales screen against each database engine. DeviceTill puts
 * the customer display and the cash drawer on pseudo-terminals and sends printed layouts to PDF
 * files, so each test can compare display bytes, drawer bytes and receipt text. Dialogs are worked
 * by a dialog runner set before the command that opens them, and ScriptedPrompts must end with no
 * message shown. The tests cover paying by cash, member credit, PromptPay and card, recalling a
 * held bill, finding a past bill under different user rights, and selling a serial number onto the
 * receipt.
 */
#include "core/thai_dates.h"
#include "data/database.h"
#include "devices/till_devices.h"
#include "printing/report_output.h"
#include "printing/report_renderer.h"
#include "promptpay/promptpay_setting.h"
#include "promptpay/thai_qr_payload.h"
#include "tests/devices/pseudo_terminal.h"
#include "tests/printing/pdf_tools.h"
#include "tests/promptpay/qr_reader.h"
#include "tests/till/ui/dialog_controls.h"
#include "tests/till/ui/till_fixture.h"
#include "till/ui/cash_box.h"
#include "till/ui/customer_screen.h"
#include "till/ui/promptpay_dialog.h"
#include "till/ui/sales_screen.h"
#include "widgets/scripted_prompts.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using Command = SalesScreenRules::Command;
using namespace DialogControls;

namespace {

const QString Properties = SettingsStore::PropertiesSection;
const QString Settings = SettingsStore::SettingsSection;
// Port numbers wired to the two pseudo-terminals in connectDevices; they only have to differ.
constexpr int DisplayPort = 4;
constexpr int DrawerPort = 5;
// A fish sauce at 53.50: two make the 107.00 of the cash and credit sales.
const QString FishSauce = u"TH1"_s;
const QString FishSauceName = u"น้ำปลา"_s;
const QString Member = u"C001"_s;

// The Epson display messages of the sale below, and the drawer text, in Windows-874.
const QByteArray FormFeed = "\x0c";
const QByteArray FishSauceBytes = "\xb9\xe9\xd3\xbb\xc5\xd2";
const QByteArray Welcome = FormFeed + "   WELCOME TO ... \x0a\x0dSukjai Minimart";
const QByteArray FirstItem = FormFeed + "    " + FishSauceBytes + " x1= 53.50" + "       TOTAL = 53.50";
const QByteArray SecondItem = FormFeed + "   " + FishSauceBytes + " x2= 107.00" + "      TOTAL = 107.00";
const QByteArray PaymentStarts = FormFeed + "      TOTAL = 107.00";
const QByteArray CashResult = FormFeed + "CASH          200.00" + "CHANGE         93.00";
const QString DrawerText = u"ลิ้นชัก"_s;
const QByteArray DrawerBytes = "\xc5\xd4\xe9\xb9\xaa\xd1\xa1";

// Approval callback that refuses every supervisor request, so no test gets a right it was not
// given.
bool noApproval(QWidget *, qint64, int, Money)
{
    return false;
}

Money baht(double amount)
{
    return Money::fromDouble(amount);
}

// Cashier 2's sales screen over the demo shop with the customer display and the cash drawer
// on pseudo-terminals; printed layouts become PDF files.
class DeviceTill
{
public:
    explicit DeviceTill(const QString &engine)
        : fixture(engine)
    {
    }

    // Fails with the fixture's own error if it has one, otherwise the shop database's last error.
    // Devices are wired into the settings before TillDevices is built from those settings, and the
    // screen opens without a new bill after each payment.
    bool start(QString *error)
    {
        if (!fixture.isReady() || !display.isOpen() || !drawer.isOpen() || !addFishSauce()) {
            *error = fixture.error.isEmpty() ? fixture.shop().lastError() : fixture.error;
            return false;
        }
        connectDevices();
        fixture.state.appPath = QStringLiteral(OMBRA_TEMPLATE_DIR);
        fixture.state.shop.nameE = u"Sukjai Minimart"_s;
        devices = std::make_unique<TillDevices>(fixture.state.settings(), u"true"_s);
        return openScreen(false);
    }

    // A sales screen over the till's devices in place of the one before; autoNewBill: a settled
    // bill makes way for the next one at once.
    bool openScreen(bool autoNewBill)
    {
        SalesScreenNeeds needs = salesScreenNeedsOf(fixture.state);
        needs.autoNewBill = autoNewBill;
        window = std::make_unique<SalesScreenWindow>(needs, prompts, *devices, noApproval);
        window->setReportRunner([this](const QString &templatePath, PrintRun::Target target, const QString &,
                                       QString *runError) { return printToPdf(templatePath, target, runError); });
        return window->start();
    }

    void sellTwoFishSauces()
    {
        // Two scans of the same code give one line of quantity 2: 2 × 53.50 = 107.00, as in the
        // SecondItem display message.
        window->command(Command::NewBill)->trigger();
        typeCode(FishSauce);
        typeCode(FishSauce);
    }

    void typeCode(const QString &code)
    {
        auto *box = window->findChild<QLineEdit *>(u"txtCode"_s);
        QTest::keyClicks(box, code);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // The cash box is worked with the keypad keys, then OK.
    void payCash(const QString &keys)
    {
        // The runner is called in place of showing the dialog; its bool reports acceptance. The
        // keys go to the cash box keypad, so "200" tenders 200.00, and an empty string presses OK
        // with nothing typed.
        window->setDialogRunner([keys](QDialog &dialog) {
            playCashKeys(static_cast<CashBox &>(dialog), keys);
            click(dialog, u"cmdOK"_s);
            return dialog.result() == QDialog::Accepted;
        });
        window->command(Command::PayCash)->trigger();
    }

    // Payby, Status, PayAmount as a two-decimal money string, and Spare1 of one bill, or an empty
    // list when the bill has no SaleOrder row. In the tests below Payby is 0 for cash, 1 for card,
    // 2 for member credit and 4 for PromptPay.
    QVariantList billRow(qint64 billNumber)
    {
        auto row = fixture.shop().query(
            u"SELECT Payby, Status, PayAmount, Spare1 FROM SaleOrder WHERE RefferenceId = ?"_s, {billNumber});
        if (!row || !row->next())
            return {};
        return {row->value(0).toInt(), row->value(1).toInt(), Money::fromVariant(row->value(2)).toString(),
                row->value(3).toString()};
    }

    QString text(const QString &name) const { return window->findChild<QLineEdit *>(name)->text(); }

    TillFixture fixture;
    ScriptedPrompts prompts;
    PseudoTerminal display;
    PseudoTerminal drawer;
    std::unique_ptr<TillDevices> devices;
    std::unique_ptr<SalesScreenWindow> window;
    QTemporaryDir printed;
    // "template target" of each layout run, and the PDF files written.
    QStringList runs;
    QStringList pdfs;

private:
    bool addFishSauce()
    {
        return fixture.shop().exec(u"INSERT INTO Products (ProductCode, ProductName, Units, UnitCost, UnitPrice, "
                                   "StockQuantity, CategoryId, Control, VatStatus) "
                                   "VALUES (?, ?, ?, 40, 53.5, 100, 1, 1, 2)"_s,
                                   {FishSauce, FishSauceName, u"ขวด"_s});
    }

    // Points the display and drawer ports at the pseudo-terminals and turns on item display. The
    // drawer is sent DrawerText, which arrives as DrawerBytes, so the tests can tell it opened.
    void connectDevices()
    {
        SettingsStore &settings = fixture.state.settings();
        settings.setText(Properties, u"CommDevice%1"_s.arg(DisplayPort), display.devicePath());
        settings.setNumber(Properties, u"CommPort2"_s, DisplayPort);
        settings.setNumber(Properties, u"ShowDSP"_s, 1);
        settings.setNumber(Properties, u"ItemDSP"_s, 1);
        settings.setNumber(Properties, u"cCommand"_s, 1);
        settings.setText(Properties, u"CommDevice%1"_s.arg(DrawerPort), drawer.devicePath());
        settings.setNumber(Properties, u"CommPort"_s, DrawerPort);
        settings.setNumber(Settings, u"OpenDrawer"_s, 2);
        settings.setText(Settings, u"DrawControl"_s, DrawerText);
    }

    // A layout that fails to render records nothing. Otherwise the run is logged as the template
    // file name plus printer or preview, and the PDF is numbered from the list size: print1.pdf,
    // print2.pdf and so on.
    bool printToPdf(const QString &templatePath, PrintRun::Target target, QString *error)
    {
        auto document = ReportRenderer::render(templatePath, *fixture.state.workDb, error);
        if (!document)
            return false;
        runs << QFileInfo(templatePath).fileName()
                    + (target == PrintRun::Target::Printer ? u" printer"_s : u" preview"_s);
        pdfs << printed.filePath(u"print%1.pdf"_s.arg(pdfs.size() + 1));
        return ReportOutput::writePdf(*document, pdfs.constLast(), error);
    }
};

} // namespace

class TestTillPayments : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cashSaleDrivesDisplayDrawerAndReceipt_data() { TestDatabase::addEngineRows(); }
    void cashSaleDrivesDisplayDrawerAndReceipt();
    void creditSaleShowsNewRemainingCredit_data() { TestDatabase::addEngineRows(); }
    void creditSaleShowsNewRemainingCredit();
    void promptPaySaleOpensNoDrawer_data() { TestDatabase::addEngineRows(); }
    void promptPaySaleOpensNoDrawer();
    void heldBillIsRecalledAndPaidByCard_data() { TestDatabase::addEngineRows(); }
    void heldBillIsRecalledAndPaidByCard();
    void findsBillByNumber_data();
    void findsBillByNumber();
    void serialNumberIsSoldAndPrinted_data() { TestDatabase::addEngineRows(); }
    void serialNumberIsSoldAndPrinted();
};

void TestTillPayments::cashSaleDrivesDisplayDrawerAndReceipt()
{
    QFETCH(QString, engine);
    DeviceTill till(engine);
    QString error;
    QVERIFY2(till.start(&error), qPrintable(error));
    till.sellTwoFishSauces();
    const qint64 billNumber = till.window->session().header().refferenceId;
    QCOMPARE(till.window->session().header().netAmount, baht(107));

    // Tendering 200.00 on 107.00 gives 93.00 change, shown on the display and in the change
    // dialog.
    till.payCash(u"200"_s);
    // Cash: Payby 0, Status 2, paid 107.00, nothing in Spare1.
    QCOMPARE(till.billRow(billNumber), (QVariantList{0, 2, u"107.00"_s, QString()}));
    // The display gets every message in turn: welcome, each scan, the total when payment starts,
    // then cash and change.
    QTRY_COMPARE(till.display.received(), Welcome + FirstItem + SecondItem + PaymentStarts + CashResult);
    QTRY_COMPARE(till.drawer.received(), DrawerBytes);
    auto *change = till.window->findChild<QDialog *>(u"frmChange2"_s);
    QVERIFY(change->isVisible());
    QCOMPARE(change->findChild<QLabel *>(u"lblTotal"_s)->text(), u"93.00"_s);

    // Printing after payment is on by default, so exactly one receipt is printed.
    QCOMPARE(till.runs, QStringList{u"invtm300a.rpt printer"_s});
    const std::optional<QString> receipt = PdfTools::text(till.pdfs.constFirst(), &error);
    QVERIFY2(receipt, qPrintable(error));
    const QString comparable = PdfTools::comparable(*receipt);
    // Text from the PDF and the expected strings both go through comparable before matching.
    QVERIFY2(comparable.contains(PdfTools::comparable(FishSauceName)), qPrintable(*receipt));
    for (const QString &amount : {u"107.00"_s, u"200.00"_s, u"93.00"_s})
        QVERIFY2(comparable.contains(amount), qPrintable(amount));
    // The shop chose no date style: the screen prints style 1 and leaves the run's options alone.
    QCOMPARE(till.fixture.state.config.dateStyle, 0);
    const QDate saleDay = *ThaiDates::fromDateKey(till.window->session().header().saleDate);
    const QString printedDay = ThaiDates::formatDateByStyle(saleDay, 1);
    QVERIFY2(comparable.contains(PdfTools::comparable(printedDay)), qPrintable(printedDay + u" in\n"_s + *receipt));

    // A cashier cannot take the same bill's money twice; the next customer gets a new bill.
    QVERIFY(!till.window->command(Command::PayCash)->isEnabled());
    for (QAction *cashButton : till.window->commandActions(Command::PayCash))
        QVERIFY(!cashButton->isEnabled());
    QVERIFY(till.window->command(Command::NewBill)->isEnabled());
    QVERIFY(till.prompts.shown().isEmpty());
}

void TestTillPayments::creditSaleShowsNewRemainingCredit()
{
    QFETCH(QString, engine);
    DeviceTill till(engine);
    QString error;
    QVERIFY2(till.start(&error), qPrintable(error));
    // The member starts at credit 1000, debit 300, balance 700.
    QVERIFY(till.fixture.shop().exec(u"UPDATE Customers SET AmtCredit = 1000, AmtDebit = 300, AmtBalance = 700, "
                                     "DiscountRate = 0, UsePrice = 0 WHERE CustomerId = ?"_s,
                                     {Member}));
    till.window->command(Command::NewBill)->trigger();
    till.window->command(Command::MemberCode)->trigger();
    auto *memberCode = till.window->findChild<QLineEdit *>(u"txtCustId"_s);
    QVERIFY(!memberCode->isHidden());
    QTest::keyClicks(memberCode, Member);
    QTest::keyClick(memberCode, Qt::Key_Return);
    QCOMPARE(till.window->session().header().customerId, Member);
    QCOMPARE(till.text(u"txtCredit2"_s), u"700.00"_s);
    till.typeCode(FishSauce);
    till.typeCode(FishSauce);
    const qint64 billNumber = till.window->session().header().refferenceId;

    // OK with no cash typed puts the whole bill on the member's credit.
    till.payCash(QString());
    // Status 0 and nothing paid in cash, unlike the settled cash bill.
    QCOMPARE(till.billRow(billNumber), (QVariantList{2, 0, u"0.00"_s, QString()}));
    // Debit 300 + 107 = 407; balance 1000 − 407 = 593, shown in both the box and the status bar.
    QCOMPARE(till.text(u"txtCredit1"_s), u"407.00"_s);
    QCOMPARE(till.text(u"txtCredit2"_s), u"593.00"_s);
    QCOMPARE(till.window->findChild<QLabel *>(u"sbBarPanel4"_s)->text(), u"593.00"_s);
    auto customer = till.fixture.shop().query(u"SELECT AmtDebit, AmtBalance FROM Customers WHERE CustomerId = ?"_s,
                                              {Member});
    QVERIFY(customer && customer->next());
    QCOMPARE(Money::fromVariant(customer->value(0)), baht(407));
    QCOMPARE(Money::fromVariant(customer->value(1)), baht(593));
    // A credit sale prints a different layout from a cash sale, and the drawer still opens.
    QCOMPARE(till.runs, QStringList{u"TaxPos01.rpt printer"_s});
    QTRY_COMPARE(till.drawer.received(), DrawerBytes);
    QVERIFY(till.prompts.shown().isEmpty());
}

void TestTillPayments::promptPaySaleOpensNoDrawer()
{
    QFETCH(QString, engine);
    DeviceTill till(engine);
    QString error;
    QVERIFY2(till.start(&error), qPrintable(error));
    QVERIFY2(PromptPaySetting::save(till.fixture.shop(),
                                    PromptPayReceiver{PromptPayReceiver::Kind::Mobile, u"0812345678"_s}, &error),
             qPrintable(error));
    // One monitor here: the customer screen is put on it by hand.
    QVERIFY(!till.window->customerScreen());
    till.window->showCustomerScreenOn(QGuiApplication::primaryScreen());
    const CustomerScreen *customerScreen = till.window->customerScreen();
    QVERIFY(customerScreen);
    // PromptPay stays off until the open bill has something to pay.
    QVERIFY(!till.window->command(Command::PayByPromptPay)->isEnabled());
    till.sellTwoFishSauces();
    const qint64 billNumber = till.window->session().header().refferenceId;
    QVERIFY(till.window->command(Command::PayByPromptPay)->isEnabled());
    QCOMPARE(customerScreen->totalText(), u"รวม / TOTAL  107.00"_s);
    QCOMPARE(customerScreen->lineCount(), 1);
    // The customer screen must not take keyboard focus from the cashier's screen.
    QVERIFY(!customerScreen->isAncestorOf(QApplication::focusWidget()));

    QStringList scanned;
    QStringList scannedOnCustomerScreen;
    // While the dialog is up, the QR code is read from both the dialog and the customer screen.
    // Pressing ReceivedButton accepts the dialog.
    till.window->setDialogRunner([&](QDialog &dialog) {
        scanned = qrTextsIn(static_cast<PromptPayDialog &>(dialog).code());
        if (customerScreen->showsCode())
            scannedOnCustomerScreen = qrTextsIn(customerScreen->code());
        click(dialog, PromptPayDialog::ReceivedButton);
        return dialog.result() == QDialog::Accepted;
    });
    till.window->command(Command::PayByPromptPay)->trigger();

    // If the customer screen showed no code, its list stays empty and fails this against the one
    // code scanned. After the dialog the code must be gone from it.
    QCOMPARE(scannedOnCustomerScreen, scanned);
    QVERIFY(!customerScreen->showsCode());
    QCOMPARE(scanned.size(), 1);
    QVERIFY2(scanned.constFirst().contains(u"0113006681234567858"_s) && scanned.constFirst().contains(u"5406107.00"_s),
             qPrintable(scanned.constFirst()));
    // Beyond the fixed fragments, the payload's own checksum must hold.
    QVERIFY(ThaiQrPayload::checksumHolds(scanned.constFirst()));
    // PromptPay: Payby 4, settled, with the receiver in Spare1 as a hyphenated number.
    QCOMPARE(till.billRow(billNumber), (QVariantList{4, 2, u"107.00"_s, u"081-234-5678"_s}));
    QCOMPARE(till.runs, QStringList{u"invtm300a.rpt printer"_s});
    const std::optional<QString> receipt = PdfTools::text(till.pdfs.constFirst(), &error);
    QVERIFY2(receipt, qPrintable(error));
    QVERIFY2(PdfTools::comparable(*receipt).contains(PdfTools::comparable(u"ชำระด้วย PromptPay"_s)),
             qPrintable(*receipt));
    QVERIFY(!till.window->command(Command::PayByPromptPay)->isEnabled());
    QVERIFY(!till.window->command(Command::PayCash)->isEnabled());
    QVERIFY2(till.prompts.shown().isEmpty(), qPrintable(till.prompts.shown().value(0).text));
    // The drawer gets nothing: let any bytes already sent arrive before looking.
    QTest::qWait(100);
    QVERIFY(till.drawer.received().isEmpty());
}

void TestTillPayments::heldBillIsRecalledAndPaidByCard()
{
    QFETCH(QString, engine);
    DeviceTill till(engine);
    QString error;
    QVERIFY2(till.start(&error), qPrintable(error));
    QVERIFY(till.window->command(Command::PrintWhenPaid)->isChecked());
    // Turning off printing after payment is saved at once as PrintTime 0, and the screen opened
    // again below still shows it off.
    till.window->command(Command::PrintWhenPaid)->trigger();
    QVERIFY(!till.window->command(Command::PrintWhenPaid)->isChecked());
    QCOMPARE(till.fixture.state.settings().number(Settings, u"PrintTime"_s), 0);
    till.sellTwoFishSauces();
    const qint64 held = till.window->session().header().refferenceId;
    // Holding the bill frees the screen for a new bill.
    till.window->command(Command::HoldBill)->trigger();
    QVERIFY(till.window->command(Command::NewBill)->isEnabled());

    till.window->command(Command::NewBill)->trigger();
    const qint64 served = till.window->session().header().refferenceId;
    QVERIFY(served != held);
    till.typeCode(FishSauce);
    till.payCash(u"n100"_s);
    // One 53.50 sale paid in cash; only Payby, Status and amount are compared.
    QCOMPARE(till.billRow(served).mid(0, 3), (QVariantList{0, 2, u"53.50"_s}));

    // The held bill is recalled on a sales screen opened again, now with a new bill after each payment.
    QVERIFY(till.window->close());
    QVERIFY(till.openScreen(true));
    QVERIFY(!till.window->command(Command::PrintWhenPaid)->isChecked());

    QList<qint64> offered;
    // The picker records the held bills offered, read from the ItemFile rows with ItemCode1 888,
    // and picks the one held above.
    till.window->setHeldBillPicker([&till, &offered, held] {
        auto rows = till.fixture.shop().query(u"SELECT ItemCode2 FROM ItemFile WHERE ItemCode1 = 888"_s);
        while (rows && rows->next())
            offered << rows->value(0).toLongLong();
        return held;
    });
    till.window->command(Command::RecallBill)->trigger();
    QCOMPARE(offered, QList<qint64>{held});
    QCOMPARE(till.window->session().header().refferenceId, held);
    QVERIFY(till.window->session().isBillOpen());
    QCOMPARE(till.window->session().header().netAmount, baht(107));

    till.window->setDialogRunner([](QDialog &dialog) {
        typeAndEnter(dialog, u"txtCardNo"_s, u"4111"_s);
        typeAndEnter(dialog, u"txtBankName"_s, u"VISA"_s);
        typeAndEnter(dialog, u"txtValidDate"_s, u"12/29"_s);
        click(dialog, u"cmdOK"_s);
        return dialog.result() == QDialog::Accepted;
    });
    till.window->command(Command::PayByCard)->trigger();
    // Card: Payby 1, settled, with the typed card number in Spare1.
    QCOMPARE(till.billRow(held), (QVariantList{1, 2, u"107.00"_s, u"4111"_s}));
    // The screen now has autoNewBill, so paying opens a new bill at once, and the held bill's 888
    // rows are gone.
    QVERIFY(till.window->session().header().refferenceId != held);
    QVERIFY(till.window->session().isBillOpen());
    QVERIFY(till.fixture.shop().scalar(u"SELECT COUNT(*) FROM ItemFile WHERE ItemCode1 = 888"_s)->toInt() == 0);
    QTRY_VERIFY(till.display.received().endsWith(FormFeed + "       Credit Card  " + "        NET = 107.00"));
    // Printing is still off, so no layout ran.
    QVERIFY(till.runs.isEmpty());
    QVERIFY(till.prompts.shown().isEmpty());
}

void TestTillPayments::findsBillByNumber_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("typedNumber");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("warning");
    for (const QString &engine : TestDatabase::engines()) {
        // right 1 can search at once. Right 2 needs the supervisor unlock and is then warned off
        // another employee's bill. Text that is not a number finds nothing and gives no warning.
        QTest::addRow("%s, supervisor sees another's bill", qPrintable(engine)) << engine << 1 << true << true << QString();
        QTest::addRow("%s, cashier is warned", qPrintable(engine))
            << engine << 2 << true << false << u"ห้ามดูบิลของบุคคลอื่น"_s;
        QTest::addRow("%s, text that is no number", qPrintable(engine)) << engine << 1 << false << false << QString();
    }
}

void TestTillPayments::findsBillByNumber()
{
    QFETCH(QString, engine);
    QFETCH(int, right);
    QFETCH(bool, typedNumber);
    QFETCH(bool, shown);
    QFETCH(QString, warning);
    DeviceTill till(engine);
    QString error;
    QVERIFY2(till.start(&error), qPrintable(error));
    till.sellTwoFishSauces();
    till.payCash(u"200"_s);
    const qint64 sold = till.window->session().header().refferenceId;
    QVERIFY(till.window->close());

    // The bill was sold as cashier 2, and the search is made as employee 3.
    till.fixture.state.employee.id = 3;
    till.fixture.state.employee.right = right;
    // A supervisor's approval of bill search (job 9) lets a cashier search.
    SalesScreenWindow other(salesScreenNeedsOf(till.fixture.state), till.prompts, *till.devices,
                            [](QWidget *, qint64, int job, Money) { return job == 9; });
    QVERIFY(other.start());
    QCOMPARE(other.command(Command::FindBill)->isEnabled(), right == 1);
    other.command(Command::SupervisorUnlock)->trigger();
    QVERIFY(other.command(Command::FindBill)->isEnabled());
    till.prompts.clear();
    // The search number is asked for with an input prompt, answered here before the command runs.
    till.prompts.answerInput(typedNumber ? QString::number(sold) : u"บิล"_s);
    other.command(Command::FindBill)->trigger();
    // A found bill is shown but not opened: its total is shown, and nothing can be added to it.
    QCOMPARE(other.session().header().refferenceId, shown ? sold : 0);
    QVERIFY(!other.session().isBillOpen());
    QCOMPARE(other.findChild<QLineEdit *>(u"txtGrand"_s)->text(), shown ? u"107.00"_s : u"0.00"_s);
    // The first prompt is the input box itself; the next one, if any, must be the warning.
    const QList<ShownPrompt> messages = till.prompts.shown().mid(1);
    QCOMPARE(messages.isEmpty() ? QString() : messages.constFirst().title, warning);
}

void TestTillPayments::serialNumberIsSoldAndPrinted()
{
    QFETCH(QString, engine);
    DeviceTill till(engine);
    QString error;
    QVERIFY2(till.start(&error), qPrintable(error));
    // An unsold serial of the fish sauce, so the panel accepts it without a prompt.
    QVERIFY(till.fixture.shop().exec(u"INSERT INTO ProductSerial (ProductCode, SerialNo, Purchase, Sale, Status, "
                                     "UnitPrice) VALUES (?, 'SN-0001', 11, 0, 0, 0)"_s,
                                     {FishSauce}));
    till.window->command(Command::NewBill)->trigger();
    till.typeCode(FishSauce);
    const qint64 billNumber = till.window->session().header().refferenceId;

    till.window->command(Command::SerialNumbers)->trigger();
    auto *panel = till.window->findChild<QWidget *>(u"PicSerial"_s);
    QVERIFY(!panel->isHidden());
    typeAndEnter(*panel, u"txtSN"_s, u"SN-0001"_s);
    // Closing the panel writes the bill number into Sale at once and marks the sale as changed.
    click(*panel, u"CmdSerial0"_s);
    QVERIFY(panel->isHidden());
    QVERIFY(till.window->session().isDirty());
    QCOMPARE(till.fixture.shop()
                 .scalar(u"SELECT Sale FROM ProductSerial WHERE SerialNo = 'SN-0001'"_s)
                 ->toLongLong(),
             billNumber);

    till.payCash(u"n100"_s);
    // The receipt must carry the serial that was sold.
    QCOMPARE(till.pdfs.size(), 1);
    const std::optional<QString> receipt = PdfTools::text(till.pdfs.constFirst(), &error);
    QVERIFY2(receipt, qPrintable(error));
    QVERIFY2(receipt->contains(u"SN-0001"_s), qPrintable(*receipt));
    QVERIFY(till.prompts.shown().isEmpty());
}

QTEST_MAIN(TestTillPayments)
#include "tst_till_payments.moc"
