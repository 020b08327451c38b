/*
 * Qt tests of picking a customer for a bill, run once for each database engine. addCustomers puts
 * three members into a PaymentFixture. MemberPanel reads what is typed into the member box as a
 * code, a phone with "+", or a name with "/" or "\". CustomerLists searches for lists.
 * BillCustomer attaches a record to the fixture's BillSession, which sets the header's due date or
 * discount rate and the session's credit terms. The same session's item entry is then refused once
 * a line would pass the member's remaining credit.
 */
#include "data/database.h"
#include "tests/till/payment_fixture.h"
#include "till/bill_customer.h"
#include "till/customer_lists.h"
#include "till/member_panel.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(MemberPanelOutcome::Action)

class TestMemberCustomer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsMemberPanelEntries_data();
    void readsMemberPanelEntries();
    void listsCustomers_data();
    void listsCustomers();
    void attachingFromListSetsDueDate_data();
    void attachingFromListSetsDueDate();
    void attachingFromPanelTakesDiscount_data() { TestDatabase::addEngineRows(); }
    void attachingFromPanelTakesDiscount();
    void loadsCustomerOfShownBill_data() { TestDatabase::addEngineRows(); }
    void loadsCustomerOfShownBill();
    void creditLimitsItemEntry_data();
    void creditLimitsItemEntry();
    void refusesChangeWithLines();
};

namespace {

Money baht(double amount)
{
    return PaymentFixture::baht(amount);
}

// Fields in order as the tests bear out: code, name, credit limit, credit used, phone, term text,
// discount rate. C001 and C003 share a phone number.
bool addCustomers(PaymentFixture &fixture)
{
    return fixture.addMember({u"C001"_s, u"ร้านป้าแดง ของชำ"_s, 20000, 0, u"0812345678"_s, u"30 วัน"_s, 5})
           && fixture.addMember({u"C002"_s, u"คุณสมศรี มีสุข"_s, 5000, 1000, u"0898765432"_s, u"Credit 30"_s, 3})
           && fixture.addMember({u"C003"_s, u"Shop ABC"_s, 0, 0, u"0812345678"_s, u"เงินสด"_s, 0});
}

QStringList idsOf(const QList<CustomerRecord> &customers)
{
    QStringList ids;
    for (const CustomerRecord &customer : customers)
        ids << customer.customerId;
    return ids;
}

} // namespace

void TestMemberCustomer::readsMemberPanelEntries_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<MemberPanelOutcome::Action>("action");
    QTest::addColumn<QString>("detail");   // the customer taken, or the message title

    using Action = MemberPanelOutcome::Action;
    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&engine](const char *name) -> QTestData & {
            return QTest::addRow("%s %s", qPrintable(engine), name) << engine;
        };
        // Surrounding spaces are trimmed from a code.
        row("code") << u" C002 "_s << Action::Attach << u"C002"_s;
        // 000 is a walk-in customer the fixture has without addCustomers.
        row("walk-in code") << u"000"_s << Action::Attach << u"000"_s;
        row("unknown code") << u"C999"_s << Action::Refused << u"No Customer Found..."_s;
        row("phone of five digits") << u"+12345"_s << Action::Refused << u"Wrong Phone No."_s;
        // C001 and C003 share this phone; the one last by name is taken, and the Thai name sorts
        // after "Shop ABC".
        row("ten-digit phone takes the last by name") << u"+0812345678"_s << Action::Attach << u"C001"_s;
        row("part of a phone") << u"+9876543"_s << Action::Attach << u"C002"_s;
        row("phone nobody has") << u"+0000000"_s << Action::Refused << u"No Customer Found..."_s;
        // Too short a name search does nothing, while longer ones after "/" or "\" open a list.
        row("name of two characters") << u"/ab"_s << Action::None << QString();
        row("name words") << u"/ป้าแดง ของ"_s << Action::ShowList << QString();
        row("backslash name") << u"\\สมศรี"_s << Action::ShowList << QString();
        row("empty") << u"  "_s << Action::None << QString();
    }
}

void TestMemberCustomer::readsMemberPanelEntries()
{
    QFETCH(QString, engine);
    QFETCH(QString, entry);
    QFETCH(MemberPanelOutcome::Action, action);
    QFETCH(QString, detail);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && addCustomers(fixture), qPrintable(fixture.error()));

    const MemberPanelOutcome outcome = MemberPanel::enter(fixture.shop(), entry);
    QCOMPARE(outcome.action, action);
    // Only Attach carries a customer and only Refused a message, so each is read just for its
    // action.
    if (action == MemberPanelOutcome::Action::Attach)
        QCOMPARE(outcome.customer->customerId, detail);
    if (action == MemberPanelOutcome::Action::Refused)
        QCOMPARE(outcome.message->title, detail);
}

void TestMemberCustomer::listsCustomers_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("ids");

    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&engine](const char *name) -> QTestData & {
            return QTest::addRow("%s %s", qPrintable(engine), name) << engine;
        };
        row("all by code") << u"all"_s << QString() << QStringList{u"000"_s, u"C001"_s, u"C002"_s, u"C003"_s};
        // The code part matches regardless of case.
        row("code part") << u"code"_s << u"c00"_s << QStringList{u"C001"_s, u"C002"_s, u"C003"_s};
        row("one name word") << u"name"_s << u"ป้าแดง"_s << QStringList{u"C001"_s};
        // Every word must appear in the name, in any order; one missing word, as in the next row,
        // empties the list.
        row("two name words in any order") << u"name"_s << u"ของชำ ร้าน"_s << QStringList{u"C001"_s};
        row("a word that is missing") << u"name"_s << u"ร้าน ไม่มี"_s << QStringList();
        row("Latin letters in any case") << u"name"_s << u"shop abc"_s << QStringList{u"C003"_s};
        row("wildcards are plain text") << u"name"_s << u"%"_s << QStringList();
        // The phone list is ordered by name, so C003 ("Shop ABC") comes before C001.
        row("phone part by name") << u"phone"_s << u"12345678"_s << QStringList{u"C003"_s, u"C001"_s};
    }
}

void TestMemberCustomer::listsCustomers()
{
    QFETCH(QString, engine);
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QStringList, ids);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && addCustomers(fixture), qPrintable(fixture.error()));

    CustomerListQuery query = CustomerLists::all();
    if (how == u"code"_s)
        query = CustomerLists::byCodePart(text);
    else if (how == u"name"_s)
        query = CustomerLists::byNameWords(text.split(u' '));
    else if (how == u"phone"_s)
        query = CustomerLists::byPhone(text);
    const auto rows = CustomerLists::rows(fixture.shop(), query);
    QVERIFY2(rows, qPrintable(fixture.shop().lastError()));
    QCOMPARE(idsOf(*rows), ids);
}

// Dates are in the Buddhist-era year. The bill's date is 2567/03/01, so a term holding 30 gives
// 2567/03/31, and a term without a number keeps the bill's own date.
void TestMemberCustomer::attachingFromListSetsDueDate_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("dueDate");

    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s term 30 วัน", qPrintable(engine)) << engine << u"C001"_s << u"2567/03/31"_s;
        QTest::addRow("%s term Credit 30", qPrintable(engine)) << engine << u"C002"_s << u"2567/03/31"_s;
        QTest::addRow("%s term without a number", qPrintable(engine)) << engine << u"C003"_s << u"2567/03/01"_s;
    }
}

void TestMemberCustomer::attachingFromListSetsDueDate()
{
    QFETCH(QString, engine);
    QFETCH(QString, customer);
    QFETCH(QString, dueDate);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && addCustomers(fixture), qPrintable(fixture.error()));
    QString error;
    const auto record = CustomerLists::find(fixture.shop(), customer, &error);
    QVERIFY2(record, qPrintable(error));

    // Attaching from a list sets the due date from the customer's term.
    QVERIFY2(BillCustomer::attach(fixture.session(), *record, BillCustomer::ChosenFrom::List, &error),
             qPrintable(error));
    QCOMPARE(fixture.session().header().dueDate, dueDate);
    QCOMPARE(fixture.session().header().customerId, customer);
}

void TestMemberCustomer::attachingFromPanelTakesDiscount()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && addCustomers(fixture), qPrintable(fixture.error()));
    const MemberPanelOutcome outcome = MemberPanel::enter(fixture.shop(), u"C002"_s);
    QCOMPARE(outcome.action, MemberPanelOutcome::Action::Attach);
    QString error;
    QVERIFY2(BillCustomer::attach(fixture.session(), *outcome.customer, BillCustomer::ChosenFrom::Panel, &error),
             qPrintable(error));
    // Attaching from the panel takes the member's discount rate, 3 for C002, but leaves the due
    // date at the bill's date despite the term "Credit 30".
    QCOMPARE(fixture.session().header().discountRate, baht(3));
    QCOMPARE(fixture.session().header().dueDate, u"2567/03/01"_s);
    QCOMPARE(fixture.session().terms().creditLimit, baht(5000));
    // Remaining credit is the limit less what is used: 5000 − 1000 = 4000.
    QCOMPARE(fixture.session().terms().creditRemaining, baht(4000));
    QCOMPARE(outcome.customer->credit.usedText(), u"1,000.00"_s);

    QVERIFY2(fixture.sell(u"P100"_s), qPrintable(fixture.error()));
    QCOMPARE(fixture.session().totals().discount, baht(3));
}

void TestMemberCustomer::loadsCustomerOfShownBill()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && addCustomers(fixture), qPrintable(fixture.error()));
    QString error;
    const auto member = CustomerLists::find(fixture.shop(), u"C001"_s, &error);
    QVERIFY2(member && BillCustomer::attach(fixture.session(), *member, BillCustomer::ChosenFrom::Panel, &error),
             qPrintable(error));
    QVERIFY2(fixture.sell(u"P100"_s), qPrintable(fixture.error()));
    // Overridden before saving, so the check below shows that reloading keeps the bill's rate and
    // not the member's 5.
    fixture.session().editableHeader().discountRate = baht(1);
    QVERIFY2(fixture.session().saveBill(&error), qPrintable(error));

    QVERIFY2(fixture.session().showBill(fixture.billNumber(), &error), qPrintable(error));
    const auto loaded = BillCustomer::loadForShownBill(fixture.shop(), fixture.session(), &error);
    QVERIFY2(loaded, qPrintable(error));
    QCOMPARE(loaded->customerName, u"ร้านป้าแดง ของชำ"_s);
    QCOMPARE(loaded->addressLine2(), u"คลองหนึ่ง คลองหลวง ปทุมธานี 12120"_s);
    // The remaining credit shown is C001's full 20000 limit.
    QCOMPARE(fixture.session().terms().creditRemaining, baht(20000));
    QCOMPARE(fixture.session().header().discountRate, baht(1));
}

void TestMemberCustomer::creditLimitsItemEntry_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("accepted");

    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s product of 60 refused", qPrintable(engine)) << engine << u"P60"_s << false;
        QTest::addRow("%s product of 40 accepted", qPrintable(engine)) << engine << u"P40"_s << true;
    }
}

void TestMemberCustomer::creditLimitsItemEntry()
{
    QFETCH(QString, engine);
    QFETCH(QString, product);
    QFETCH(bool, accepted);
    PaymentFixture fixture(engine);
    // Limit 1000 with 950 used leaves 50: a 60 baht item is refused and a 40 baht one fits.
    QVERIFY2(fixture.isReady() && fixture.addMember({u"C9"_s, u"คุณวิชัย"_s, 1000, 950, {}, {}, 0}),
             qPrintable(fixture.error()));
    QString error;
    const auto member = CustomerLists::find(fixture.shop(), u"C9"_s, &error);
    QVERIFY2(member && BillCustomer::attach(fixture.session(), *member, BillCustomer::ChosenFrom::Panel, &error),
             qPrintable(error));

    const EntryOutcome outcome = fixture.session().enterCode(product, QTime(10, 0));
    QCOMPARE(outcome.action,
             accepted ? EntryOutcome::Action::LineAdded : EntryOutcome::Action::CreditExceeded);
    const Money price = product == u"P60"_s ? baht(60) : baht(40);
    // The credit record gives the same verdict on its own when starting from a zero amount.
    QCOMPARE(member->credit.refusesAdding(Money(), price), !accepted);
}

void TestMemberCustomer::refusesChangeWithLines()
{
    // With no lines on the bill the customer may be changed, so there is no refusal.
    QVERIFY(!BillCustomer::changeRefusal(0));
    const auto refusal = BillCustomer::changeRefusal(1);
    QVERIFY(refusal);
    QCOMPARE(refusal->title, u"ห้ามเปลี่ยนลูกค้า / สมาชิก"_s);
    QCOMPARE(refusal->text, u"มีรายการสินค้าในตารางแล้ว\nห้ามเปลี่ยน หรือ เลือกลูกค้า\nหากต้องการ เลือกลูกค้า ใหม่\n"
                            "ต้องลบรายการทั้งหมด ออกจากตาราง"_s);
}

QTEST_GUILESS_MAIN(TestMemberCustomer)
#include "tst_member_customer.moc"
