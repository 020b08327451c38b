/*
 * Data-driven Qt tests of how LineEditor changes one field of a bill line and recomputes the
 * line's amounts, run once for each database engine. EditorBill builds the shared starting point:
 * a SalesFixture, the BillLines of its work database, and a LineEditor over those same lines,
 * holding one line of product B. Each test then calls edit or setUnitPrice with the line's serial
 * number and checks the outcome's status, message and shortage. It also reads the line back from
 * BillLines to see what was stored. Refused edits must leave quantity, price and discount exactly
 * as they were.
 */
#include "sale/bill_lines.h"
#include "tests/till/sales_fixture.h"
#include "till/item_entry.h"
#include "till/line_editor.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Registers the enums with the meta-type system so that QTest data columns can hold them and
// QFETCH can read them back.
Q_DECLARE_METATYPE(LineField)
Q_DECLARE_METATYPE(LineEditOutcome::Status)

class TestLineEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void editsColumns_data();
    void editsColumns();
    void refusesBeyondBounds_data();
    void refusesBeyondBounds();
    // Rows come from TestDatabase::addEngineRows, so the test function fetches only the engine
    // column.
    void carriesSetQuantityToComponents_data() { TestDatabase::addEngineRows(); }
    void carriesSetQuantityToComponents();
    void guardsRemarks_data() { TestDatabase::addEngineRows(); }
    void guardsRemarks();
    void takesPickedPrice_data() { TestDatabase::addEngineRows(); }
    void takesPickedPrice();
};

namespace {

// A bill with one line: 2 × 50.00 of a VAT-added product at 5 % discount.
struct EditorBill
{
    // Every test builds its own bill, so an edit made by one data row never leaks into the next.
    explicit EditorBill(const QString &engine)
        : fixture(engine)
        , lines(fixture.work())
        , editor(fixture.context(), lines)
    {
        BillLine line;
        line.productCode = u"B"_s;
        line.productName = u"ปลั๊กพ่วง"_s;
        // Starting figures used by every expected row: 2 × 50 with a discount rate of 5, so 100
        // before discount.
        line.quantity = 2;
        line.unitPrice = Money::fromBaht(50);
        line.discount = Money::fromBaht(5);
        line.vatCat = 1;
        // The && chain stops at the first failure, so ready is false and nothing later is added if
        // the fixture or the product fails.
        ready = fixture.isReady() && fixture.addProduct(TestProduct(u"B"_s, u"ปลั๊กพ่วง"_s, 50, 1, 10, 3))
                && lines.append(line);
        // Read after append, because the tests look the line up by the serial number that append
        // fills in.
        serialNo = line.serialNo;
    }

    // Members are built in declaration order: lines needs fixture.work() and editor needs lines,
    // so moving fixture below them would use an unbuilt object.
    SalesFixture fixture;
    BillLines lines;
    LineEditor editor;
    bool ready = false;
    int serialNo = 0;
};

} // namespace

// Each row edits one field and lists the line's six figures afterwards. The VAT figures are 7 % of
// the total, matching the 7 passed to edit.
void TestLineEditor::editsColumns_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<LineField>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<LineEditOutcome::Status>("status");
    // expected quantity, price, discount %, discount amount, total, VAT
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("shortage");

    using Status = LineEditOutcome::Status;
    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(engine), name) << engine;
        };
        // Typing an amount zeroes the rate: 2 × 50 − 10 = 90, and VAT 90 × 7 % = 6.3.
        row("discount amount 10 clears the rate")
            << LineField::DiscountAmount << u"10"_s << Status::Changed
            << QStringList{u"2"_s, u"50"_s, u"0"_s, u"10"_s, u"90"_s, u"6.3"_s} << false;
        // The rate keeps three decimals, but the amount is cut to satang: 100 × 3.333 % = 3.333 →
        // 3.33. That gives 96.67 with VAT 6.7669 → 6.77.
        row("discount rate rounds to satang")
            << LineField::DiscountRate << u"3.333"_s << Status::Changed
            << QStringList{u"2"_s, u"50"_s, u"3.333"_s, u"3.33"_s, u"96.67"_s, u"6.77"_s} << false;
        // The rate stays 5 and the amount follows the quantity: 350 × 5 % = 17.5, total 332.5, VAT
        // 23.275 → 23.28. At this quantity the outcome carries a shortage.
        row("quantity keeps the rate") << LineField::Quantity << u"7"_s << Status::Changed
                                       << QStringList{u"7"_s, u"50"_s, u"5"_s, u"17.5"_s, u"332.5"_s, u"23.28"_s}
                                       << true;
        row("quantity within stock") << LineField::Quantity << u"1"_s << Status::Changed
                                     << QStringList{u"1"_s, u"50"_s, u"5"_s, u"2.5"_s, u"47.5"_s, u"3.33"_s} << false;
        // A thousands separator is accepted: 2 × 1000 = 2000, less 5 % = 1900, VAT 133.
        row("unit price with grouping") << LineField::UnitPrice << u"1,000"_s << Status::Changed
                                        << QStringList{u"2"_s, u"1000"_s, u"5"_s, u"100"_s, u"1900"_s, u"133"_s}
                                        << false;
        // On a refusal nothing is recomputed, so the amounts stay at the zeros of the freshly
        // appended line.
        row("quantity not a number") << LineField::Quantity << u"two"_s << Status::Refused
                                     << QStringList{u"2"_s, u"50"_s, u"5"_s, u"0"_s, u"0"_s, u"0"_s} << false;
        row("price not a number") << LineField::UnitPrice << u"5O"_s << Status::Refused
                                  << QStringList{u"2"_s, u"50"_s, u"5"_s, u"0"_s, u"0"_s, u"0"_s} << false;
        // A leading NUL and a trailing tab around the 1 are removed before parsing, so the
        // quantity becomes 1.
        row("control characters typed with a quantity are dropped")
            << LineField::Quantity << u"\0001\t"_s << Status::Changed
            << QStringList{u"1"_s, u"50"_s, u"5"_s, u"2.5"_s, u"47.5"_s, u"3.33"_s} << false;
    }
}

// Each row gives text past a field's bound and the bound as it must appear in the refusal message.
// Quantities use the units limit; the money fields and the discount rate use the baht limit.
void TestLineEditor::refusesBeyondBounds_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<LineField>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("limit");
    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&](const char *name, LineField field, const QString &text, const QString &limit) {
            QTest::addRow("%s: %s", qPrintable(engine), name) << engine << field << text << limit;
        };
        const QString units = u"99,999.999"_s;
        const QString baht = u"9,999,999.99"_s;
        row("quantity 1e20", LineField::Quantity, u"1e20"_s, units);
        row("quantity 1e39", LineField::Quantity, u"1e39"_s, units);
        row("quantity inf", LineField::Quantity, u"inf"_s, units);
        row("quantity nan", LineField::Quantity, u"nan"_s, units);
        // A scanned barcode typed into the quantity field is just another number far past the
        // units bound.
        row("quantity a barcode", LineField::Quantity, u"8850123000027"_s, units);
        row("price past the bound", LineField::UnitPrice, u"10,000,000"_s, baht);
        row("price of fourteen digits", LineField::UnitPrice, u"92233720368547"_s, baht);
        row("discount amount past the bound", LineField::DiscountAmount, u"-10000000"_s, baht);
        row("discount rate past the bound", LineField::DiscountRate, u"99999999"_s, baht);
    }
}

void TestLineEditor::refusesBeyondBounds()
{
    QFETCH(QString, engine);
    QFETCH(LineField, field);
    QFETCH(QString, text);
    QFETCH(QString, limit);
    EditorBill bill(engine);
    QVERIFY2(bill.ready, qPrintable(bill.fixture.error() + bill.lines.lastError()));

    // Whatever the field, the line must keep its starting 2 × 50 at rate 5, as checked below.
    const LineEditOutcome outcome = bill.editor.edit(bill.serialNo, field, text, 7);
    QCOMPARE(outcome.status, LineEditOutcome::Status::Refused);
    QVERIFY(outcome.message);
    QVERIFY2(outcome.message->text.contains(limit), qPrintable(outcome.message->text));
    const auto line = bill.lines.line(bill.serialNo);
    QVERIFY(line);
    QCOMPARE(line->quantity, 2.0);
    QCOMPARE(line->unitPrice, Money::fromBaht(50));
    QCOMPARE(line->discount, Money::fromBaht(5));
}

void TestLineEditor::editsColumns()
{
    QFETCH(QString, engine);
    QFETCH(LineField, field);
    QFETCH(QString, text);
    QFETCH(LineEditOutcome::Status, status);
    QFETCH(QStringList, expected);
    QFETCH(bool, shortage);
    EditorBill bill(engine);
    QVERIFY2(bill.ready, qPrintable(bill.fixture.error() + bill.lines.lastError()));

    // The same edit call for every row; only the row's field and text differ.
    const LineEditOutcome outcome = bill.editor.edit(bill.serialNo, field, text, 7);
    QCOMPARE(outcome.status, status);
    // has_value is compared rather than the shortage itself, so only whether a shortage was
    // reported is checked.
    QCOMPARE(outcome.shortage.has_value(), shortage);
    const auto line = bill.lines.line(bill.serialNo);
    QVERIFY(line);
    QCOMPARE(line->quantity, expected.at(0).toDouble());
    // Indexes here are offset by one from expected, whose first entry is the quantity compared
    // above.
    const QList<Money> amounts = {line->unitPrice, line->discount, line->discSum, line->totalAmount, line->vatAmount};
    for (int i = 0; i < amounts.size(); ++i)
        QCOMPARE(amounts.at(i), *Money::fromString(expected.at(i + 1)));
}

// Entering a set adds the set line followed by one line per component. Changing the set's quantity
// must carry over to the component as quantity × per-set count.
void TestLineEditor::carriesSetQuantityToComponents()
{
    QFETCH(QString, engine);
    SalesFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY(fixture.addProduct(TestProduct(u"SET1"_s, u"ชุดของขวัญ"_s, 299, 2)));
    QVERIFY(fixture.addProduct(TestProduct(u"P1"_s, u"ปลากระป๋อง"_s, 18, 2)));
    QVERIFY(fixture.addSetComponent(u"SET1"_s, u"P1"_s, 6));
    BillLines lines(fixture.work());
    ItemEntry entry(fixture.context(), lines);
    LineEditor editor(fixture.context(), lines);
    const EntryOutcome set = entry.enter(u"SET1"_s, SaleTerms());
    QCOMPARE(set.action, EntryOutcome::Action::LineAdded);

    QCOMPARE(editor.edit(set.serialNo, LineField::Quantity, u"2"_s, 7).status, LineEditOutcome::Status::Changed);
    const auto all = lines.all();
    QVERIFY(all);
    QCOMPARE(all->size(), 2);
    QCOMPARE(all->at(1).quantity, 12.0);

    // neither a component nor the set's amount may pass the bounds
    for (const QString &beyond : {u"16667"_s, u"40000"_s}) {
        const LineEditOutcome refused = editor.edit(set.serialNo, LineField::Quantity, beyond, 7);
        QCOMPARE(refused.status, LineEditOutcome::Status::Refused);
        QCOMPARE(lines.all()->at(1).quantity, 12.0);
    }

    // Removing the set line also takes its component with it, leaving no lines.
    QVERIFY(lines.remove(set.serialNo));
    QCOMPARE(lines.count(), std::optional<int>(0));
}

void TestLineEditor::guardsRemarks()
{
    QFETCH(QString, engine);
    EditorBill bill(engine);
    QVERIFY2(bill.ready, qPrintable(bill.fixture.error()));

    // The remark is stored in the line's model field, and a short one is taken without a message.
    LineEditOutcome outcome = bill.editor.edit(bill.serialNo, LineField::Remark, u"ส่งพรุ่งนี้"_s, 7);
    QCOMPARE(outcome.status, LineEditOutcome::Status::Changed);
    QVERIFY(!outcome.message);
    QCOMPARE(bill.lines.line(bill.serialNo)->model, u"ส่งพรุ่งนี้"_s);

    const QString longRemark = u"12345678901234567890123456789"_s;
    // 29 characters are cut to the first 25; the edit still counts as Changed but comes with a
    // message.
    outcome = bill.editor.edit(bill.serialNo, LineField::Remark, longRemark, 7);
    QCOMPARE(outcome.status, LineEditOutcome::Status::Changed);
    QVERIFY(outcome.message);
    QCOMPARE(bill.lines.line(bill.serialNo)->model, longRemark.left(25));

    BillLine component;
    component.productCode = u"P1"_s;
    // A line whose proStatus holds another line's serial number is treated as that line's
    // component, and its remark may not be edited.
    component.proStatus = bill.serialNo;
    QVERIFY(bill.lines.append(component));
    outcome = bill.editor.edit(component.serialNo, LineField::Remark, u"x"_s, 7);
    QCOMPARE(outcome.status, LineEditOutcome::Status::Refused);
    QCOMPARE(outcome.message->title, u"Do not be Permitted to Edit"_s);

    // 99 is not the serial number of any line in this bill, so the edit fails rather than being
    // refused.
    QCOMPARE(bill.editor.edit(99, LineField::Quantity, u"1"_s, 7).status, LineEditOutcome::Status::Failed);
}

void TestLineEditor::takesPickedPrice()
{
    QFETCH(QString, engine);
    EditorBill bill(engine);
    QVERIFY2(bill.ready, qPrintable(bill.fixture.error()));
    // A picked price of zero is taken as given, and the total and VAT are recomputed to zero.
    QCOMPARE(bill.editor.setUnitPrice(bill.serialNo, Money(), 7).status, LineEditOutcome::Status::Changed);
    const auto line = bill.lines.line(bill.serialNo);
    QCOMPARE(line->unitPrice, Money());
    QCOMPARE(line->totalAmount, Money());
    QCOMPARE(line->vatAmount, Money());
}

QTEST_GUILESS_MAIN(TestLineEditor)
#include "tst_line_editor.moc"
