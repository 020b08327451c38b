/*
 * Checks CustomerPurchases::fill, which copies one customer's bills dated within a range from the
 * shop database into the work database's CustomerHistory table. At Details depth it also copies
 * their lines into CustomerHistoryDetails. Helpers in the anonymous namespace seed two members,
 * six bills around March 2024 and four bill lines, and historyOf always asks for 1 to 31 March.
 * The tests cover per-bill summary arithmetic, range and customer filtering, the caption, the line
 * copy, that the till's SaleOrder tables stay untouched, and that every template renders the
 * result. Each test runs once per database engine on a fresh fixture.
 */
#include "core/amount_words.h"
#include "customers/customer_purchases.h"
#include "data/database.h"
#include "tests/customers/customer_print_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

// A customer's bills of a range copied into the work database for the purchase history.
class TestCustomerPurchases : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void summaryOfOneBill_data();
    void summaryOfOneBill();
    void onlyTheCustomersBillsOfTheRange_data() { TestDatabase::addEngineRows(); }
    void onlyTheCustomersBillsOfTheRange();
    void detailsCopyTheLines_data() { TestDatabase::addEngineRows(); }
    void detailsCopyTheLines();
    void historyLeavesTheTillsBillOnScreen_data() { TestDatabase::addEngineRows(); }
    void historyLeavesTheTillsBillOnScreen();
    void templatesRender_data();
    void templatesRender();
};

namespace {

const QString Member = u"M001"_s;
const QString Other = u"M002"_s;
const QString MemberName = u"ร้านสมศรีการค้า"_s;

// The range is the whole of March 2024, and bills fall on both end days, so the inclusion of each
// end is checked.
QDate rangeStart()
{
    return QDate(2024, 3, 1);
}

QDate rangeEnd()
{
    return QDate(2024, 3, 31);
}

// Text that fails to parse becomes Money::overflow() rather than an empty optional, so callers
// always get a Money.
Money money(const QString &text)
{
    return Money::fromString(text).value_or(Money::overflow());
}

// Subtotal, net and paid amount are all the same value, so unless a test overrides fields the
// customer paid exactly the net.
HistoryBill billOf(qint64 number, const QString &customerId, QDate day, const QString &net)
{
    HistoryBill bill;
    bill.number = number;
    bill.customerId = customerId;
    bill.day = day;
    bill.sumTotal = money(net);
    bill.netAmount = money(net);
    bill.payAmount = money(net);
    return bill;
}

bool addMembers(CustomerPrintFixture &fixture)
{
    return fixture.addListedCustomer({Member, MemberName, u"5001"_s, u"1"_s, 1})
           && fixture.addListedCustomer({Other, u"ร้านอื่น"_s, u"5001"_s, u"1"_s, 1});
}

// Member's bills 102 to 104 in March (on the first day, mid-month and the last day), one each
// side of the month, and another customer's bill in the month.
bool addRangeBills(CustomerPrintFixture &fixture)
{
    return fixture.addBill(billOf(101, Member, QDate(2024, 2, 29), u"11"_s))
           && fixture.addBill(billOf(102, Member, rangeStart(), u"100"_s))
           && fixture.addBill(billOf(103, Member, QDate(2024, 3, 15), u"250.50"_s))
           && fixture.addBill(billOf(104, Member, rangeEnd(), u"1000"_s))
           && fixture.addBill(billOf(105, Member, QDate(2024, 4, 1), u"13"_s))
           && fixture.addBill(billOf(106, Other, QDate(2024, 3, 15), u"17"_s));
}

// Bill 102's lines are added serial 2 before serial 1. The member's lines total 1×5.50 + 2×10 +
// 3×2 = 31.50, and bill 106's line belongs to the other customer.
bool addLines(CustomerPrintFixture &fixture)
{
    return fixture.addLine(102, 2, u"B"_s, u"ขนมปัง"_s, 1, money(u"5.50"_s))
           && fixture.addLine(102, 1, u"A"_s, u"น้ำดื่ม"_s, 2, money(u"10"_s), u"SN-1"_s)
           && fixture.addLine(103, 1, u"C"_s, u"กาแฟ"_s, 3, money(u"2"_s))
           && fixture.addLine(106, 1, u"D"_s, u"ของคนอื่น"_s, 1, money(u"17"_s));
}

// Both members, the bills of the range tests and their lines.
bool addRangeShop(CustomerPrintFixture &fixture)
{
    return addMembers(fixture) && addRangeBills(fixture) && addLines(fixture);
}

CustomerPurchases::HistoryFilled historyOf(CustomerPrintFixture &fixture, const QString &customerId, CustomerPurchases::Depth kind)
{
    return CustomerPurchases::fill(fixture.shop(), fixture.work(), customerId, rangeStart(), rangeEnd(), kind);
}

} // namespace

void TestCustomerPurchases::summaryOfOneBill_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("sumTotal");
    QTest::addColumn<QString>("discount");
    QTest::addColumn<QString>("discountRate");
    QTest::addColumn<int>("vatStatus");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("afterDiscount");
    QTest::addColumn<QString>("vatNet");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("discountText");

    for (const QString &engine : TestDatabase::engines()) {
        const char *e = qPrintable(engine);
        // Worked row: with VAT in the prices (status 2), the 1,016.50 net holds 1,016.50 × 7 / 107
        // = 66.50 of VAT, and paying 1,100 leaves 83.50 change.
        QTest::addRow("%s: VAT in the prices, 5 %% discount", e)
            << engine << u"1070"_s << u"53.50"_s << u"5"_s << 2 << u"1016.50"_s << u"1100"_s << u"1016.50"_s
            << u"66.50"_s << u"83.50"_s << u"ส่วนลด 5 %"_s;
        // VAT on top (status 1) adds 7 % of 200 = 14 to reach 214; nothing paid gives a change of
        // 0 − 214 = −214, not clamped.
        QTest::addRow("%s: VAT on top, no discount, unpaid", e)
            << engine << u"200"_s << u"0"_s << u"0"_s << 1 << u"214"_s << u"0"_s << u"200.00"_s << u"14.00"_s
            << u"-214.00"_s << u"ส่วนลด ...... %"_s;
        // Here 99.50 × 7 / 107 = 6.509 rounds to 6.51, and a discount under one baht prints the
        // dotted blank as if none were given.
        QTest::addRow("%s: discount below one baht", e)
            << engine << u"100"_s << u"0.50"_s << u"0.5"_s << 2 << u"99.50"_s << u"99.50"_s << u"99.50"_s
            << u"6.51"_s << u"0.00"_s << u"ส่วนลด ...... %"_s;
        // 99 × 7 / 107 = 6.476 rounds to 6.48, and a discount of one baht is enough for the rate
        // to be printed.
        QTest::addRow("%s: discount of exactly one baht", e)
            << engine << u"100"_s << u"1"_s << u"1"_s << 2 << u"99"_s << u"99"_s << u"99.00"_s << u"6.48"_s
            << u"0.00"_s << u"ส่วนลด 1 %"_s;
    }
}

void TestCustomerPurchases::summaryOfOneBill()
{
    QFETCH(QString, engine);
    QFETCH(QString, sumTotal);
    QFETCH(QString, discount);
    QFETCH(QString, discountRate);
    QFETCH(int, vatStatus);
    QFETCH(QString, net);
    QFETCH(QString, paid);
    QFETCH(QString, afterDiscount);
    QFETCH(QString, vatNet);
    QFETCH(QString, change);
    QFETCH(QString, discountText);

    CustomerPrintFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY2(addMembers(fixture), qPrintable(fixture.shop().lastError()));
    // The bill starts from the net amount, so FinalTotal and the outcome total match net; the
    // other amounts are overridden per row.
    HistoryBill bill = billOf(201, Member, QDate(2024, 3, 10), net);
    bill.sumTotal = money(sumTotal);
    bill.discount = money(discount);
    bill.discountRate = money(discountRate);
    bill.vatStatus = vatStatus;
    bill.payAmount = money(paid);
    QVERIFY2(fixture.addBill(bill), qPrintable(fixture.shop().lastError()));

    const auto outcome = historyOf(fixture, Member, CustomerPurchases::Depth::Summary);
    QVERIFY2(outcome.ok(), qPrintable(outcome.error));
    QCOMPARE(outcome.bills, 1);
    QCOMPARE(outcome.total, money(net));

    auto row = fixture.work().query(u"SELECT AfterDiscount, VatNet, FinalTotal, Cash, Change, DisCounttxt, VatText, "
                                    "AmountText, CustomerName, Address1, RefferenceId FROM CustomerHistory"_s);
    QVERIFY2(row && row->next(), qPrintable(fixture.work().lastError()));
    QCOMPARE(Money::fromVariant(row->value(0)).toString(), afterDiscount);
    QCOMPARE(Money::fromVariant(row->value(1)).toString(), vatNet);
    QCOMPARE(Money::fromVariant(row->value(2)), money(net));
    QCOMPARE(Money::fromVariant(row->value(3)), money(paid));
    QCOMPARE(Money::fromVariant(row->value(4)).toString(), change);
    QCOMPARE(row->value(5).toString(), discountText);
    // The VAT text is 7 % for both VAT statuses, and the amount in words is AmountWords::thai of
    // the net.
    QCOMPARE(row->value(6).toString(), u"7 %"_s);
    QCOMPARE(row->value(7).toString(), AmountWords::thai(money(net)));
    QCOMPARE(row->value(8).toString(), MemberName);
    QCOMPARE(row->value(9).toString(), u"12 ถนนนิมมาน ตำบลสุเทพ"_s);
    QCOMPARE(row->value(10).toLongLong(), 201);
}

void TestCustomerPurchases::onlyTheCustomersBillsOfTheRange()
{
    QFETCH(QString, engine);
    CustomerPrintFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY2(addRangeShop(fixture), qPrintable(fixture.shop().lastError()));

    const auto outcome = historyOf(fixture, Member, CustomerPurchases::Depth::Summary);
    QVERIFY2(outcome.ok(), qPrintable(outcome.error));
    // Bills 101 and 105 fall one day outside the range and 106 belongs to Other, leaving 102–104:
    // 100 + 250.50 + 1,000 = 1,350.50, with both end dates inclusive.
    QCOMPARE(outcome.bills, 3);
    QCOMPARE(outcome.total, money(u"1350.50"_s));
    QCOMPARE(fixture.workColumn(u"SELECT RefferenceId FROM CustomerHistory ORDER BY RefferenceId"_s),
             (QStringList{u"102"_s, u"103"_s, u"104"_s}));
    // The caption shows the dates in the Buddhist era (2024 + 543 = 2567), and fill stores the
    // same text in the Header column of every history row.
    const QString caption = CustomerPurchases::caption(outcome, rangeStart(), rangeEnd());
    QCOMPARE(caption, u"รวม 3 บิล    จำนวนเงิน 1,350.50 บาท [01/03/2567 - 31/03/2567]"_s);
    QCOMPARE(fixture.workColumn(u"SELECT DISTINCT Header FROM CustomerHistory"_s), QStringList{caption});
    // Summary depth writes no detail lines, and the summary grid query then yields one row per
    // copied bill.
    QCOMPARE(fixture.workColumn(u"SELECT COUNT(*) FROM CustomerHistoryDetails"_s), QStringList{u"0"_s});
    QCOMPARE(fixture.workColumn(CustomerPurchases::summaryGridSql()).size(), 3);

    // a second customer's history replaces the first
    const auto other = historyOf(fixture, Other, CustomerPurchases::Depth::Summary);
    QVERIFY2(other.ok(), qPrintable(other.error));
    QCOMPARE(other.bills, 1);
    QCOMPARE(fixture.workColumn(u"SELECT RefferenceId FROM CustomerHistory"_s), QStringList{u"106"_s});

    // a customer without bills in the range leaves an empty history
    const auto none = historyOf(fixture, u"M003"_s, CustomerPurchases::Depth::Details);
    QVERIFY2(none.ok(), qPrintable(none.error));
    // Zero bills give a default Money total, and the Details depth still leaves CustomerHistory
    // empty rather than keeping Other's rows.
    QCOMPARE(none.bills, 0);
    QCOMPARE(none.total, Money());
    QCOMPARE(fixture.workColumn(u"SELECT COUNT(*) FROM CustomerHistory"_s), QStringList{u"0"_s});
}

void TestCustomerPurchases::detailsCopyTheLines()
{
    QFETCH(QString, engine);
    CustomerPrintFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY2(addRangeShop(fixture), qPrintable(fixture.shop().lastError()));

    const auto outcome = historyOf(fixture, Member, CustomerPurchases::Depth::Details);
    QVERIFY2(outcome.ok(), qPrintable(outcome.error));
    QCOMPARE(outcome.bills, 3);
    // Quantity reads back as 2.0, Model is blank for lines added without one, and Units is filled
    // even though the addLine calls pass no unit.
    QCOMPARE(fixture.workColumn(u"SELECT RefferenceId || '/' || SerialNo || ' ' || ProductCode || ' ' || ProductName "
                                "|| ' ' || COALESCE(Model, '') || ' ' || Quantity || ' ' || Units "
                                "FROM CustomerHistoryDetails ORDER BY RefferenceId, SerialNo"_s),
             (QStringList{u"102/1 A น้ำดื่ม SN-1 2.0 ชิ้น"_s, u"102/2 B ขนมปัง  1.0 ชิ้น"_s, u"103/1 C กาแฟ  3.0 ชิ้น"_s}));
    // The sum covers only the member's lines, 5.50 + 20 + 6 = 31.50, so bill 106's 17 stays out.
    QCOMPARE(Money::fromVariant(
                 fixture.work().scalar(u"SELECT SUM(TotalAmount) FROM CustomerHistoryDetails"_s).value_or(0)),
             money(u"31.50"_s));
    // each line carries its bill's document number and date for the line grid and the reports
    QCOMPARE(fixture.workColumn(u"SELECT COUNT(*) FROM CustomerHistoryDetails d JOIN CustomerHistory o "
                                "ON o.RefferenceId = d.RefferenceId AND o.txtId = d.SoldTo AND o.IssueDate = d.Remarks "
                                "WHERE d.SoldTo <> ''"_s),
             QStringList{u"3"_s});
    // The detail grid query returns one row per copied line.
    QCOMPARE(fixture.workColumn(CustomerPurchases::detailGridSql()).size(), 3);
}

// The register opened from the till fills its history beside the bill on the till's screen.
void TestCustomerPurchases::historyLeavesTheTillsBillOnScreen()
{
    QFETCH(QString, engine);
    CustomerPrintFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY2(addRangeShop(fixture), qPrintable(fixture.shop().lastError()));
    Database &work = fixture.work();
    // A bill already on the till's screen in SaleOrder and SaleOrderDetails must come through a
    // Details fill unchanged.
    QVERIFY(work.exec(u"INSERT INTO SaleOrder (RefferenceId, txtId) VALUES (900, 'on screen')"_s));
    QVERIFY(work.exec(u"INSERT INTO SaleOrderDetails (RefferenceId, SerialNo, ProductCode) VALUES (900, 1, 'TILL')"_s));

    const auto outcome = historyOf(fixture, Member, CustomerPurchases::Depth::Details);
    QVERIFY2(outcome.ok(), qPrintable(outcome.error));
    QCOMPARE(outcome.bills, 3);
    QCOMPARE(fixture.workColumn(u"SELECT txtId FROM SaleOrder"_s), QStringList{u"on screen"_s});
    QCOMPARE(fixture.workColumn(u"SELECT ProductCode FROM SaleOrderDetails"_s), QStringList{u"TILL"_s});
}

void TestCustomerPurchases::templatesRender_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<CustomerPurchases::Depth>("kind");
    QTest::addColumn<bool>("pickPending");
    QTest::addColumn<QString>("total");

    for (const QString &engine : TestDatabase::engines()) {
        const char *e = qPrintable(engine);
        // The total column is what the chosen depth sums: the bills' 1,350.50 for Summary and the
        // lines' 31.50 for Details. 1,350.50 is also checked in every row.
        QTest::addRow("%s: summary on A4", e) << engine << CustomerPurchases::Depth::Summary << false << u"1,350.50"_s;
        QTest::addRow("%s: summary on the till's roll", e)
            << engine << CustomerPurchases::Depth::Summary << true << u"1,350.50"_s;
        QTest::addRow("%s: details on A4", e) << engine << CustomerPurchases::Depth::Details << false << u"31.50"_s;
        QTest::addRow("%s: details on the till's roll", e)
            << engine << CustomerPurchases::Depth::Details << true << u"31.50"_s;
    }
}

void TestCustomerPurchases::templatesRender()
{
    QFETCH(QString, engine);
    QFETCH(CustomerPurchases::Depth, kind);
    QFETCH(bool, pickPending);
    QFETCH(QString, total);
    CustomerPrintFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QVERIFY2(fixture.addCompany(), qPrintable(fixture.work().lastError()));
    QVERIFY2(addRangeShop(fixture), qPrintable(fixture.shop().lastError()));
    const auto outcome = historyOf(fixture, Member, kind);
    QVERIFY2(outcome.ok(), qPrintable(outcome.error));

    QString error;
    // templateName picks the template from the depth and from pickPending, which selects the
    // till-roll layout instead of the A4 one.
    const auto text = fixture.renderedText(CustomerPurchases::templateName(kind, pickPending), &error);
    QVERIFY2(text, qPrintable(error));
    for (const QString &part : {CustomerPrintFixture::ShopName, MemberName, total, u"1,350.50"_s})
        QVERIFY2(text->contains(part), qPrintable(u"\"%1\" missing from:\n%2"_s.arg(part, *text)));
}

QTEST_MAIN(TestCustomerPurchases)
#include "tst_customer_purchases.moc"
