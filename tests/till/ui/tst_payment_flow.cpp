/*
 * Exercises the payment flow over a fixture bill of 107 baht on each database engine.
 * FlowUnderTest wires the flow to the fixture's session, a settings file in the sales folder,
 * scripted prompts and a bank directory with no banks. It replaces the dialog runner so a script
 * works the cash box or card dialog. Each test then checks the PaymentResult, the SaleOrder row's
 * Payby, Status and PayAmount, any customer balance and the change window.
 */
#include "core/settings_store.h"
#include "data/database.h"
#include "tests/till/payment_fixture.h"
#include "tests/till/ui/dialog_controls.h"
#include "till/settlement.h"
#include "till/ui/bank_directory.h"
#include "till/ui/bank_payment_dialog.h"
#include "till/ui/change_window.h"
#include "till/ui/payment_flow.h"
#include "widgets/scripted_prompts.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace DialogControls;

class TestPaymentFlow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cashSaleShowsChange_data() { TestDatabase::addEngineRows(); }
    void cashSaleShowsChange();
    void invalidAmountIsRefused_data();
    void invalidAmountIsRefused();
    void creditSaleForMember_data() { TestDatabase::addEngineRows(); }
    void creditSaleForMember();
    void cancelledDialogWritesNothing_data() { TestDatabase::addEngineRows(); }
    void cancelledDialogWritesNothing();
    void cardPaymentIsWritten_data() { TestDatabase::addEngineRows(); }
    void cardPaymentIsWritten();
};

namespace {

Money baht(double amount)
{
    return PaymentFixture::baht(amount);
}

const TestMember Member{u"C1"_s, u"ร้านป้าแดง"_s, 1000, 300, {}, {}, 0};

// No banks: the card test types its bank by hand.
class NoBanks : public BankDirectory
{
public:
    std::optional<Bank> find(const QString &) override { return std::nullopt; }
    std::optional<Bank> choose(PaymentWay) override { return std::nullopt; }
};

// A payment flow over the fixture's open bill, its dialogs worked by `work`.
struct FlowUnderTest
{
    // settings, prompts and banks are declared before flow, so they exist before the flow takes
    // them. The payment state is read from the bill header once the flow is built.
    explicit FlowUnderTest(PaymentFixture &fixture)
        : settings(SettingsStore::atFile(fixture.sales().folder() + u"/pos.ini"_s))
        , flow(fixture.session(), fixture.context(), prompts, banks, *settings, nullptr)
    {
        payment = PaymentState::forShownBill(fixture.session().header());
    }

    // Works the cash box with keys, then OK (or Cancel).
    void cashKeys(const QString &keys, bool confirm = true)
    {
        // The runner casts every dialog to CashBox, so it only suits cash payments; the card test
        // installs its own runner. The returned flag tells the flow whether the dialog was
        // accepted.
        flow.setDialogRunner([keys, confirm](QDialog &dialog) {
            playCashKeys(static_cast<CashBox &>(dialog), keys);
            click(dialog, confirm ? u"cmdOK"_s : u"cmdCancel"_s);
            return dialog.result() == QDialog::Accepted;
        });
    }

    std::unique_ptr<SettingsStore> settings;
    ScriptedPrompts prompts;
    NoBanks banks;
    PaymentState payment;
    PaymentFlow flow;
};

struct StoredPayment
{
    // Defaults of -1 make the empty value for a missing row differ from any stored row.
    int payby = -1;
    int status = -1;
    Money payAmount;
    bool operator==(const StoredPayment &) const = default;
};

StoredPayment billRow(PaymentFixture &fixture)
{
    auto row = fixture.shop().query(u"SELECT Payby, Status, PayAmount FROM SaleOrder WHERE RefferenceId = ?"_s,
                                    {fixture.billNumber()});
    // A failed query or a bill with no SaleOrder row yields the -1 defaults.
    if (!row || !row->next())
        return {};
    return {row->value(0).toInt(), row->value(1).toInt(), Money::fromVariant(row->value(2))};
}

// Puts a member on the open bill with its credit limit and remaining credit: 1000 and 1000 - 300 =
// 700 for Member.
void attachMember(PaymentFixture &fixture, const TestMember &member)
{
    fixture.session().setCustomer(member.id, member.name, 0);
    fixture.session().setCredit(baht(member.limit), baht(member.limit - member.used));
}

// Builds the credit as the screen would show it (limit, used, remaining): 1000, 950 and 50 for the
// member with little credit left.
CustomerCredit shownCredit(const TestMember &member)
{
    return {baht(member.limit), baht(member.used), baht(member.limit - member.used)};
}

} // namespace

void TestPaymentFlow::cashSaleShowsChange()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.sell(u"P107"_s), qPrintable(fixture.error()));
    FlowUnderTest test(fixture);
    test.cashKeys(u"200"_s);

    const PaymentResult result = test.flow.payCash(test.payment, CustomerCredit());
    QCOMPARE(result.status, PaymentResult::Status::Settled);
    QCOMPARE(result.way, PaymentWay::Cash);
    // A settled cash sale stores Payby 0, Status 2 and the 107-baht net as PayAmount, and it
    // closes the bill.
    QCOMPARE(billRow(fixture), (StoredPayment{0, 2, baht(107)}));
    QCOMPARE(result.payment.change, baht(93));
    QCOMPARE(test.payment.change, Money()); // the caller takes the result
    QVERIFY(!fixture.session().isBillOpen());
    QVERIFY(test.prompts.shown().isEmpty());
    // The change window shows the 93.00 change and the 200.00 received.
    ChangeWindow &window = test.flow.changeWindow();
    QVERIFY(window.isVisible());
    QCOMPARE(text(window, u"lblTotal"_s), u"93.00"_s);
    QCOMPARE(text(window, u"LblAmt0"_s), u"200.00"_s);
}

// Three refusals for each engine: a 100 note against 107, a walk-in who pays nothing, and a member
// with only 1000 - 950 = 50 baht of credit left who pays nothing on a 107-baht bill.
void TestPaymentFlow::invalidAmountIsRefused_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("member");

    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&engine](const char *name) -> QTestData & {
            return QTest::addRow("%s %s", qPrintable(engine), name) << engine;
        };
        row("100 for 107") << u"n100"_s << false;
        row("walk-in with nothing received") << QString() << false;
        row("member beyond the credit") << QString() << true;
    }
}

void TestPaymentFlow::invalidAmountIsRefused()
{
    QFETCH(QString, engine);
    QFETCH(QString, keys);
    QFETCH(bool, member);
    PaymentFixture fixture(engine);
    const TestMember poor{u"C9"_s, u"คุณวิชัย"_s, 1000, 950, {}, {}, 0};
    QVERIFY2(fixture.isReady() && fixture.addMember(poor) && fixture.sell(u"P107"_s), qPrintable(fixture.error()));
    if (member)
        attachMember(fixture, poor);
    FlowUnderTest test(fixture);
    test.cashKeys(keys);

    // Only the member row passes the member's credit; the others pass default credit.
    const PaymentResult result = test.flow.payCash(test.payment, member ? shownCredit(poor) : CustomerCredit());
    QCOMPARE(result.status, PaymentResult::Status::Refused);
    const Refusal expected = Settlement::invalidAmountRefusal(fixture.context().employeeName);
    QCOMPARE(test.prompts.shown().size(), 1);
    QCOMPARE(test.prompts.shown().first().icon, Prompts::Icon::Warning);
    QCOMPARE(test.prompts.shown().first().title, u"โปรดระบุจำนวนเงินที่รับ..."_s);
    QCOMPARE(test.prompts.shown().first().text, expected.text);
    // A refusal leaves the row as the unpaid open bill, with Payby 0, Status 0 and no PayAmount.
    QCOMPARE(billRow(fixture), (StoredPayment{0, 0, Money()}));
    QVERIFY(!test.flow.changeWindow().isVisible());
}

void TestPaymentFlow::creditSaleForMember()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.addMember(Member), qPrintable(fixture.error()));
    attachMember(fixture, Member);
    QVERIFY2(fixture.sell(u"P107"_s), qPrintable(fixture.error()));
    FlowUnderTest test(fixture);
    // Nothing received from a member with enough credit settles as a credit sale. Used becomes 300
    // + 107 = 407 and remaining 1000 - 407 = 593, on both the result and the customer's
    // AmtBalance. The row stores Payby 2 and Status 0.
    test.cashKeys(QString());

    const PaymentResult result = test.flow.payCash(test.payment, shownCredit(Member));
    QCOMPARE(result.status, PaymentResult::Status::Settled);
    QCOMPARE(result.way, PaymentWay::Credit);
    QVERIFY(result.credit);
    QCOMPARE(result.credit->usedText(), u"407.00"_s);
    QCOMPARE(result.credit->remainingText(), u"593.00"_s);
    QCOMPARE(billRow(fixture), (StoredPayment{2, 0, Money()}));
    QCOMPARE(Money::fromVariant(
                 fixture.value(u"SELECT AmtBalance FROM Customers WHERE CustomerId = ?"_s, {Member.id})),
             baht(593));
    QCOMPARE(test.flow.changeWindow().windowTitle(), u"ขายเงินเชื่อ / CREDIT"_s);
}

void TestPaymentFlow::cancelledDialogWritesNothing()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.sell(u"P107"_s), qPrintable(fixture.error()));
    FlowUnderTest test(fixture);
    // Cancel on the cash box writes nothing and shows no change window, even with 200 keyed.
    test.cashKeys(u"200"_s, false);

    const PaymentResult result = test.flow.payCash(test.payment, CustomerCredit());
    QCOMPARE(result.status, PaymentResult::Status::Cancelled);
    QCOMPARE(billRow(fixture), (StoredPayment{0, 0, Money()}));
    QVERIFY(!test.flow.changeWindow().isVisible());
}

void TestPaymentFlow::cardPaymentIsWritten()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.sell(u"P107"_s), qPrintable(fixture.error()));
    FlowUnderTest test(fixture);
    // NoBanks finds nothing, so the bank name is typed into the dialog. The card number lands in
    // SaleOrder.Spare1 and in the payment note, and the typed bank name becomes the change
    // window's title. Payby 1 with Status 2 marks the settled card sale.
    test.flow.setDialogRunner([](QDialog &dialog) {
        typeAndEnter(dialog, u"txtCardNo"_s, u"4111"_s);
        typeAndEnter(dialog, u"txtBankName"_s, u"VISA"_s);
        typeAndEnter(dialog, u"txtValidDate"_s, u"12/29"_s);
        click(dialog, u"cmdOK"_s);
        return dialog.result() == QDialog::Accepted;
    });

    const PaymentResult result = test.flow.payByCard(test.payment);
    QCOMPARE(result.status, PaymentResult::Status::Settled);
    QCOMPARE(result.way, PaymentWay::Card);
    QCOMPARE(billRow(fixture), (StoredPayment{1, 2, baht(107)}));
    QCOMPARE(fixture.value(u"SELECT Spare1 FROM SaleOrder WHERE RefferenceId = ?"_s, {fixture.billNumber()}),
             QVariant(u"4111"_s));
    QCOMPARE(result.payment.paymentNote, u"Card's Name : VISA No. : 4111"_s);
    QCOMPARE(test.flow.changeWindow().windowTitle(), u"ชำระโดย : VISA"_s);
}

QTEST_MAIN(TestPaymentFlow)
#include "tst_payment_flow.moc"
