/*
 * Drives the member code panel, where the cashier types a customer code, a "+" phone number or a
 * "/" name into txtCustId and presses Enter. A code or phone attaches the customer directly. A
 * name opens the customer list through an injected picker, and a refused entry shows one critical
 * prompt. The tests run on each database engine and watch the customerChosen and closed signals,
 * the picker's queries and the scripted prompts.
 */
#include "tests/till/payment_fixture.h"
#include "tests/till/ui/dialog_controls.h"
#include "till/member_panel.h"
#include "till/ui/member_code_panel.h"
#include "widgets/scripted_prompts.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace DialogControls;

class TestMemberCodePanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void codeAttachesCustomer_data() { TestDatabase::addEngineRows(); }
    void codeAttachesCustomer();
    void refusedEntriesCloseThePanel_data();
    void refusedEntriesCloseThePanel();
    void phoneAttachesItsCustomer_data() { TestDatabase::addEngineRows(); }
    void phoneAttachesItsCustomer();
    void nameListsAndTakesPicked_data() { TestDatabase::addEngineRows(); }
    void nameListsAndTakesPicked();
    void nothingPickedKeepsPanelOpen_data() { TestDatabase::addEngineRows(); }
    void nothingPickedKeepsPanelOpen();
};

namespace {

// Daeng's limit is 1000 with 300 used, so her remaining credit shows as 700.00. The two phone
// numbers differ only in the last digit, so the phone test finds Wichai only if the number is
// matched in full.
const TestMember Daeng{u"C1"_s, u"ร้านป้าแดง"_s, 1000, 300, u"0812345678"_s, u"30 วัน"_s, 5};
const TestMember Wichai{u"C2"_s, u"คุณวิชัย"_s, 0, 0, u"0812345679"_s, {}, 0};

// A member panel over the fixture's shop; the list picks `pickedId`.
struct PanelUnderTest
{
    // Members are built in declaration order. prompts and listed therefore exist before the panel
    // that uses them, and both spies exist before open() runs, so signals from the start are
    // recorded. The picker records each list query's SQL and answers with pickedId; an empty id
    // means nothing was picked.
    PanelUnderTest(PaymentFixture &fixture, const QString &pickedId = {})
        : panel(fixture.shop(), prompts, [this, pickedId](const CustomerListQuery &query) {
            listed << query.sql;
            return pickedId;
        })
        , chosen(&panel, &MemberCodePanel::customerChosen)
        , closed(&panel, &MemberCodePanel::closed)
    {
        panel.open();
    }

    ScriptedPrompts prompts;
    QStringList listed;
    MemberCodePanel panel;
    QSignalSpy chosen;
    QSignalSpy closed;
};

} // namespace

void TestMemberCodePanel::codeAttachesCustomer()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.addMember(Daeng), qPrintable(fixture.error()));
    PanelUnderTest test(fixture);
    QVERIFY(test.panel.isVisible());
    QCOMPARE(box(test.panel, u"txtCustId"_s)->maxLength(), 15);

    // A code found directly closes the panel with one customerChosen. Its second argument is false
    // here and true when the customer came from the name list.
    typeAndEnter(test.panel, u"txtCustId"_s, u"C1"_s);
    QCOMPARE(test.chosen.size(), 1);
    const auto customer = test.chosen.first().at(0).value<CustomerRecord>();
    QCOMPARE(customer.customerId, u"C1"_s);
    QCOMPARE(customer.credit.remainingText(), u"700.00"_s);
    QCOMPARE(test.chosen.first().at(1).toBool(), false);
    QCOMPARE(test.closed.size(), 1);
    QVERIFY(!test.panel.isVisible());
    QVERIFY(test.prompts.shown().isEmpty());
}

// Each engine gets both refused entries: a phone with only five digits and a code no customer has.
// Neither reaches the list, and both close the panel without choosing anyone.
void TestMemberCodePanel::refusedEntriesCloseThePanel_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&engine](const char *name) -> QTestData & {
            return QTest::addRow("%s %s", qPrintable(engine), name) << engine;
        };
        row("five-digit phone") << u"+12345"_s << u"Wrong Phone No."_s
                                << u"หมายเลขโทรศัพท์ ไม่น่าจะถูกต้อง\nInput Phone No. at least 7 Digits "_s;
        row("unknown code") << u"X99"_s << u"No Customer Found..."_s << MemberPanel::noCustomerMessage(u"X99"_s).text;
    }
}

void TestMemberCodePanel::refusedEntriesCloseThePanel()
{
    QFETCH(QString, engine);
    QFETCH(QString, entry);
    QFETCH(QString, title);
    QFETCH(QString, text);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.addMember(Daeng), qPrintable(fixture.error()));
    PanelUnderTest test(fixture);

    typeAndEnter(test.panel, u"txtCustId"_s, entry);
    QCOMPARE(test.chosen.size(), 0);
    QCOMPARE(test.closed.size(), 1);
    QVERIFY(!test.panel.isVisible());
    QVERIFY(test.listed.isEmpty());
    QCOMPARE(test.prompts.shown().size(), 1);
    QCOMPARE(test.prompts.shown().first().icon, Prompts::Icon::Critical);
    QCOMPARE(test.prompts.shown().first().title, title);
    QCOMPARE(test.prompts.shown().first().text, text);
}

void TestMemberCodePanel::phoneAttachesItsCustomer()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.addMember(Daeng) && fixture.addMember(Wichai), qPrintable(fixture.error()));
    PanelUnderTest test(fixture);

    // The leading "+" makes the entry a phone lookup, which is answered without querying the list.
    typeAndEnter(test.panel, u"txtCustId"_s, u"+0812345679"_s);
    QVERIFY(test.listed.isEmpty());
    QCOMPARE(test.chosen.size(), 1);
    QCOMPARE(test.chosen.first().at(0).value<CustomerRecord>().customerId, Wichai.id);
    QVERIFY(!test.panel.isVisible());
}

void TestMemberCodePanel::nameListsAndTakesPicked()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.addMember(Daeng) && fixture.addMember(Wichai), qPrintable(fixture.error()));
    PanelUnderTest test(fixture, Wichai.id);

    // The leading "/" searches by name, so the list is queried once and the picked id, Wichai's,
    // is taken with the from-list flag true.
    typeAndEnter(test.panel, u"txtCustId"_s, u"/คุณ วิชัย"_s);
    QCOMPARE(test.listed.size(), 1);
    QCOMPARE(test.chosen.size(), 1);
    QCOMPARE(test.chosen.first().at(0).value<CustomerRecord>().customerId, Wichai.id);
    QCOMPARE(test.chosen.first().at(1).toBool(), true);
    QVERIFY(!test.panel.isVisible());
}

void TestMemberCodePanel::nothingPickedKeepsPanelOpen()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.addMember(Daeng), qPrintable(fixture.error()));
    PanelUnderTest test(fixture);

    // With nothing picked from the list, the panel stays open and emits neither signal.
    typeAndEnter(test.panel, u"txtCustId"_s, u"/ป้าแดง"_s);
    QCOMPARE(test.listed.size(), 1);
    QCOMPARE(test.chosen.size(), 0);
    QCOMPARE(test.closed.size(), 0);
    QVERIFY(test.panel.isVisible());
}

QTEST_MAIN(TestMemberCodePanel)
#include "tst_member_code_panel.moc"
