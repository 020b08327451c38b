/*
 * Tests ItemEntry, which turns what the cashier types into the code box into bill lines through
 * BillLines. enter handles a '*n' quantity prefix, a '+' free-gift mark, list searches starting
 * with '/', '\\' or '.', the '***' price-list request, and product codes. It returns an
 * EntryOutcome whose action tells the caller what happened. The quantity and gift flags it sets
 * apply to the next code entered. addPicked, addUnregistered and importPriceList finish the cases
 * where the caller first shows a list or asks a question. Every test runs per database engine over
 * the same standard products.
 */
#include "sale/bill_lines.h"
#include "tests/till/sales_fixture.h"
#include "till/item_entry.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(EntryOutcome::Action)

class TestItemEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // These _data slots give the engine column that the FIXTURE macro fetches.
    void mergesRepeatedCode_data() { TestDatabase::addEngineRows(); }
    void mergesRepeatedCode();
    void addsFreeGiftAsOwnLine_data() { TestDatabase::addEngineRows(); }
    void addsFreeGiftAsOwnLine();
    void readsScaleLabels_data();
    void readsScaleLabels();
    void pricesForCustomer_data();
    void pricesForCustomer();
    void findsBySecondCodeAndApostrophe_data() { TestDatabase::addEngineRows(); }
    void findsBySecondCodeAndApostrophe();
    void listsProducts_data();
    void listsProducts();
    void asksAboutUnknownCode_data() { TestDatabase::addEngineRows(); }
    void asksAboutUnknownCode();
    void sellsSetWithComponents_data() { TestDatabase::addEngineRows(); }
    void sellsSetWithComponents();
    void reportsShortageAndGoesOn_data() { TestDatabase::addEngineRows(); }
    void reportsShortageAndGoesOn();
    void stopsAtCreditLimit_data() { TestDatabase::addEngineRows(); }
    void stopsAtCreditLimit();
    void importsCustomerPriceList_data() { TestDatabase::addEngineRows(); }
    void importsCustomerPriceList();
    void refusesQuantitiesBeyondBounds_data() { TestDatabase::addEngineRows(); }
    void refusesQuantitiesBeyondBounds();
    void keepsSetsAndTotalsWithinBounds_data();
    void keepsSetsAndTotalsWithinBounds();
};

namespace {

// The fixture's shop with a few products of every VAT kind.
bool addStandardProducts(SalesFixture &fixture)
{
    // TestProduct takes a code, a name, a price and a VAT kind. A also gets the second code A2 and
    // the level prices 9, 8 and 7 that pricesForCustomer reads.
    return fixture.addProduct(TestProduct(u"A"_s, u"น้ำดื่ม"_s, 10, 2).secondCode(u"A2"_s).levels({9, 8, 7}))
           && fixture.addProduct(TestProduct(u"B"_s, u"ปลั๊กพ่วง"_s, 100, 1))
           && fixture.addProduct(TestProduct(u"C"_s, u"ไข่ไก่"_s, 107, 2))
           && fixture.addProduct(TestProduct(u"00123"_s, u"หมูสับ"_s, 160, 0));
}

} // namespace

// Fetches the engine itself, then declares the fixture, a BillLines over the fixture's work() and
// an ItemEntry bound to both, failing the test early if setup does.
#define FIXTURE(variable)                                                                                              \
    QFETCH(QString, engine);                                                                                           \
    SalesFixture variable(engine);                                                                                     \
    QVERIFY2(variable.isReady(), qPrintable(variable.error()));                                                        \
    QVERIFY2(addStandardProducts(variable), qPrintable(variable.error()));                                            \
    BillLines lines(variable.work());                                                                                  \
    ItemEntry entry(variable.context(), lines)

void TestItemEntry::mergesRepeatedCode()
{
    FIXTURE(fixture);
    const SaleTerms terms;
    // '*3' only sets the quantity for the next code, shown as the hint; adding a line puts the
    // hint back to 1.
    QCOMPARE(entry.enter(u"*3"_s, terms).action, EntryOutcome::Action::QuantitySet);
    QCOMPARE(entry.quantityHint(), u"* 3"_s);
    const EntryOutcome first = entry.enter(u"A"_s, terms);
    QCOMPARE(first.action, EntryOutcome::Action::LineAdded);
    QVERIFY(first.firstLine);
    QCOMPARE(entry.quantityHint(), u"* 1"_s);
    // A second scan of the same code merges into the existing line. The line ends at 3 + 1 = 4
    // units and 40 baht. A is VAT kind 2, so its VAT is taken out of the price: 40 × 7 / 107 =
    // 2.62.
    const EntryOutcome second = entry.enter(u"A"_s, terms);
    QCOMPARE(second.action, EntryOutcome::Action::LineMerged);
    QCOMPARE(second.serialNo, first.serialNo);

    const auto all = lines.all();
    QVERIFY(all);
    QCOMPARE(all->size(), 1);
    QCOMPARE(all->at(0).quantity, 4.0);
    QCOMPARE(all->at(0).totalAmount, Money::fromBaht(40));
    QCOMPARE(all->at(0).vatAmount.toString(), u"2.62"_s);
}

void TestItemEntry::addsFreeGiftAsOwnLine()
{
    FIXTURE(fixture);
    const SaleTerms terms;
    entry.enter(u"A"_s, terms);
    // '+' marks only the next code as a gift. That code goes on its own line at zero price with
    // the gift model text, and the flag clears afterwards.
    QCOMPARE(entry.enter(u"+"_s, terms).action, EntryOutcome::Action::FreeGiftSet);
    QCOMPARE(entry.quantityHint(), u"+ "_s);
    QCOMPARE(entry.enter(u"A"_s, terms).action, EntryOutcome::Action::LineAdded);
    // the next scan of A adds to the paid line, never to the gift
    QCOMPARE(entry.enter(u"A"_s, terms).action, EntryOutcome::Action::LineMerged);

    const auto all = lines.all();
    QVERIFY(all);
    QCOMPARE(all->size(), 2);
    QCOMPARE(all->at(0).quantity, 2.0);
    QCOMPARE(all->at(0).unitPrice, Money::fromBaht(10));
    QCOMPARE(all->at(1).unitPrice, Money());
    QCOMPARE(all->at(1).totalAmount, Money());
    QCOMPARE(all->at(1).model, u"* แถม *"_s);
    QVERIFY(!entry.freeItemNext());
}

void TestItemEntry::readsScaleLabels_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("scan");
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("quantity");

    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(engine), name) << engine;
        };
        // A 13-character scan starting with 22 is read as a scale label. The next five characters
        // give code 00123 and the five after that give 12505, read as 12.505 units; the last
        // character plays no part in either. A scan with prefix 21, or one of 12 characters, is
        // looked up as a plain code with quantity 1.
        row("label of prefix 22") << u"2200123125057"_s << u"00123"_s << 12.505;
        row("prefix 21 is a code") << u"2100123125057"_s << u"2100123125057"_s << 1.0;
        row("twelve characters is a code") << u"220012312505"_s << u"220012312505"_s << 1.0;
    }
}

void TestItemEntry::readsScaleLabels()
{
    QFETCH(QString, scan);
    QFETCH(QString, code);
    QFETCH(double, quantity);
    FIXTURE(fixture);
    // Products whose whole codes look like labels, so the plain-code rows have something to find.
    QVERIFY(fixture.addProduct(TestProduct(u"2100123125057"_s, u"สินค้ารหัสยาว"_s, 5)));
    QVERIFY(fixture.addProduct(TestProduct(u"220012312505"_s, u"สินค้ารหัสสิบสองหลัก"_s, 5)));

    const EntryOutcome outcome = entry.enter(scan, SaleTerms());
    QCOMPARE(outcome.action, EntryOutcome::Action::LineAdded);
    const auto line = lines.line(outcome.serialNo);
    QVERIFY(line);
    QCOMPARE(line->productCode, code);
    QCOMPARE(line->quantity, quantity);
}

void TestItemEntry::pricesForCustomer_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("priceLevel");
    QTest::addColumn<bool>("promotion");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("price");

    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(engine), name) << engine;
        };
        // Price level n from 1 to 3 sells at price n+1, and level 8 falls back to the base price
        // 10. C1's own promotion price of 6.5 wins over the level when the line comes from the
        // code box or the name list, but not from the code-prefix list.
        row("walk-in level 0") << 0 << false << int(EntrySource::CodeBox) << u"10"_s;
        row("level 1 sells at price 2") << 1 << false << int(EntrySource::CodeBox) << u"9"_s;
        row("level 2 sells at price 3") << 2 << false << int(EntrySource::CodeBox) << u"8"_s;
        row("level 8 sells at price 1") << 8 << false << int(EntrySource::CodeBox) << u"10"_s;
        row("own price beats the level") << 2 << true << int(EntrySource::CodeBox) << u"6.5"_s;
        row("own price from the name list") << 2 << true << int(EntrySource::NameWordsList) << u"6.5"_s;
        row("no own price from the code list") << 2 << true << int(EntrySource::CodePrefixList) << u"8"_s;
    }
}

void TestItemEntry::pricesForCustomer()
{
    QFETCH(int, priceLevel);
    QFETCH(bool, promotion);
    QFETCH(int, source);
    QFETCH(QString, price);
    FIXTURE(fixture);
    QVERIFY(fixture.addCustomer(u"C1"_s, u"ร้านป้าแดง"_s, priceLevel));
    // A promotion for another customer, C9, is there to show that only C1's own promotions apply.
    QVERIFY(fixture.addPromotion(u"C9"_s, u"A"_s, 1));
    if (promotion)
        QVERIFY(fixture.addPromotion(u"C1"_s, u"A"_s, 6.5));

    SaleTerms terms;
    terms.customerId = u"C1"_s;
    terms.priceLevel = priceLevel;
    const EntryOutcome outcome = source == int(EntrySource::CodeBox)
                                     ? entry.enter(u"A"_s, terms)
                                     : entry.addPicked(u"A"_s, EntrySource(source), terms);
    QCOMPARE(outcome.action, EntryOutcome::Action::LineAdded);
    QCOMPARE(lines.line(outcome.serialNo)->unitPrice, *Money::fromString(price));
}

void TestItemEntry::findsBySecondCodeAndApostrophe()
{
    FIXTURE(fixture);
    // The apostrophe in the code must match literally. O'NEIL is VAT kind 1, so VAT is added on
    // top: 250 × 7 / 100 = 17.50.
    QVERIFY(fixture.addProduct(TestProduct(u"O'NEIL"_s, u"เสื้อยืด O'Neil"_s, 250, 1)));
    // A2 is A's second code, and the line records A's main code.
    EntryOutcome outcome = entry.enter(u"A2"_s, SaleTerms());
    QCOMPARE(outcome.action, EntryOutcome::Action::LineAdded);
    QCOMPARE(lines.line(outcome.serialNo)->productCode, u"A"_s);

    outcome = entry.enter(u"O'NEIL"_s, SaleTerms());
    QCOMPARE(outcome.action, EntryOutcome::Action::LineAdded);
    const auto line = lines.line(outcome.serialNo);
    QCOMPARE(line->productName, u"เสื้อยืด O'Neil"_s);
    QCOMPARE(line->vatAmount, Money::fromBaht(1750).scaledBy(1, 100));
}

void TestItemEntry::listsProducts_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("source");
    QTest::addColumn<QStringList>("codes");

    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(engine), name) << engine;
        };
        // '/' and '\\' search names for every word, in any order and letter case, and list matches
        // in name order. Apostrophe, '%' and '_' match only themselves. '.' followed by text
        // searches codes by prefix without regard to case, and a lone '.' lists every product in
        // code order.
        row("every word in any order") << u"/ab cd"_s << int(EntrySource::NameWordsList)
                                       << QStringList{u"N1"_s, u"N3"_s};
        row("backslash and letter case") << u"\\AB"_s << int(EntrySource::NameWordsList)
                                         << QStringList{u"N2"_s, u"N1"_s, u"N3"_s};
        row("apostrophe and percent are plain") << u"/o'clock 50%"_s << int(EntrySource::NameWordsList)
                                                << QStringList{u"N4"_s};
        row("code prefix") << u".n"_s << int(EntrySource::CodePrefixList)
                           << QStringList{u"N1"_s, u"N2"_s, u"N3"_s, u"N4"_s};
        row("underscore is no wildcard") << u".N_"_s << int(EntrySource::CodePrefixList) << QStringList();
        row("all products") << u"."_s << int(EntrySource::AllProductsList)
                            << QStringList{u"00123"_s, u"A"_s, u"B"_s, u"C"_s, u"N1"_s, u"N2"_s, u"N3"_s, u"N4"_s};
    }
}

void TestItemEntry::listsProducts()
{
    QFETCH(QString, text);
    QFETCH(int, source);
    QFETCH(QStringList, codes);
    FIXTURE(fixture);
    QVERIFY(fixture.addProduct(TestProduct(u"N1"_s, u"xx cd ab yy"_s, 1)));
    QVERIFY(fixture.addProduct(TestProduct(u"N2"_s, u"ab"_s, 1)));
    QVERIFY(fixture.addProduct(TestProduct(u"N3"_s, u"zz AB CD"_s, 1)));
    QVERIFY(fixture.addProduct(TestProduct(u"N4"_s, u"o'clock 50% off"_s, 1)));

    // A list request adds nothing. It returns the list query, which ProductLists::rows then runs
    // on the shop.
    const EntryOutcome outcome = entry.enter(text, SaleTerms());
    QCOMPARE(outcome.action, EntryOutcome::Action::ShowProductList);
    QCOMPARE(int(outcome.listSource), source);
    const auto rows = ProductLists::rows(fixture.shop(), outcome.list);
    QVERIFY2(rows, qPrintable(fixture.shop().lastError()));
    QStringList found;
    for (const ProductListRow &row : *rows)
        found << row.code;
    QCOMPARE(found, codes);
}

void TestItemEntry::asksAboutUnknownCode()
{
    FIXTURE(fixture);
    // X'99 matches no product, so nothing is added. The outcome keeps the code and the pending
    // quantity 2, so addUnregistered can add it as a zero-priced line of VAT kind 0.
    QCOMPARE(entry.enter(u"*2"_s, SaleTerms()).action, EntryOutcome::Action::QuantitySet);
    const EntryOutcome asked = entry.enter(u"X'99"_s, SaleTerms());
    QCOMPARE(asked.action, EntryOutcome::Action::AskUnknownCode);
    QCOMPARE(asked.code, u"X'99"_s);
    QVERIFY(asked.question->text.contains(u"[X'99]"_s));
    QCOMPARE(asked.question->title, u"No Product Found"_s);
    QCOMPARE(lines.count(), std::optional<int>(0));

    const EntryOutcome added = entry.addUnregistered(asked.code, asked.quantity, SaleTerms());
    QCOMPARE(added.action, EntryOutcome::Action::LineAdded);
    const auto line = lines.line(added.serialNo);
    QCOMPARE(line->productName, u"สินค้าไม่มีรายชื่อ"_s);
    QCOMPARE(line->quantity, 2.0);
    QCOMPARE(line->unitPrice, Money());
    QCOMPARE(line->vatCat, 0);
}

void TestItemEntry::sellsSetWithComponents()
{
    FIXTURE(fixture);
    // SET1 sells for 299 and holds one B and six C per set.
    QVERIFY(fixture.addProduct(TestProduct(u"SET1"_s, u"ชุดของขวัญ"_s, 299, 2)));
    QVERIFY(fixture.addSetComponent(u"SET1"_s, u"B"_s, 1));
    QVERIFY(fixture.addSetComponent(u"SET1"_s, u"C"_s, 6));
    entry.enter(u"A"_s, SaleTerms());
    entry.enter(u"*2"_s, SaleTerms());
    const EntryOutcome set = entry.enter(u"SET1"_s, SaleTerms());
    QCOMPARE(set.action, EntryOutcome::Action::LineAdded);
    QCOMPARE(set.serialNo, 2);
    // Merging raises the set line to 2 + 1 = 3 sets, 3 × 299 = 897, and scales its components with
    // it: B to 3 × 1 and C to 3 × 6 = 18. Each component keeps its per-set count in weight and
    // carries proStatus 2 with no amount.
    QCOMPARE(entry.enter(u"SET1"_s, SaleTerms()).action, EntryOutcome::Action::LineMerged);

    const auto all = lines.all();
    QVERIFY(all);
    QCOMPARE(all->size(), 4);
    QCOMPARE(all->at(1).quantity, 3.0);
    QCOMPARE(all->at(1).totalAmount, Money::fromBaht(897));
    for (int i : {2, 3}) {
        QCOMPARE(all->at(i).proStatus, 2);
        QCOMPARE(all->at(i).totalAmount, Money());
    }
    QCOMPARE(all->at(2).productCode, u"B"_s);
    QCOMPARE(all->at(2).quantity, 3.0);
    QCOMPARE(all->at(3).quantity, 18.0);
    QCOMPARE(all->at(3).weight, 6.0);
}

void TestItemEntry::reportsShortageAndGoesOn()
{
    FIXTURE(fixture);
    QVERIFY(fixture.addProduct(TestProduct(u"LOW"_s, u"ของใกล้หมด"_s, 5, 0, 10, 3)));
    EntryOutcome outcome = entry.enter(u"*6"_s, SaleTerms());
    // A first sale of 6 raises no shortage. A further 7, merged into the same line, does, and the
    // shortage reports the 7 just entered rather than the line's 13.
    outcome = entry.enter(u"LOW"_s, SaleTerms());
    QVERIFY(!outcome.shortage);
    entry.enter(u"*7"_s, SaleTerms());
    outcome = entry.enter(u"LOW"_s, SaleTerms());
    QCOMPARE(outcome.action, EntryOutcome::Action::LineMerged);
    QVERIFY(outcome.shortage);
    QCOMPARE(outcome.shortage->heading(), u"สินค้าใกล้หมด (ถึงจุดสั่งซื้อ)"_s);
    QCOMPARE(outcome.shortage->quantity, 7.0);

    // The shared config is read at each enter, so setting stockAlert to 0 after ItemEntry was
    // built turns the warning off for the next sale.
    fixture.context().config.stockAlert = 0;
    QVERIFY(!entry.enter(u"LOW"_s, SaleTerms()).shortage);
}

void TestItemEntry::stopsAtCreditLimit()
{
    FIXTURE(fixture);
    SaleTerms terms;
    terms.creditLimit = Money::fromBaht(1000);
    terms.creditRemaining = Money::fromBaht(150);
    terms.netAmount = Money::fromBaht(60);
    // With 150 of credit left and 60 on the bill, B at 100 would reach 160 and is refused, while A
    // at 10 fits at 70. Once the bill stands at 150, even the '*2' quantity entry is refused.
    QCOMPARE(entry.enter(u"B"_s, terms).action, EntryOutcome::Action::CreditExceeded);
    QCOMPARE(entry.enter(u"A"_s, terms).action, EntryOutcome::Action::LineAdded);
    terms.netAmount = Money::fromBaht(150);
    QCOMPARE(entry.enter(u"*2"_s, terms).action, EntryOutcome::Action::CreditExceeded);
    // a limit of 10 or less is no credit line at all
    terms.creditLimit = Money::fromBaht(10);
    QCOMPARE(entry.enter(u"B"_s, terms).action, EntryOutcome::Action::LineAdded);
}

void TestItemEntry::importsCustomerPriceList()
{
    FIXTURE(fixture);
    QVERIFY(fixture.addPromotion(u"C1"_s, u"C"_s, 95));
    QVERIFY(fixture.addPromotion(u"C1"_s, u"B"_s, 90));
    SaleTerms terms;
    terms.customerId = u"C1"_s;
    terms.customerName = u"ร้านป้าแดง"_s;
    // '***' offers to import the customer's price list only while the bill is shown and the
    // customer is not 000; otherwise it does nothing.
    QCOMPARE(entry.enter(u"***"_s, terms).action, EntryOutcome::Action::None);
    terms.billShown = true;
    const EntryOutcome asked = entry.enter(u"***"_s, terms);
    QCOMPARE(asked.action, EntryOutcome::Action::AskImportPriceList);
    QVERIFY(asked.question->text.endsWith(u"สำหรับ...ร้านป้าแดง"_s));
    terms.customerId = u"000"_s;
    QCOMPARE(entry.enter(u"***"_s, terms).action, EntryOutcome::Action::None);

    entry.enter(u"A"_s, terms);
    QString error;
    SaleTerms priceListTerms;
    priceListTerms.customerId = u"C1"_s;
    priceListTerms.vatRate = 7;
    // After the import the bill holds two lines: B first, at its promoted price 90 with quantity
    // 0, and a second line numbered 2.
    QVERIFY2(entry.importPriceList(priceListTerms, &error), qPrintable(error));
    const auto all = lines.all();
    QVERIFY(all);
    QCOMPARE(all->size(), 2);
    QCOMPARE(all->at(0).productCode, u"B"_s);
    QCOMPARE(all->at(0).productName, u"ปลั๊กพ่วง"_s);
    QCOMPARE(all->at(0).unitPrice, Money::fromBaht(90));
    QCOMPARE(all->at(0).quantity, 0.0);
    QCOMPARE(all->at(1).serialNo, 2);
}

void TestItemEntry::refusesQuantitiesBeyondBounds()
{
    FIXTURE(fixture);
    const SaleTerms terms;
    QCOMPARE(entry.enter(u"*2"_s, terms).action, EntryOutcome::Action::QuantitySet);
    // Huge, infinite, not-a-number and barcode-length quantities are each refused with the
    // 99,999.999 bound in the message, and the pending quantity stays at 2.
    for (const QString &hostile : {u"*1e20"_s, u"*inf"_s, u"*nan"_s, u"*1e39"_s, u"*8850123000027"_s}) {
        const EntryOutcome refused = entry.enter(hostile, terms);
        QCOMPARE(refused.action, EntryOutcome::Action::Failed);
        QVERIFY2(refused.error.contains(u"99,999.999"_s), qPrintable(hostile + refused.error));
        QCOMPARE(entry.quantityHint(), u"* 2"_s);
    }
    QCOMPARE(entry.enter(u"A"_s, terms).action, EntryOutcome::Action::LineAdded);

    // A line already on the bill cannot be merged past the bound either.
    QCOMPARE(entry.enter(u"*99999"_s, terms).action, EntryOutcome::Action::QuantitySet);
    // 99999 added to the line's 2 would pass 99,999.999, so the merge fails and the line keeps 2.
    QCOMPARE(entry.enter(u"A"_s, terms).action, EntryOutcome::Action::Failed);
    QCOMPARE(lines.all()->at(0).quantity, 2.0);

    // The shop's own bound.
    fixture.context().config.maxQuantity = 10;
    // With maxQuantity 10 in the live config, '*11' fails and the message shows the bound as
    // 10.000.
    const EntryOutcome eleven = entry.enter(u"*11"_s, terms);
    QCOMPARE(eleven.action, EntryOutcome::Action::Failed);
    QVERIFY2(eleven.error.contains(u"10.000"_s), qPrintable(eleven.error));
}

void TestItemEntry::keepsSetsAndTotalsWithinBounds_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("code");
    QTest::addColumn<qint64>("billSoFar");
    QTest::addColumn<QString>("limit");
    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&engine](const char *name) -> QTestData & { return QTest::addRow("%s: %s", qPrintable(engine), name) << engine; };
        // SET1 holds six C per set, so 16667 sets make 6 × 16667 = 100,002 C, past the quantity
        // bound although the set count is within it. SET2 at 500 × 40000 = 20,000,000, C at 107 ×
        // 99999 = 10,699,893, and a bill of 9,000,000 plus B at 100 × 20000 all pass 9,999,999.99.
        row("set component beyond the quantity bound") << u"*99999"_s << u"SET1"_s << qint64(0) << u"99,999.999"_s;
        row("set component just beyond the bound") << u"*16667"_s << u"SET1"_s << qint64(0) << u"99,999.999"_s;
        row("set line beyond the amount bound") << u"*40000"_s << u"SET2"_s << qint64(0) << u"9,999,999.99"_s;
        row("line beyond the amount bound") << u"*99999"_s << u"C"_s << qint64(0) << u"9,999,999.99"_s;
        row("bill total beyond the amount bound") << u"*20000"_s << u"B"_s << qint64(9'000'000) << u"9,999,999.99"_s;
    }
}

void TestItemEntry::keepsSetsAndTotalsWithinBounds()
{
    FIXTURE(fixture);
    QFETCH(QString, quantity);
    QFETCH(QString, code);
    QFETCH(qint64, billSoFar);
    QFETCH(QString, limit);
    QVERIFY(fixture.addProduct(TestProduct(u"SET1"_s, u"ชุดของขวัญ"_s, 299, 2)));
    QVERIFY(fixture.addSetComponent(u"SET1"_s, u"B"_s, 1));
    QVERIFY(fixture.addSetComponent(u"SET1"_s, u"C"_s, 6));
    QVERIFY(fixture.addProduct(TestProduct(u"SET2"_s, u"ชุดใหญ่"_s, 500, 2)));
    QVERIFY(fixture.addSetComponent(u"SET2"_s, u"A"_s, 1));
    SaleTerms terms;
    terms.netAmount = Money::fromBaht(billSoFar);
    QCOMPARE(entry.enter(quantity, terms).action, EntryOutcome::Action::QuantitySet);
    const EntryOutcome refused = entry.enter(code, terms);
    QCOMPARE(refused.action, EntryOutcome::Action::Failed);
    QVERIFY2(refused.error.contains(limit), qPrintable(refused.error));
    // A refused entry adds no line at all, neither the set nor any of its components.
    QCOMPARE(lines.all()->size(), 0);

    // Merging into a line already on the bill keeps the same bounds.
    QCOMPARE(entry.enter(u"*1"_s, terms).action, EntryOutcome::Action::QuantitySet);
    QCOMPARE(entry.enter(code, terms).action, EntryOutcome::Action::LineAdded);
    QCOMPARE(entry.enter(quantity, terms).action, EntryOutcome::Action::QuantitySet);
    QCOMPARE(entry.enter(code, terms).action, EntryOutcome::Action::Failed);
    const auto all = lines.all();
    QVERIFY(all);
    for (const BillLine &line : *all)
        QVERIFY(line.quantity <= 6);
}

QTEST_GUILESS_MAIN(TestItemEntry)
#include "tst_item_entry.moc"
