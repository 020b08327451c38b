/*
 * Drives ProductRegisterWindow through its actions, with ScriptedPrompts supplying queued answers
 * to each input, confirm, ask or file prompt. Typed text goes through input-method events, and
 * results are checked both in the database and in the window's form and list. The tests cover
 * adding and saving a product, receiving stock, selling it on real bills and being refused
 * deletion while bills hold it. They also cover set components and serials, and importing and
 * exporting the product list. Each prompt answer must be queued before the action that asks for it
 * is triggered.
 */
#include "products/ui/product_register_form.h"
#include "products/ui/product_register_window.h"
#include "sale/bill_lines.h"
#include "tests/till/sales_fixture.h"
#include "till/bill_numbering.h"
#include "till/bill_store.h"
#include "till/item_entry.h"
#include "widgets/scripted_prompts.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

class TestProductRegisterWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addSellRefuseDelete_data() { TestDatabase::addEngineRows(); }
    void addSellRefuseDelete();
    void listFollowsAStockReceipt_data() { TestDatabase::addEngineRows(); }
    void listFollowsAStockReceipt();
    void setComponentsAndSerials_data() { TestDatabase::addEngineRows(); }
    void setComponentsAndSerials();
    void importsAndExportsList_data() { TestDatabase::addEngineRows(); }
    void importsAndExportsList();
};

namespace {

// The product code used by addSellRefuseDelete and sold by sellOnNewBill.
const QString Juice = u"8850999220017"_s;

// Finds the form's edit box by the name txt plus the column, clears it, then commits the whole
// text in one input-method event.
void type(ProductRegisterWindow &window, const QString &column, const QString &text)
{
    auto *box = window.form().findChild<QLineEdit *>(u"txt"_s + column);
    QVERIFY(box);
    box->clear();
    // Thai text arrives through the input method, as from a Thai keyboard layout
    QInputMethodEvent typing;
    typing.setCommitString(text);
    QCoreApplication::sendEvent(box, &typing);
}

// Sells one of the product on a new bill of its own, at the customer's price level; the line's price.
std::optional<Money> sellOnNewBill(SalesFixture &fixture, const QString &customerId, int priceLevel)
{
    // Opens a fresh bill, adds one Juice through ItemEntry at the given customer's price level and
    // saves it. Any failure along the way returns nullopt, so the caller's comparison fails
    // instead of crashing.
    BillLines lines(fixture.work());
    ItemEntry entry(fixture.context(), lines);
    SaleTerms terms;
    terms.customerId = customerId;
    terms.priceLevel = priceLevel;
    NewBillRequest request;
    request.employeeId = 7;
    request.right = 2;
    request.posRight1 = 1;
    request.now = SalesFixture::saleTime();
    request.choice = EmptyBillChoice::OpenNew;
    const NewBillOutcome bill = BillNumbering::openNewBill(fixture.shop(), request);
    // Clearing the lines keeps the previous sale's line off this bill.
    if (bill.status != NewBillOutcome::Status::Opened || !lines.clear())
        return std::nullopt;
    const EntryOutcome outcome = entry.enter(Juice, terms);
    // Looks the entered line up by the serial that ItemEntry reports, to read the price it chose.
    const std::optional<BillLine> line = lines.line(outcome.serialNo);
    BillHeader header;
    header.refferenceId = bill.billNumber;
    header.customerId = customerId;
    QString error;
    if (!line || !BillStore(fixture.shop()).saveBill(lines, header, &error))
        return std::nullopt;
    return line->unitPrice;
}

} // namespace

void TestProductRegisterWindow::addSellRefuseDelete()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY(fixture.addCustomer(u"M2"_s, u"สมาชิกราคาสอง"_s, 1));
    ScriptedPrompts prompts;
    ProductRegisterWindow window(fixture.shop(), 7, prompts);
    // No product is shown yet, so Edit starts disabled.
    QVERIFY(!window.action(ProductRegisterRules::Command::Edit)->isEnabled());

    window.action(ProductRegisterRules::Command::Add)->trigger();
    QVERIFY(!window.action(ProductRegisterRules::Command::Save)->isEnabled());
    type(window, u"ProductCode"_s, Juice);
    type(window, u"ProductName"_s, u"น้ำส้มคั้น 1 ลิตร"_s);
    type(window, u"Units"_s, u"ขวด"_s);
    type(window, u"UnitPrice"_s, u"25"_s);
    type(window, u"UnitPrice2"_s, u"22.50"_s);
    type(window, u"StockQuantity"_s, u"10"_s);
    QVERIFY(window.action(ProductRegisterRules::Command::Save)->isEnabled());
    window.action(ProductRegisterRules::Command::Save)->trigger();
    // Any message at this point means the save was refused, and joining them makes the failure
    // readable.
    QVERIFY2(prompts.messageTexts().isEmpty(), qPrintable(prompts.messageTexts().join(u'\n')));
    QCOMPARE(window.currentCode(), Juice);
    QCOMPARE(fixture.productNumber(Juice, u"UnitPrice2"_s), 22.5);

    // The answer is queued before the trigger, because ReceiveStock reads its quantity from the
    // next input answer.
    prompts.answerInput(u"12"_s);
    window.action(ProductRegisterRules::Command::ReceiveStock)->trigger();
    // The 10 typed as StockQuantity plus the 12 received gives 22. The form shows it with two
    // decimals.
    QCOMPARE(fixture.productNumber(Juice, u"StockQuantity"_s), 22.0);
    QCOMPARE(window.form().text(ProductField::Stock), u"22.00"_s);

    QCOMPARE(sellOnNewBill(fixture, u"000"_s, 0), Money::fromBaht(25));
    QCOMPARE(sellOnNewBill(fixture, u"M2"_s, 1), Money::fromScaled(225000));
    // The two sales take one each: 22 − 2 = 20.
    QCOMPARE(fixture.productNumber(Juice, u"StockQuantity"_s), 20.0);

    prompts.answerConfirm(true);
    // Even with the confirm answered yes, the product is refused because sale order lines still
    // name it. The single message and the unchanged row count show this.
    window.action(ProductRegisterRules::Command::Delete)->trigger();
    QCOMPARE(prompts.messageTexts().size(), 1);
    QVERIFY(prompts.messageTexts().first().contains(u"สินค้านี้มีในบิลขายแล้ว"_s));
    QCOMPARE(fixture.shop().rowCount(u"Products"_s), std::optional<qint64>(1));

    // Removing the sale lines lifts that refusal, so the next Delete goes through.
    QVERIFY(fixture.shop().exec(u"DELETE FROM SaleOrderDetails WHERE ProductCode = ?"_s, {Juice}));
    prompts.answerConfirm(true);
    window.action(ProductRegisterRules::Command::Delete)->trigger();
    QCOMPARE(fixture.shop().rowCount(u"Products"_s), std::optional<qint64>(0));
    // After the delete the window shows no product, so Delete turns itself off.
    QVERIFY(window.currentCode().isEmpty());
    QVERIFY(!window.action(ProductRegisterRules::Command::Delete)->isEnabled());
}

// The list shows the stock a receipt brought, under Thai column captions.
void TestProductRegisterWindow::listFollowsAStockReceipt()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY(fixture.addProduct(TestProduct(u"CUP"_s, u"แก้วกาแฟ"_s, 80)));
    ScriptedPrompts prompts;
    ProductRegisterWindow window(fixture.shop(), 7, prompts);
    QAbstractItemModel *list = window.form().list()->model();
    // The stock column is found by its caption, not by position, and stays −1 if no caption
    // matches. All captions are collected so the failure message can list them.
    int stockColumn = -1;
    QStringList captions;
    for (int column = 0; column < list->columnCount(); ++column) {
        const QString caption = list->headerData(column, Qt::Horizontal).toString();
        captions << caption;
        if (caption == u"คงเหลือ"_s)
            stockColumn = column;
    }
    QVERIFY2(stockColumn >= 0, qPrintable(captions.join(u", "_s)));
    // None of the raw database column names may appear as a caption, in any letter case.
    for (const QString &raw : {u"UnitPrice"_s, u"UnitPrice2"_s, u"StockQuantity"_s, u"VatStatus"_s, u"Code2"_s})
        QVERIFY2(!captions.contains(raw, Qt::CaseInsensitive), qPrintable(raw));
    // The list's first row is read after showProduct, which is taken to put CUP at row 0.
    QVERIFY(window.showProduct(u"CUP"_s));
    const double before = list->index(0, stockColumn).data().toDouble();

    prompts.answerInput(u"10"_s);
    window.action(ProductRegisterRules::Command::ReceiveStock)->trigger();
    QCOMPARE(fixture.productNumber(u"CUP"_s, u"StockQuantity"_s), before + 10);
    // The list model is refreshed after the receipt, and the window still has CUP selected.
    QCOMPARE(list->index(0, stockColumn).data().toDouble(), before + 10);
    QCOMPARE(window.currentCode(), u"CUP"_s);
}

void TestProductRegisterWindow::setComponentsAndSerials()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY(fixture.addProduct(TestProduct(u"SET"_s, u"ชุดของขวัญ"_s, 300)));
    QVERIFY(fixture.addProduct(TestProduct(u"CUP"_s, u"แก้วกาแฟ"_s, 80)));
    ScriptedPrompts prompts;
    ProductRegisterWindow window(fixture.shop(), 7, prompts);
    QVERIFY(window.showProduct(u"SET"_s));
    window.action(ProductRegisterRules::Command::Edit)->trigger();

    // AddComponent asks for the component's code first and then its quantity, so the two answers
    // are queued in that order.
    prompts.answerInput(u"CUP"_s);
    prompts.answerInput(u"2"_s);
    window.action(ProductRegisterRules::Command::AddComponent)->trigger();
    // The same serial is added twice. The second is refused with the one message counted below,
    // and only one serial row remains.
    prompts.answerInput(u"SN-0001"_s);
    window.action(ProductRegisterRules::Command::AddSerial)->trigger();
    prompts.answerInput(u"SN-0001"_s);
    window.action(ProductRegisterRules::Command::AddSerial)->trigger();
    QCOMPARE(prompts.messageTexts().size(), 1);
    QCOMPARE(window.form().components()->model()->rowCount(), 1);
    QCOMPARE(window.form().serials()->model()->rowCount(), 1);
    // The quantity of 2 is stored as QuanRate in ProductPack under the set's code.
    QCOMPARE(fixture.shop().scalar(u"SELECT QuanRate FROM ProductPack WHERE LinkCode = 'SET'"_s)->toDouble(), 2.0);

    // Cancel leaves edit mode so that another product can be shown.
    window.action(ProductRegisterRules::Command::Cancel)->trigger();
    QVERIFY(window.showProduct(u"CUP"_s));
    prompts.answerConfirm(true);
    window.action(ProductRegisterRules::Command::Delete)->trigger();
    // CUP is a component of SET, so deleting it is refused even with the confirm answered. Both
    // products remain.
    QVERIFY(prompts.messageTexts().last().contains(u"ส่วนประกอบของสินค้าชุด"_s));
    QCOMPARE(fixture.shop().rowCount(u"Products"_s), std::optional<qint64>(2));
}

void TestProductRegisterWindow::importsAndExportsList()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    ScriptedPrompts prompts;
    ProductRegisterWindow window(fixture.shop(), 7, prompts);
    // OMBRA_PRODUCTS_FIXTURES is a path the build supplies to the folder of sample files.
    const QDir fixtures(QStringLiteral(OMBRA_PRODUCTS_FIXTURES));

    prompts.answerFile(fixtures.filePath(u"refusals.csv"_s));
    // Answering No to the ask after a file with refusals imports nothing. The one message names
    // row 5 and [A2].
    prompts.answerAsk(Prompts::Answer::No);
    window.action(ProductRegisterRules::Command::Import)->trigger();
    QCOMPARE(prompts.messageTexts().size(), 1);
    QVERIFY(prompts.messageTexts().first().contains(u"บรรทัด 5 [A2]"_s));
    QCOMPARE(fixture.shop().rowCount(u"Products"_s), std::optional<qint64>(0));

    prompts.answerFile(fixtures.filePath(u"thai_header_windows874.csv"_s));
    // This file's header row is in Thai and its text in a Windows-874 encoding. It is read after
    // Yes and a confirm, giving two products in the table and two rows in the list.
    prompts.answerAsk(Prompts::Answer::Yes);
    prompts.answerConfirm(true);
    window.action(ProductRegisterRules::Command::Import)->trigger();
    QCOMPARE(fixture.shop().rowCount(u"Products"_s), std::optional<qint64>(2));
    QCOMPARE(window.form().list()->model()->rowCount(), 2);

    const QDir out(fixture.folder());
    prompts.answerFile(out.filePath(u"list.xlsx"_s));
    window.action(ProductRegisterRules::Command::Export)->trigger();
    prompts.answerFile(out.filePath(u"list.csv"_s));
    window.action(ProductRegisterRules::Command::Export)->trigger();
    QFile workbook(out.filePath(u"list.xlsx"_s));
    QVERIFY(workbook.open(QIODevice::ReadOnly));
    // An .xlsx workbook is a ZIP archive, so its first two bytes are PK.
    QCOMPARE(workbook.read(2), "PK"_ba);
    QFile csv(out.filePath(u"list.csv"_s));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // The CSV starts with the UTF-8 byte-order mark and then a header row that uses the raw column
    // names.
    QVERIFY(csv.readAll().startsWith("\xEF\xBB\xBFProductCode,"));
    QCOMPARE(prompts.messageTexts().size(), 2);
}

QTEST_MAIN(TestProductRegisterWindow)
#include "tst_product_register_window.moc"
