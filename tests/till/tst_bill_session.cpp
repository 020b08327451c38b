/*
 * Drives BillSession, the logic behind the bill screen, against a shop prepared by SalesFixture.
 * It covers starting a session, opening bills, entering codes, editing and deleting lines,
 * discounts, saving, showing a saved bill and closing the screen. Entered lines go to the
 * fixture's work database, since filling that database makes adding a line fail, and they reach
 * SaleOrderDetails in the shop on saveBill. The disk-full cases run only on SQLite, where a page
 * limit makes the file run out of room. After a failed save, the session keeps its lines and the
 * shop's detail table stays untouched.
 */
#include "data/database.h"
#include "tests/till/sales_fixture.h"
#include "till/bill_session.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestBillSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ringsUpSavesAndFindsBill_data() { TestDatabase::addEngineRows(); }
    void ringsUpSavesAndFindsBill();
    void typedDiscountReplacesRate_data() { TestDatabase::addEngineRows(); }
    void typedDiscountReplacesRate();
    void newBillTakesPreviousVatRate_data() { TestDatabase::addEngineRows(); }
    void newBillTakesPreviousVatRate();
    void reusesEmptyBillOnAnswer_data() { TestDatabase::addEngineRows(); }
    void reusesEmptyBillOnAnswer();
    void closingDeletesOnlyEmptyOpenBill_data();
    void closingDeletesOnlyEmptyOpenBill();
    void customerSellsAtPriceLevel_data() { TestDatabase::addEngineRows(); }
    void customerSellsAtPriceLevel();
    void weighedLineRoundsOnceToSatang_data() { TestDatabase::addEngineRows(); }
    void weighedLineRoundsOnceToSatang();
    void billKeptWhenDiskIsFull();
    void everyStepSaysInThaiThatTheDiskIsFull();
};

namespace {

// Three products and one customer: 8850001 at 7 with stock 50, 8850002 at 250 with stock 10, and
// 00123 at 160 with stock 35. Product 00123 sells at 150 or 140 on the price levels, and customer
// C1 is on level 2.
bool addShelf(SalesFixture &fixture)
{
    return fixture.addProduct(TestProduct(u"8850001"_s, u"น้ำดื่ม"_s, 7, 2, 50))
           && fixture.addProduct(TestProduct(u"8850002"_s, u"ปลั๊กพ่วง"_s, 250, 1, 10))
           && fixture.addProduct(TestProduct(u"00123"_s, u"หมูสับ"_s, 160, 0, 35).levels({150, 140}))
           && fixture.addCustomer(u"C1"_s, u"ร้านป้าแดง"_s, 2);
}

// A shop with the shelf and a session that has opened its first bill.
struct OpenedBill
{
    // Each step runs only if the one before it succeeded; why() joins the fixture's error with the
    // error that start wrote.
    explicit OpenedBill(const QString &engine)
        : fixture(engine)
    {
        if (!fixture.isReady() || !addShelf(fixture))
            return;
        session.emplace(fixture.context());
        if (session->start(&error))
            first = session->openNewBill(SalesFixture::saleTime(), Money());
    }

    bool isOpen() const { return first.status == NewBillOutcome::Status::Opened; }
    QString why() const { return fixture.error() + error; }

    SalesFixture fixture;
    // Optional because the session is built only once the fixture is ready and stocked. Members
    // are destroyed in reverse order, so the session goes before the fixture whose context it was
    // built from.
    std::optional<BillSession> session;
    NewBillOutcome first;
    QString error;
};

} // namespace

void TestBillSession::ringsUpSavesAndFindsBill()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady() && addShelf(fixture), qPrintable(fixture.error()));
    QString error;
    qint64 billNumber = 0;
    {
        // The first session lives in its own block, so it is gone, with its screen closed, before
        // a second session reads the saved bill back.
        BillSession session(fixture.context());
        QVERIFY2(session.start(&error), qPrintable(error));
        const NewBillOutcome opened = session.openNewBill(SalesFixture::saleTime(), Money());
        QCOMPARE(opened.status, NewBillOutcome::Status::Opened);
        billNumber = opened.billNumber;
        QCOMPARE(session.header().refferenceId, billNumber);
        QVERIFY(session.isBillOpen());
        QVERIFY(!session.isDirty());

        // The first code entered sets the header time to 10:01:02, and later entries leave it as
        // it is.
        QCOMPARE(session.enterCode(u"8850001"_s, QTime(10, 1, 2)).action, EntryOutcome::Action::LineAdded);
        QCOMPARE(session.header().atTime, u"10:01:02"_s);
        QCOMPARE(session.enterCode(u"8850002"_s, QTime(10, 1, 5)).action, EntryOutcome::Action::LineAdded);
        // Entering 8850001 a second time merges into its existing line instead of adding a line.
        QCOMPARE(session.enterCode(u"8850001"_s, QTime(10, 1, 7)).action, EntryOutcome::Action::LineMerged);
        // This code comes back as a line of product 00123 with quantity 12.505, as the reopened
        // bill shows.
        QCOMPARE(session.enterCode(u"2200123125057"_s, QTime(10, 1, 9)).action, EntryOutcome::Action::LineAdded);
        QCOMPARE(session.header().atTime, u"10:01:02"_s);
        QCOMPARE(session.editLine(1, LineField::Quantity, u"3"_s).status, LineEditOutcome::Status::Changed);
        QVERIFY2(session.deleteLine(2, &error), qPrintable(error));
        QVERIFY(session.isDirty());
        // 3 × 7.00 VAT included + 12.505 × 160.00 without VAT
        QCOMPARE(session.totals().sumTotal, *Money::fromString(u"2021.80"_s));
        // VAT is taken out of the VAT-included amount only: 21.00 × 7 / 107 = 1.3738, shown as
        // 1.37, while the net stays equal to the sum.
        QCOMPARE(session.totals().vatTotal, *Money::fromString(u"1.37"_s));
        QCOMPARE(session.totals().netAmount, *Money::fromString(u"2021.80"_s));
        QVERIFY2(session.saveBill(&error), qPrintable(error));
        QVERIFY(!session.isDirty());
        QVERIFY2(session.closeScreen(&error), qPrintable(error));
    }

    BillSession reopened(fixture.context());
    QVERIFY2(reopened.start(&error), qPrintable(error));
    // A freshly started session shows no bill, so it has no lines until showBill loads one.
    QCOMPARE(reopened.lines().count(), std::optional<int>(0));
    QVERIFY2(reopened.showBill(billNumber, &error), qPrintable(error));
    const auto lines = reopened.lines().all();
    QVERIFY(lines);
    QCOMPARE(lines->size(), 2);
    QCOMPARE(lines->at(0).productCode, u"8850001"_s);
    QCOMPARE(lines->at(0).quantity, 3.0);
    QCOMPARE(lines->at(1).productCode, u"00123"_s);
    QCOMPARE(lines->at(1).quantity, 12.505);
    QCOMPARE(reopened.totals().netAmount, *Money::fromString(u"2021.80"_s));
    QCOMPARE(reopened.header().atTime, u"10:01:02"_s);
    QVERIFY(!reopened.isDirty());
    // Saving takes the sold quantity off stock: 50 − 3 = 47.
    QCOMPARE(fixture.productNumber(u"8850001"_s, u"StockQuantity"_s), 47.0);
    QCOMPARE(fixture.productNumber(u"8850002"_s, u"StockQuantity"_s), 10.0);
    // stock is a single-precision column
    QVERIFY(qAbs(fixture.productNumber(u"00123"_s, u"StockQuantity"_s) - (35.0 - 12.505)) < 1e-4);
    // Showing a number that was never saved fails, with an error that names that number.
    QVERIFY(!reopened.showBill(billNumber + 1, &error));
    QVERIFY(error.contains(QString::number(billNumber + 1)));
}

void TestBillSession::typedDiscountReplacesRate()
{
    QFETCH(QString, engine);
    OpenedBill bill(engine);
    QVERIFY2(bill.isOpen(), qPrintable(bill.why()));
    BillSession &session = *bill.session;
    QString error;
    session.enterCode(u"8850002"_s, QTime(10, 0));
    QVERIFY(session.setDiscountRate(Money::fromBaht(5), &error));
    // A rate of 5 on the 250.00 line gives a discount of 12.50.
    QCOMPARE(session.totals().discount, *Money::fromString(u"12.50"_s));
    // Typing an amount clears the rate, so the discount is a flat 10 and the net is (250 − 10) ×
    // 1.07 = 256.80.
    QVERIFY(session.setDiscountAmount(Money::fromBaht(10), &error));
    QCOMPARE(session.header().discountRate, Money());
    QCOMPARE(session.totals().discount, Money::fromBaht(10));
    QCOMPARE(session.totals().netAmount, *Money::fromString(u"256.80"_s));

    // A bill discount past the largest amount is refused and the bill keeps its discount.
    QVERIFY(!session.setDiscountAmount(Money::fromBaht(10'000'000), &error));
    // The refusal names the largest amount, 9,999,999.99. A rate of −10,000,000 is refused as
    // well, and the discount stays at 10.
    QVERIFY2(error.contains(u"9,999,999.99"_s), qPrintable(error));
    QVERIFY(!session.setDiscountRate(Money::fromBaht(-10'000'000), &error));
    QCOMPARE(session.totals().discount, Money::fromBaht(10));
}

void TestBillSession::newBillTakesPreviousVatRate()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady() && addShelf(fixture), qPrintable(fixture.error()));
    // A saved bill 670700041 at VAT rate 10 makes the new bill 670700042 and carries the rate
    // over, so the 250.00 line carries 25 of VAT.
    QVERIFY(fixture.addBill(670700041, 7, 100, 10, {u"8850002"_s}));
    BillSession session(fixture.context());
    QString error;
    QVERIFY(session.start(&error));
    const NewBillOutcome opened = session.openNewBill(SalesFixture::saleTime(), Money());
    QCOMPARE(opened.billNumber, qint64(670700042));
    QCOMPARE(session.header().vatRate, 10.0);
    session.enterCode(u"8850002"_s, QTime(10, 0));
    QCOMPARE(session.totals().vatTotal, Money::fromBaht(25));
}

void TestBillSession::reusesEmptyBillOnAnswer()
{
    QFETCH(QString, engine);
    OpenedBill bill(engine);
    QVERIFY2(bill.isOpen(), qPrintable(bill.why()));
    BillSession &session = *bill.session;
    const NewBillOutcome &first = bill.first;
    // The first bill is still empty, so a plain open asks about reusing it instead of taking a new
    // number.
    const NewBillOutcome asked = session.openNewBill(SalesFixture::saleTime(), Money());
    QCOMPARE(asked.status, NewBillOutcome::Status::AskReuse);
    QCOMPARE(asked.billNumber, first.billNumber);
    // Reusing a minute later moves the header time from 09:30:15 to 09:31:15 and keeps the same
    // number.
    const NewBillOutcome reused =
        session.openNewBill(SalesFixture::saleTime().addSecs(60), Money(), EmptyBillChoice::Reuse);
    QCOMPARE(reused.status, NewBillOutcome::Status::Reused);
    QCOMPARE(session.header().refferenceId, first.billNumber);
    QCOMPARE(session.header().atTime, u"09:31:15"_s);
    // Answering OpenNew takes the next number even though the current bill is empty.
    const NewBillOutcome second =
        session.openNewBill(SalesFixture::saleTime(), Money(), EmptyBillChoice::OpenNew);
    QCOMPARE(second.billNumber, first.billNumber + 1);
}

void TestBillSession::closingDeletesOnlyEmptyOpenBill_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("sell");
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("kept");

    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(engine), name) << engine;
        };
        row("nothing sold") << false << false << false;
        row("sold and saved") << true << true << true;
        // A line entered but never saved leaves the stored bill empty, so closing deletes it just
        // like an unsold bill.
        row("sold, not saved") << true << false << false;
    }
}

void TestBillSession::closingDeletesOnlyEmptyOpenBill()
{
    QFETCH(QString, engine);
    QFETCH(bool, sell);
    QFETCH(bool, save);
    QFETCH(bool, kept);
    OpenedBill bill(engine);
    QVERIFY2(bill.isOpen(), qPrintable(bill.why()));
    BillSession &session = *bill.session;
    // A bill numbered 0 is added as well. The kept row ends with one row and the others with none,
    // so closing removes bill 0 too.
    QVERIFY(bill.fixture.addBill(0, 7, 0));
    QString error;
    if (sell)
        session.enterCode(u"8850001"_s, QTime(10, 0));
    if (save)
        QVERIFY2(session.saveBill(&error), qPrintable(error));
    QVERIFY2(session.closeScreen(&error), qPrintable(error));
    QCOMPARE(bill.fixture.shop().rowCount(u"SaleOrder"_s), std::optional<qint64>(kept ? 1 : 0));
}

void TestBillSession::customerSellsAtPriceLevel()
{
    QFETCH(QString, engine);
    OpenedBill bill(engine);
    QVERIFY2(bill.isOpen(), qPrintable(bill.why()));
    BillSession &session = *bill.session;
    QString error;
    session.setCustomer(u"C1"_s, u"ร้านป้าแดง"_s, 2);
    QCOMPARE(session.enterCode(u"00123"_s, QTime(10, 0)).action, EntryOutcome::Action::LineAdded);
    // Customer C1 is on level 2, so 00123 sells at 140 instead of 160.
    QCOMPARE(session.totals().sumTotal, Money::fromBaht(140));
    QVERIFY2(session.saveBill(&error), qPrintable(error));

    BillSession again(bill.fixture.context());
    QVERIFY(again.start(&error));
    QVERIFY2(again.showBill(bill.first.billNumber, &error), qPrintable(error));
    QCOMPARE(again.header().customerId, u"C1"_s);
    // Showing the saved bill in another session restores its customer and price level 2.
    QCOMPARE(again.priceLevel(), 2);
}

void TestBillSession::weighedLineRoundsOnceToSatang()
{
    QFETCH(QString, engine);
    OpenedBill bill(engine);
    QVERIFY2(bill.isOpen(), qPrintable(bill.why()));
    QVERIFY2(bill.fixture.addProduct(TestProduct(u"00456"_s, u"กล้วยหอม"_s, 1.99)), qPrintable(bill.fixture.error()));
    BillSession &session = *bill.session;
    // A code starting with * sets the quantity for the next product entered instead of adding a
    // line.
    QCOMPARE(session.enterCode(u"*2.505"_s, QTime(10, 0)).action, EntryOutcome::Action::QuantitySet);
    QCOMPARE(session.enterCode(u"00456"_s, QTime(10, 0)).action, EntryOutcome::Action::LineAdded);
    // 2.505 × 1.99 = 4.98495: the line shows 4.98 and the bill adds up to what its lines show
    const Money shown = *Money::fromString(u"4.98"_s);
    QCOMPARE(session.lines().all()->first().totalAmount, shown);
    QCOMPARE(session.totals().sumTotal, shown);
    QString error;
    QVERIFY2(session.saveBill(&error), qPrintable(error));
    auto stored = bill.fixture.shop().query(
        u"SELECT h.SumTotal, h.NetAmount, (SELECT SUM(d.TotalAmount) FROM SaleOrderDetails d "
        "WHERE d.RefferenceId = h.RefferenceId) FROM SaleOrder h WHERE h.RefferenceId = ?"_s,
        {bill.first.billNumber});
    QVERIFY2(stored && stored->next(), qPrintable(bill.fixture.shop().lastError()));
    // The header's SumTotal and NetAmount and the sum of the stored line totals all equal the
    // rounded 4.98, not 4.98495 or a second rounding of it.
    QCOMPARE(Money::fromVariant(stored->value(0)), shown);
    QCOMPARE(Money::fromVariant(stored->value(1)), shown);
    QCOMPARE(Money::fromVariant(stored->value(2)), shown);
}

void TestBillSession::billKeptWhenDiskIsFull()
{
    // QSKIP ends the case as skipped when SQLite is not among the engines being run.
    if (!TestDatabase::engines().contains(u"sqlite"_s))
        QSKIP("a full disk is played on a SQLite file");
    OpenedBill bill(u"sqlite"_s);
    QVERIFY2(bill.isOpen(), qPrintable(bill.why()));
    BillSession &session = *bill.session;
    Database &shop = bill.fixture.shop();
    // Sixty unregistered lines are entered while there is still room.
    constexpr int Lines = 60;
    for (int line = 0; line < Lines; ++line) {
        const QString code = u"UNREGISTERED-%1"_s.arg(line);
        QCOMPARE(session.addUnregistered(code, 1, QTime(10, 0)).action, EntryOutcome::Action::LineAdded);
    }
    // fill the shop file up to a size it may not pass
    QVERIFY(shop.exec(u"CREATE TABLE Filler (Body TEXT)"_s));
    // The page limit lets the file grow by only two pages. Rows of 3000 characters are then
    // inserted until one fails, and the failure must be reported as DiskFull.
    QVERIFY(shop.exec(u"PRAGMA max_page_count = %1"_s.arg(shop.scalar(u"PRAGMA page_count"_s)->toLongLong() + 2)));
    while (shop.exec(u"INSERT INTO Filler (Body) VALUES (?)"_s, {QString(3000, u'ก')})) {
    }
    QCOMPARE(shop.lastFailure(), Database::Failure::DiskFull);

    QString error;
    // The failed save reports the disk-full message, keeps all 60 lines in the session and leaves
    // none of them in SaleOrderDetails.
    QVERIFY(!session.saveBill(&error));
    QVERIFY2(error.startsWith(u"พื้นที่ดิสก์เต็ม"_s), qPrintable(error));
    QCOMPARE(session.lines().all()->size(), Lines);
    const qint64 billNumber = session.header().refferenceId;
    const QString savedLines = u"SELECT COUNT(*) FROM SaleOrderDetails WHERE RefferenceId = ?"_s;
    QCOMPARE(shop.scalar(savedLines, {billNumber})->toInt(), 0);

    // once there is room the same bill saves, once
    QVERIFY(shop.exec(u"PRAGMA max_page_count = 1000000"_s));
    // Once the limit is raised the bill saves, and saving it a second time still leaves exactly 60
    // stored lines, not 120.
    QVERIFY2(session.saveBill(&error), qPrintable(error));
    QVERIFY2(session.saveBill(&error), qPrintable(error));
    QCOMPARE(shop.scalar(savedLines, {billNumber})->toInt(), Lines);
}

namespace {

// Lets the SQLite file grow by no more than a page from here on, then fills it.
bool fillUp(Database &db)
{
    // Returns false if the page count cannot be read or the table or limit cannot be set.
    // Otherwise it reports whether the last insert failed with DiskFull.
    const auto pages = db.scalar(u"PRAGMA page_count"_s);
    if (!pages || !db.exec(u"CREATE TABLE Filler (Body TEXT)"_s)
        || !db.exec(u"PRAGMA max_page_count = %1"_s.arg(pages->toLongLong() + 2)))
        return false;
    // smaller and smaller rows, so that not even a short line finds room
    for (const int size : {3000, 300, 30, 1}) {
        // The loop body is empty: each call inserts one row, and the loop ends at the first insert
        // that fails.
        while (db.exec(u"INSERT INTO Filler (Body) VALUES (?)"_s, {QString(size, u'ก')})) {
        }
    }
    return db.lastFailure() == Database::Failure::DiskFull;
}

} // namespace

void TestBillSession::everyStepSaysInThaiThatTheDiskIsFull()
{
    if (!TestDatabase::engines().contains(u"sqlite"_s))
        QSKIP("a full disk is played on a SQLite file");
    const QString diskFull = u"พื้นที่ดิสก์เต็ม"_s;
    {
        OpenedBill bill(u"sqlite"_s);
        QVERIFY2(bill.isOpen(), qPrintable(bill.why()));
        // With the work database full, up to 5000 lines are tried; the last outcome must be Failed
        // with an error that starts with the disk-full message.
        QVERIFY(fillUp(bill.fixture.work()));
        // the lines' own pages fill last
        EntryOutcome line;
        for (int added = 0; added < 5000 && line.action != EntryOutcome::Action::Failed; ++added)
            line = bill.session->addUnregistered(u"UNREGISTERED-%1"_s.arg(added), 1, QTime(10, 0));
        QCOMPARE(line.action, EntryOutcome::Action::Failed);
        QVERIFY2(line.error.startsWith(diskFull), qPrintable(line.error));
    }
    {
        OpenedBill bill(u"sqlite"_s);
        QVERIFY2(bill.isOpen(), qPrintable(bill.why()));
        QCOMPARE(bill.session->addUnregistered(u"UNREGISTERED"_s, 1, QTime(10, 0)).action,
                 EntryOutcome::Action::LineAdded);
        QString error;
        QVERIFY2(bill.session->saveBill(&error), qPrintable(error));
        // One bill is saved while there is still room, and then the shop file is filled.
        QVERIFY(fillUp(bill.fixture.shop()));
        // bills are opened and saved until the shop file has no room left for the next step
        QString failure;
        // Each round opens a new bill, adds a line and saves it. The loop stops when opening
        // fails, whose message text becomes the failure, or when saveBill writes its error, and
        // after 500 rounds at most.
        for (int round = 0; round < 500 && failure.isEmpty(); ++round) {
            const NewBillOutcome opened =
                bill.session->openNewBill(SalesFixture::saleTime(), Money(), EmptyBillChoice::OpenNew);
            if (opened.status == NewBillOutcome::Status::Failed) {
                QVERIFY(opened.message);
                failure = opened.message->text;
            } else if (bill.session->addUnregistered(u"U%1"_s.arg(round), 1, QTime(10, 0)).action
                           != EntryOutcome::Action::LineAdded
                       || !bill.session->saveBill(&failure)) {
                QVERIFY(!failure.isEmpty());
            }
        }
        // Whichever step failed, its text must contain the disk-full message.
        QVERIFY2(failure.contains(diskFull), qPrintable(failure));
    }
}

QTEST_GUILESS_MAIN(TestBillSession)
#include "tst_bill_session.moc"
