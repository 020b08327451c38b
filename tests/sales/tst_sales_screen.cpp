/*
 * Drives SalesScreenWindow end to end over a demo shop on each engine, with ScriptedPrompts
 * answering dialogs and DeviceCommands given "true" as its command. TillFixture creates the shop
 * database and demo data, rebuilds a work database and logs in cashier 2 through AppState. Each
 * test starts a window, triggers its named QActions and types into txtCode. The main test sells,
 * edits, deletes and saves a bill, then reopens it in a second window to check its lines, net
 * amount and stock; the others check the PerPage and row height inputs and the prompt on closing
 * unsaved.
 */
#include "app_state.h"
#include "bill_grid_columns.h"
#include "database.h"
#include "demo_shop.h"
#include "device_commands.h"
#include "sales_screen.h"
#include "scripted_prompts.h"
#include "shop_database.h"
#include "test_database.h"
#include "work_database.h"

#include <QAction>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A demo shop on one engine and the state of cashier 2 (POS right) logged in over it.
class TillFixture
{
public:
    // Any failed step stores its reason in error and returns early, leaving shopDb or workDb empty
    // so isReady reports false. The shop is created and filled before AppState opens its own
    // connection to it.
    explicit TillFixture(const QString &engine)
        : m_shop(engine)
        , state(SettingsStore::atFile(m_shop.folder() + u"/settings.ini"_s))
    {
        if (!m_shop.isOpen()) {
            error = m_shop.error();
            return;
        }
        if (!ShopDatabase::create(m_shop.db(), {1, u"ผู้ดูแลระบบ"_s, u"admin1"_s}, &error)
            || !DemoShop::fill(m_shop.db(), &error))
            return;
        state.shopDb = Database::open(m_shop.connection(), &error);
        state.workDb = WorkDatabase::rebuild(m_shop.folder() + u"/work.db"_s, u"Provinces"_s, &error);
        state.employee.id = 2;
        state.employee.name = u"นายสมปอง ขยันขาย"_s;
        state.employee.right = UserLevel;
        state.employee.rights.posRight1 = true;
    }

    bool isReady() const { return state.shopDb && state.workDb; }
    Database &shop() { return *state.shopDb; }

    // A missing product or failed query falls back to an empty QVariant, which converts to 0.
    double stockOf(const QString &code)
    {
        return shop().scalar(u"SELECT StockQuantity FROM Products WHERE ProductCode = ?"_s, {code}).value_or(QVariant()).toDouble();
    }

    QStringList demoCodes()
    {
        QStringList codes;
        // Takes at most the first two codes starting with 885 in code order, so every run uses the
        // same products; fewer matching rows give a shorter list.
        auto query = shop().query(u"SELECT ProductCode FROM Products WHERE ProductCode LIKE ? ORDER BY ProductCode"_s,
                                  {u"885%"_s});
        while (query && query->next() && codes.size() < 2)
            codes << query->value(0).toString();
        return codes;
    }

private:
    // Declared before state because members are initialised in declaration order and state's
    // settings path uses m_shop's folder.
    TestDatabase m_shop;

public:
    AppState state;
    QString error;
};

// Used as the approval callback and returns false for every request.
bool noApproval(QWidget *, qint64, int, Money)
{
    return false;
}

// Types the code into txtCode and presses Return, the way a scanner would.
void typeCode(SalesScreenWindow &window, const QString &code)
{
    auto *box = window.findChild<QLineEdit *>(u"txtCode"_s);
    QTest::keyClicks(box, code);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

class TestSalesScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cashierSellsSavesAndFindsTheBill_data();
    void cashierSellsSavesAndFindsTheBill();
    void perPageIsAtLeastFive_data();
    void perPageIsAtLeastFive();
    void rowHeightTakesLargeAnswersOnly_data();
    void rowHeightTakesLargeAnswersOnly();
    void closingWithUnsavedChangesAsks_data();
    void closingWithUnsavedChangesAsks();
};

void TestSalesScreen::cashierSellsSavesAndFindsTheBill_data()
{
    TestDatabase::addEngineRows();
}

void TestSalesScreen::cashierSellsSavesAndFindsTheBill()
{
    QFETCH(QString, engine);
    TillFixture till(engine);
    QVERIFY2(till.isReady(), qPrintable(till.error));
    ScriptedPrompts prompts;
    DeviceCommands devices(till.state, prompts, u"true"_s);
    const QStringList codes = till.demoCodes();
    QCOMPARE(codes.size(), 2);
    const double stockA = till.stockOf(codes.at(0));
    const double stockB = till.stockOf(codes.at(1));
    const double stockScale = till.stockOf(u"00123"_s);

    qint64 billNumber = 0;
    Money netAmount;
    {
        SalesScreenWindow window(till.state, prompts, devices, noApproval);
        QVERIFY(window.start());
        QAction *newBill = window.command(u"mnuFileNew"_s);
        QCOMPARE(newBill->text(), u"1.1 เปิดบิลใหม่ Add New"_s);
        QCOMPARE(newBill->shortcut(), QKeySequence(Qt::Key_F1));
        newBill->trigger();
        QVERIFY(window.session().isBillOpen());
        billNumber = window.session().header().refferenceId;
        QVERIFY(billNumber > 0);

        // Four entries make three lines, so the repeated first code adds to its existing line,
        // which then reads 2.
        typeCode(window, codes.at(0));
        typeCode(window, codes.at(1));
        typeCode(window, codes.at(0));
        typeCode(window, u"2200123012500"_s); // 1.250 kg of product 00123
        auto *grid = window.findChild<QTableView *>(u"grdDataGrid"_s);
        QAbstractItemModel *lines = grid->model();
        QCOMPARE(lines->rowCount(), 3);
        QCOMPARE(lines->index(0, BillGridColumns::Quantity).data(Qt::EditRole).toString(), u"2"_s);
        QCOMPARE(lines->index(2, BillGridColumns::ProductCode).data().toString(), u"00123"_s);
        // The scale barcode's 1.250 kg shows as 1.25 on the third line.
        QCOMPARE(lines->index(2, BillGridColumns::Quantity).data(Qt::EditRole).toString(), u"1.25"_s);

        // Setting data through the model takes the same path as an edit made in the grid.
        QVERIFY(lines->setData(lines->index(1, BillGridColumns::Quantity), u"3"_s));
        QCOMPARE(lines->index(1, BillGridColumns::Quantity).data(Qt::EditRole).toString(), u"3"_s);

        grid->setCurrentIndex(lines->index(2, BillGridColumns::SerialNo));
        // Deleting the current row, the scale line, asks for confirmation, so the answer is queued
        // before the action is triggered.
        prompts.answerConfirm(true);
        window.findChild<QAction *>(u"Delete"_s)->trigger();
        QCOMPARE(lines->rowCount(), 2);

        prompts.answerConfirm(true);
        // Saving also asks for confirmation; once it is done, the session is no longer dirty.
        window.command(u"mnuOperateSave"_s)->trigger();
        QVERIFY(!window.session().isDirty());
        netAmount = window.session().header().netAmount;
        QVERIFY(netAmount > Money());
        // txtGrand shows thousands separators, so commas are removed before comparing with
        // netAmount.
        QCOMPARE(window.findChild<QLineEdit *>(u"txtGrand"_s)->text().remove(u','),
                 netAmount.toString());
        // Clearing the prompt record before closing checks that a saved bill closes without
        // showing any prompt.
        prompts.clear();
        QVERIFY(window.close());
        QVERIFY(prompts.shown().isEmpty());
    }

    // A new window over the same state reads the saved bill back from the database.
    SalesScreenWindow again(till.state, prompts, devices, noApproval);
    QVERIFY(again.start());
    QString error;
    QVERIFY2(again.session().showBill(billNumber, &error), qPrintable(error));
    const std::optional<QList<BillLine>> lines = again.session().lines().all();
    QVERIFY(lines);
    QCOMPARE(lines->size(), 2);
    QCOMPARE(lines->at(0).productCode, codes.at(0));
    QCOMPARE(lines->at(0).quantity, 2.0);
    QCOMPARE(lines->at(1).productCode, codes.at(1));
    QCOMPARE(lines->at(1).quantity, 3.0);
    QCOMPARE(again.session().header().netAmount, netAmount);
    // Stock falls by the saved quantities 2 and 3, while the deleted scale line leaves 00123
    // unchanged.
    QCOMPARE(till.stockOf(codes.at(0)), stockA - 2);
    QCOMPARE(till.stockOf(codes.at(1)), stockB - 3);
    QCOMPARE(till.stockOf(u"00123"_s), stockScale);
}

void TestSalesScreen::perPageIsAtLeastFive_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("stored");
    // Both rows run on the first engine only.
    const QString engine = TestDatabase::engines().constFirst();
    QTest::newRow("3 is raised to 5") << engine << u"3"_s << 5;
    QTest::newRow("40 is kept") << engine << u"40"_s << 40;
}

void TestSalesScreen::perPageIsAtLeastFive()
{
    QFETCH(QString, engine);
    QFETCH(QString, answer);
    QFETCH(int, stored);
    TillFixture till(engine);
    QVERIFY2(till.isReady(), qPrintable(till.error));
    ScriptedPrompts prompts;
    DeviceCommands devices(till.state, prompts, u"true"_s);
    SalesScreenWindow window(till.state, prompts, devices, noApproval);
    QVERIFY(window.start());

    prompts.answerInput(answer);
    window.command(u"mnuPerPage"_s)->trigger();
    // An answer of 3 is stored as 5, and 40 is stored as it is.
    QCOMPARE(till.state.settings().number(SettingsStore::SettingsSection, u"PerPage"_s), stored);
    // The menu text ends with two spaces followed by the stored number.
    QVERIFY(window.command(u"mnuPerPage"_s)->text().endsWith(u"  "_s + QString::number(stored)));
}

void TestSalesScreen::rowHeightTakesLargeAnswersOnly_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("height");
    const QString engine = TestDatabase::engines().constFirst();
    // The first answer of 500 sets the height. A second answer of 50 leaves it at 500, 200 gives
    // 340, and cancelling keeps 500.
    QTest::newRow("50 changes nothing") << engine << QStringList{u"500"_s, u"50"_s} << 500;
    QTest::newRow("200 becomes 340") << engine << QStringList{u"500"_s, u"200"_s} << 340;
    QTest::newRow("cancel changes nothing") << engine << QStringList{u"500"_s, QString()} << 500;
}

void TestSalesScreen::rowHeightTakesLargeAnswersOnly()
{
    QFETCH(QString, engine);
    QFETCH(QStringList, answers);
    QFETCH(int, height);
    TillFixture till(engine);
    QVERIFY2(till.isReady(), qPrintable(till.error));
    ScriptedPrompts prompts;
    DeviceCommands devices(till.state, prompts, u"true"_s);
    SalesScreenWindow window(till.state, prompts, devices, noApproval);
    QVERIFY(window.start());

    for (const QString &answer : answers) {
        // A null QString in the list stands for cancelling, so it is sent as no answer.
        prompts.answerInput(answer.isNull() ? std::nullopt : std::optional<QString>(answer));
        window.command(u"mnuRowHeigh"_s)->trigger();
    }
    QCOMPARE(window.rowHeightTwips(), height);
}

void TestSalesScreen::closingWithUnsavedChangesAsks_data()
{
    TestDatabase::addEngineRows();
}

void TestSalesScreen::closingWithUnsavedChangesAsks()
{
    QFETCH(QString, engine);
    TillFixture till(engine);
    QVERIFY2(till.isReady(), qPrintable(till.error));
    ScriptedPrompts prompts;
    DeviceCommands devices(till.state, prompts, u"true"_s);
    SalesScreenWindow window(till.state, prompts, devices, noApproval);
    QVERIFY(window.start());
    window.command(u"mnuFileNew"_s)->trigger();
    typeCode(window, till.demoCodes().constFirst());
    QVERIFY(window.session().isDirty());
    const qint64 billNumber = window.session().header().refferenceId;

    prompts.clear();
    // Answering no still lets close succeed; the one recorded prompt must be a Confirm with the
    // exact title and text.
    prompts.answerConfirm(false);
    QVERIFY(window.close());
    QCOMPARE(prompts.shown().size(), 1);
    QCOMPARE(prompts.shown().constFirst().kind, ShownPrompt::Kind::Confirm);
    QCOMPARE(prompts.shown().constFirst().title, u"จัดเก็บข้อมูล"_s);
    QCOMPARE(prompts.shown().constFirst().text,
             u"ข้อมูลถูกเปลี่ยแปลง\nคุณต้องการบันทึกข้อมูล ก่อนปิดโปรแกรมหรือไม่..."_s);
    // nothing was saved on the bill, so it goes with the screen
    QCOMPARE(till.shop().scalar(u"SELECT COUNT(*) FROM SaleOrder WHERE RefferenceId = ?"_s, {billNumber})->toInt(), 0);
}

// QTEST_MAIN is used here, not the GUI-less form, because the test builds widgets and sends them
// key clicks.
QTEST_MAIN(TestSalesScreen)
#include "tst_sales_screen.moc"
