/*
 * Plays a new shop's first day on each engine. An empty shop database is created with an
 * administrator, who logs in through Login and MainMenuSetup as the program does. Through the
 * administration windows alone, the administrator adds a cashier, types the store details, picks a
 * logo, and sets the bill prefix and the locked unit price. A second Run, with its own work
 * database and settings but the same shop database and program folder, then logs in as that
 * cashier and sells one product for cash. The printed receipt PDF must carry every detail the
 * administrator entered.
 */
#include "data/shop_database.h"
#include "data/work_database.h"
#include "devices/till_devices.h"
#include "printing/report_document.h"
#include "printing/report_output.h"
#include "printing/report_renderer.h"
#include "session/app_state.h"
#include "session/login.h"
#include "session/main_menu_setup.h"
#include "shopsetup/employee_level_rules.h"
#include "shopsetup/store_fields.h"
#include "shopsetup/ui/employees_form.h"
#include "shopsetup/ui/employees_window.h"
#include "shopsetup/ui/store_details_form.h"
#include "shopsetup/ui/store_details_window.h"
#include "shopsetup/ui/system_setup_form.h"
#include "shopsetup/ui/system_setup_window.h"
#include "tests/printing/pdf_tools.h"
#include "tests/testutil/test_database.h"
#include "tests/till/ui/dialog_controls.h"
#include "tests/till/ui/till_fixture.h"
#include "till/ui/cash_box.h"
#include "till/ui/sales_screen.h"
#include "widgets/scripted_prompts.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// A new shop set up through the administration windows only, then a cashier's first sale.
class TestNewShopSetup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void administratorSetsUpShopAndCashierSells_data() { TestDatabase::addEngineRows(); }
    void administratorSetsUpShopAndCashierSells();
};

namespace {

const QString AdminPassword = u"admin1"_s;
const QString CashierName = u"นายสมปอง ขยันขาย"_s;
const QString CashierPassword = u"kai123"_s;
const QString ShopName = u"ร้านสุขใจมินิมาร์ท"_s;
const QString Address = u"12 ถนนมิตรภาพ"_s;
const QString TaxId = u"0107544000108"_s;
const QString BranchText = u"สาขาที่ 2"_s;
const QString TradeId = u"E051234567890"_s;
const QString BillPrefix = u"BILL"_s;
// This is the index of the first POS right's checkbox. Ticking it must come back as
// rights.posRight1 when the cashier logs in.
constexpr int PosRight1Box = 6;
constexpr int BillRowIndex = 13; // DocCode 14 in a new shop's numbering
const QSize LogoSize(40, 24);

// Refuses every approval the till asks for.
bool noApproval(QWidget *, qint64, int, Money)
{
    return false;
}

// One run of the program over the shop: its own work database and the employee logged in.
class Run
{
public:
    // Each run gets its own settings file and work database under folder, while the shop database
    // is opened from the shared connection. A failure to open leaves its reason in error.
    Run(const TestDatabase &shop, const QString &folder, const QString &programFolder)
        : state(SettingsStore::atFile(folder + u"/settings.ini"_s))
    {
        state.dataFilePath = shop.connection();
        state.appPath = programFolder;
        state.shopDb = Database::open(shop.connection(), &error);
        state.workDb = WorkDatabase::rebuild(folder + u"/work.db"_s, u"Provinces"_s, &error);
    }

    // The login window's check, then the main menu's set-up.
    bool logIn(qint64 id, const QString &password)
    {
        // An empty access-code set and today's date are passed in. Any outcome other than LoggedIn
        // counts as a refusal.
        const LoginOutcome outcome =
            Login::logIn(state.shopDb.get(), AccessCodes(), id, QString(), password, QDate::currentDate());
        if (outcome.kind != LoginOutcome::LoggedIn) {
            error = u"login refused"_s;
            return false;
        }
        state.employee = outcome.employee;
        // The main menu's set-up must also succeed for the login to count.
        return MainMenuSetup::run(state, &error);
    }

    // What the administration windows take from this run, as the main menu's openers give it.
    EmployeesContext employeesContext()
    {
        // These read state.employee, which logIn sets, so they belong after a successful login.
        return {*state.shopDb, state.employee, state.shop.name, state.appPath, state.appTitle, state.searchSetup()};
    }
    StoreDetailsContext storeDetailsContext()
    {
        return {state.shopDb.get(), state.workDb.get(), state.employee, state.dataFilePath, state.appPath,
                state.appTitle, state.shop};
    }

    AppState state;
    QString error;
};

// Thai text cannot be typed as key clicks: it is inserted as an input method would.
void typeInto(QLineEdit *box, const QString &text)
{
    // Selecting first makes insert replace whatever the box already holds.
    box->selectAll();
    box->insert(text);
}

qint64 addCashier(EmployeesWindow &employees, ScriptedPrompts &prompts)
{
    employees.action(EmployeesRules::Command::AddNew)->trigger();
    EmployeesForm &form = employees.form();
    typeInto(form.nameBox, CashierName);
    form.levelList->setCurrentIndex(2);
    form.findChild<QCheckBox *>(u"CheckRight_%1"_s.arg(PosRight1Box))->setChecked(true);
    // Two password answers are queued before SetPassword is triggered.
    prompts.answerInput(CashierPassword);
    prompts.answerInput(CashierPassword);
    employees.action(EmployeesRules::Command::SetPassword)->trigger();
    employees.action(EmployeesRules::Command::Save)->trigger();
    // The id is read from the window's current position after Save, which the test expects to be
    // the new record.
    return employees.records().value(employees.position()).id;
}

void typeShopDetails(StoreDetailsWindow &store)
{
    store.action(StoreDetailsRules::Command::Edit)->trigger();
    StoreDetailsForm &form = store.form();
    // The leading blanks are deliberate. The shop name the window later reports must equal
    // ShopName without them.
    typeInto(form.box(StoreFields::CompanyName), u"  "_s + ShopName);
    // Enter in the name box while editing fills the branch text, which is typed over further down.
    QTest::keyClick(form.box(StoreFields::CompanyName), Qt::Key_Return);
    typeInto(form.box(StoreFields::Address), Address);
    typeInto(form.box(StoreFields::SubDistrict), u"ตำบลในเมือง"_s);
    typeInto(form.box(StoreFields::District), u"อำเภอเมือง"_s);
    typeInto(form.box(StoreFields::Province), u"จังหวัดขอนแก่น"_s);
    typeInto(form.box(StoreFields::PostCode), u"40000"_s);
    typeInto(form.box(StoreFields::TaxId), TaxId);
    typeInto(form.box(StoreFields::TradeId), TradeId);
    typeInto(form.box(StoreFields::Branch), u"A1"_s);
    form.box(StoreFields::Branch)->clearFocus();
    // editingFinished is invoked by hand so the window reacts to the typed branch code as it would
    // on leaving the box. The test later expects A1 to show as 0.
    QMetaObject::invokeMethod(form.box(StoreFields::Branch), "editingFinished");
    typeInto(form.box(StoreFields::BranchText), BranchText);
    store.action(StoreDetailsRules::Command::Save)->trigger();
}

// A program folder with the default receipt templates, where the logo is copied to.
bool makeProgramFolder(const QString &folder)
{
    // The template folder comes from a macro set for the build. QFile::copy does not overwrite an
    // existing file, so the folder must not already hold the templates.
    const QDir templates(QStringLiteral(OMBRA_TEMPLATE_DIR));
    if (!QDir().mkpath(folder))
        return false;
    for (const QString &name : templates.entryList({u"*.rpt"_s}, QDir::Files)) {
        if (!QFile::copy(templates.filePath(name), QDir(folder).filePath(name)))
            return false;
    }
    return true;
}

QString writeLogo(const QString &folder)
{
    QImage logo(LogoSize, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    const QString path = folder + u"/sukjai.png"_s;
    // An empty path is returned if the folder or the image cannot be made.
    return QDir().mkpath(folder) && logo.save(path) ? path : QString();
}

QList<QImage> imagesOn(const ReportDocument &document)
{
    QList<QImage> images;
    // Only the first page is searched. value(0) yields an empty page when the document has none.
    for (const PlacedItem &item : document.pages.value(0).items) {
        if (const auto *image = std::get_if<PlacedImage>(&item))
            images << image->image;
    }
    return images;
}

} // namespace

void TestNewShopSetup::administratorSetsUpShopAndCashierSells()
{
    QFETCH(QString, engine);
    TestDatabase shop(engine);
    QVERIFY2(shop.isOpen(), qPrintable(shop.error()));
    QString error;
    QVERIFY2(ShopDatabase::create(shop.db(), {1, u"ผู้ดูแลระบบ"_s, AdminPassword}, &error), qPrintable(error));
    ScriptedPrompts prompts;
    const QString program = shop.folder() + u"/program"_s;
    QVERIFY(makeProgramFolder(program));

    Run administrator(shop, shop.folder() + u"/admin"_s, program);
    QVERIFY2(administrator.logIn(1, AdminPassword), qPrintable(administrator.error));
    EmployeesWindow employees(administrator.employeesContext(), prompts);
    QVERIFY(employees.load());
    const qint64 cashierId = addCashier(employees, prompts);
    // The first employee added after the administrator gets id 2.
    QCOMPARE(cashierId, 2);
    QCOMPARE(employees.form().passwordState->text(), EmployeeLevelRules::passwordState(true));

    StoreDetailsWindow store(administrator.storeDetailsContext(), prompts);
    // The store window reports saved details through shopChanged. Copying them into the run's
    // state does the main menu's part, and it lets the name check below see the saved name.
    QObject::connect(&store, &StoreDetailsWindow::shopChanged,
                     [&administrator](const ShopDetails &changed) { administrator.state.shop = changed; });
    store.load();
    typeShopDetails(store);
    // After saving, the typed branch A1 shows as 0, and the printed-branch label joins a fixed
    // caption to the branch text.
    QCOMPARE(store.form().box(StoreFields::Branch)->text(), u"0"_s);
    QCOMPARE(store.form().findChild<QLabel *>(u"lblPrintedBranch"_s)->text(), u"สาขา / Branch "_s + BranchText);
    QCOMPARE(store.form().findChild<QLabel *>(u"lblTaxIdWarning"_s)->text(), QString());
    QCOMPARE(administrator.state.shop.name, ShopName);
    prompts.answerFile(writeLogo(shop.folder() + u"/chosen"_s));
    store.action(StoreDetailsRules::Command::Logo)->trigger();
    // Choosing the logo copies the file into the program folder under its own file name.
    QVERIFY(QFileInfo::exists(program + u"/sukjai.png"_s));

    SystemSetupWindow setup(administrator.state.shopDb.get(), administrator.state.config,
                            administrator.state.settings(), prompts);
    setup.load();
    QTableWidget *grid = setup.form().grid;
    // Row 13 of the numbering grid holds DocCode 14 in column 0, and column 2 takes the bill
    // prefix.
    QCOMPARE(grid->item(BillRowIndex, 0)->text(), u"14"_s);
    grid->item(BillRowIndex, 2)->setText(BillPrefix);
    // Option box 13 is the locked unit price, which the cashier's login reads back as 1.
    setup.form().optionBox(13)->setChecked(true);
    setup.action(SystemSetupRules::Command::Ok)->trigger();
    QCOMPARE(setup.result(), int(QDialog::Accepted));
    // No message may appear during the whole set-up, so any shown texts are printed on failure.
    QVERIFY2(prompts.messageTexts().isEmpty(), qPrintable(prompts.messageTexts().join(u'\n')));

    Run cashier(shop, shop.folder() + u"/cashier"_s, program);
    QVERIFY2(cashier.logIn(cashierId, CashierPassword), qPrintable(cashier.error));
    QCOMPARE(cashier.state.employee.name, CashierName);
    QVERIFY(cashier.state.employee.rights.posRight1);
    QCOMPARE(cashier.state.config.lockUnitPrice, 1);
    QVERIFY(cashier.state.shopDb->exec(u"INSERT INTO Products (ProductCode, ProductName, Units, UnitCost, UnitPrice, "
                                       "StockQuantity, CategoryId, Control, VatStatus) "
                                       "VALUES ('TH1', ?, ?, 40, 53.5, 100, 1, 1, 2)"_s,
                                       {u"น้ำปลา"_s, u"ขวด"_s}));

    QTemporaryDir printed;
    QStringList pdfs;
    QList<QImage> logos;
    TillDevices devices(cashier.state.settings(), u"true"_s);
    SalesScreenWindow till(salesScreenNeedsOf(cashier.state), prompts, devices, noApproval);
    // Each print renders its template against the cashier's work database, gathers the images on
    // the first page, and writes a numbered PDF. A file name is added to pdfs even when rendering
    // fails.
    till.setReportRunner([&](const QString &templatePath, PrintRun::Target, const QString &, QString *runError) {
        auto document = ReportRenderer::render(templatePath, *cashier.state.workDb, runError);
        if (document)
            logos << imagesOn(*document);
        pdfs << printed.filePath(u"print%1.pdf"_s.arg(pdfs.size() + 1));
        return document && ReportOutput::writePdf(*document, pdfs.constLast(), runError);
    });
    QVERIFY(till.start());
    till.command(SalesScreenRules::Command::NewBill)->trigger();
    DialogControls::typeAndEnter(till, u"txtCode"_s, u"TH1"_s);
    // The bill number is read once the first item is entered and the sale has a header.
    const qint64 billNumber = till.session().header().refferenceId;
    // The cash dialog is played by keys: 100 is tendered, then OK is pressed. The runner returns
    // whether the dialog was accepted.
    till.setDialogRunner([](QDialog &dialog) {
        DialogControls::playCashKeys(static_cast<CashBox &>(dialog), u"100"_s);
        DialogControls::click(dialog, u"cmdOK"_s);
        return dialog.result() == QDialog::Accepted;
    });
    till.command(SalesScreenRules::Command::PayCash)->trigger();

    // Paying cash must print exactly one receipt, holding exactly one image at the logo's saved
    // size.
    QCOMPARE(pdfs.size(), 1);
    QCOMPARE(logos.size(), 1);
    QCOMPARE(logos.constFirst().size(), LogoSize);
    const std::optional<QString> receipt = PdfTools::text(pdfs.constFirst(), &error);
    QVERIFY2(receipt, qPrintable(error));
    const QString comparable = PdfTools::comparable(*receipt);
    // The address line joins the sub-district, district, province and post code with spaces. The
    // bill number must directly follow the BILL prefix.
    const QStringList expected = {ShopName, Address, u"ตำบลในเมือง อำเภอเมือง จังหวัดขอนแก่น 40000"_s, TaxId,
                                  BranchText, TradeId, BillPrefix + QString::number(billNumber)};
    for (const QString &text : expected)
        QVERIFY2(comparable.contains(PdfTools::comparable(text)), qPrintable(text + u" in\n"_s + *receipt));
}

QTEST_MAIN(TestNewShopSetup)
#include "tst_new_shop_setup.moc"
