/*
 * Tests Settlement, which records the payment of the fixture's open bill in the shop's SaleOrder
 * table and, when a member buys on credit, updates the member's balance in Customers. Each test
 * sells the fan product through a PaymentFixture and takes the session's editable BillHeader with
 * a PaymentState built from it. It settles by cash, credit or a bank way, then compares the
 * outcome, the header, the state and rows read back from the shop database. Header and state are
 * passed by reference; they are expected to change on success and to stay as they were on refusal
 * or failure. The last test covers the Banks lookup over ItemFile.
 */
#include "data/database.h"
#include "tests/till/payment_fixture.h"
#include "till/banks.h"
#include "till/settlement.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Lets BankPayment be a QTest data column.
Q_DECLARE_METATYPE(BankPayment)

class TestSettlement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cashSaleWritesPaidBill_data() { TestDatabase::addEngineRows(); }
    void cashSaleWritesPaidBill();
    void refusedPaymentWritesNothing_data();
    void refusedPaymentWritesNothing();
    void creditSaleChargesMember_data() { TestDatabase::addEngineRows(); }
    void creditSaleChargesMember();
    void creditSaleIsOneTransaction_data() { TestDatabase::addEngineRows(); }
    void creditSaleIsOneTransaction();
    void recalledHeldBillIsChargedInFull_data() { TestDatabase::addEngineRows(); }
    void recalledHeldBillIsChargedInFull();
    void cardAndTransferWritePaymentDetails_data();
    void cardAndTransferWritePaymentDetails();
    void paidByCardAfterCreditGivesCreditBack_data() { TestDatabase::addEngineRows(); }
    void paidByCardAfterCreditGivesCreditBack();
    void looksUpBanks_data() { TestDatabase::addEngineRows(); }
    void looksUpBanks();
};

namespace {

// Builds Money from a plain number through the fixture, for example baht(107) for the fan's price.
Money baht(double amount)
{
    return PaymentFixture::baht(amount);
}

// A limit of 1000 with 300 used, so shownCredit gives 1000, 300 and 700 remaining; the other
// TestMember fields are empty or zero.
const TestMember Member{u"C1"_s, u"ร้านป้าแดง"_s, 1000, 300, {}, {}, 0};

// The member's credit as the screen shows it.
CustomerCredit shownCredit(const TestMember &member)
{
    // The order is limit, used, remaining, the same order in which storedCredit reads AmtCredit,
    // AmtDebit and AmtBalance.
    return {baht(member.limit), baht(member.used), baht(member.limit - member.used)};
}

// The payment fields of a stored bill.
struct StoredPayment
{
    // The -1 defaults mean a bill that was not found never equals an expected row.
    int payby = -1;
    int status = -1;
    Money payAmount;
    Money cash;
    bool operator==(const StoredPayment &) const = default;
};

StoredPayment billRow(PaymentFixture &fixture)
{
    auto row = fixture.shop().query(u"SELECT Payby, Status, PayAmount, Cash FROM SaleOrder WHERE RefferenceId = ?"_s,
                                    {fixture.billNumber()});
    if (!row || !row->next())
        return {};
    return {row->value(0).toInt(), row->value(1).toInt(), Money::fromVariant(row->value(2)),
            Money::fromVariant(row->value(3))};
}

CustomerCredit storedCredit(PaymentFixture &fixture, const QString &customerId)
{
    auto row = fixture.shop().query(u"SELECT AmtCredit, AmtDebit, AmtBalance FROM Customers WHERE CustomerId = ?"_s,
                                    {customerId});
    // A failed query or an unknown customer gives a default CustomerCredit.
    if (!row || !row->next())
        return {};
    return {Money::fromVariant(row->value(0)), Money::fromVariant(row->value(1)), Money::fromVariant(row->value(2))};
}

// Attaches the member to the open bill as the member panel does.
void attachMember(PaymentFixture &fixture, const TestMember &member)
{
    // Only the session is told about the member and nothing is written to Customers, which is why
    // creditSaleIsOneTransaction can attach a member who was never added.
    fixture.session().setCustomer(member.id, member.name, 0);
    fixture.session().setCredit(baht(member.limit), baht(member.limit - member.used));
}

// The member is on the open bill, which sells one fan of 107.00 and is saved.
bool sellToMember(PaymentFixture &fixture, const TestMember &member)
{
    // The member row is written first, then attached, then the sale is made; on false, callers
    // print fixture.error().
    if (!fixture.addMember(member))
        return false;
    attachMember(fixture, member);
    return fixture.sell(u"P107"_s);
}

} // namespace

void TestSettlement::cashSaleWritesPaidBill()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.sell(u"P107"_s), qPrintable(fixture.error()));
    BillHeader &header = fixture.session().editableHeader();
    PaymentState state = PaymentState::forShownBill(header);

    // 200 received for a 107 bill: change is 200 - 107 = 93, shown as 93.00, and the bill row is
    // stored as Payby 0, Status 2, PayAmount 107 and Cash 200. A walk-in passes an empty
    // CustomerCredit, and outcome.credit stays empty.
    const SettlementOutcome outcome =
        Settlement(fixture.shop()).settleCash(header, state, baht(200), CustomerCredit(), u"สมชาย"_s);
    QCOMPARE(outcome.status, SettlementOutcome::Status::Settled);
    QCOMPARE(outcome.way, PaymentWay::Cash);
    QCOMPARE(outcome.notice.bigTotal, u"93.00"_s);
    QVERIFY(!outcome.credit);
    QCOMPARE(billRow(fixture), (StoredPayment{0, 2, baht(107), baht(200)}));
    QCOMPARE(header.status, 2);
    QCOMPARE(header.payAmount, baht(107));
    QCOMPARE(state.received, baht(200));
    QCOMPARE(state.change, baht(93));
    QCOMPARE(state.loadedNetAmount, baht(107));
    QCOMPARE(state.paymentNote, u"รับ / Cash : 200.00   (107.00)"_s);
}

void TestSettlement::refusedPaymentWritesNothing_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("member");
    QTest::addColumn<QString>("product");
    QTest::addColumn<double>("received");

    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&engine](const char *name) -> QTestData & {
            return QTest::addRow("%s %s", qPrintable(engine), name) << engine;
        };
        // Three refusals: too little cash, nothing received from a walk-in, and a member with 1000
        // - 950 = 50 of credit left against 107, with nothing received.
        row("100 for 107") << false << u"P107"_s << 100.0;
        row("walk-in with nothing received") << false << u"P107"_s << 0.0;
        row("member beyond the limit") << true << u"P107"_s << 0.0;
    }
}

void TestSettlement::refusedPaymentWritesNothing()
{
    QFETCH(QString, engine);
    QFETCH(bool, member);
    QFETCH(QString, product);
    QFETCH(double, received);
    PaymentFixture fixture(engine);
    const TestMember poor{u"C9"_s, u"คุณวิชัย"_s, 1000, 950, {}, {}, 0};
    QVERIFY2(fixture.isReady() && fixture.addMember(poor) && fixture.sell(product), qPrintable(fixture.error()));
    if (member)
        attachMember(fixture, poor);
    BillHeader &header = fixture.session().editableHeader();
    PaymentState state = PaymentState::forShownBill(header);

    const SettlementOutcome outcome = Settlement(fixture.shop()).settleCash(
        header, state, baht(received), member ? shownCredit(poor) : CustomerCredit(), u"สมชาย"_s);
    QCOMPARE(outcome.status, SettlementOutcome::Status::Refused);
    QVERIFY(outcome.refusal);
    QCOMPARE(outcome.refusal->title, u"โปรดระบุจำนวนเงินที่รับ..."_s);
    // A refusal writes neither the bill nor the member's credit, the header stays at status 0, and
    // nothing is recorded as received.
    QCOMPARE(billRow(fixture), (StoredPayment{0, 0, Money(), Money()}));
    QCOMPARE(storedCredit(fixture, poor.id), shownCredit(poor));
    QCOMPARE(header.status, 0);
    QCOMPARE(state.received, Money());
}

void TestSettlement::creditSaleChargesMember()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && sellToMember(fixture, Member), qPrintable(fixture.error()));
    BillHeader &header = fixture.session().editableHeader();
    PaymentState state = PaymentState::forShownBill(header);

    // Nothing received with a member's credit given puts the bill on credit: used rises 300 + 107
    // = 407 and remaining falls 700 - 107 = 593, both in the outcome and in the Customers row.
    const SettlementOutcome outcome =
        Settlement(fixture.shop()).settleCash(header, state, Money(), shownCredit(Member), u"สมชาย"_s);
    QCOMPARE(outcome.status, SettlementOutcome::Status::Settled);
    QCOMPARE(outcome.way, PaymentWay::Credit);
    QCOMPARE(outcome.notice.caption, u"ขายเงินเชื่อ / CREDIT"_s);
    const CustomerCredit expected{baht(1000), baht(407), baht(593)};
    QVERIFY(outcome.credit);
    QCOMPARE(*outcome.credit, expected);
    QCOMPARE(outcome.credit->remainingText(), u"593.00"_s);
    QCOMPARE(storedCredit(fixture, Member.id), expected);
    // A credit bill is stored as Payby 2, Status 0 with no amounts, unlike the cash sale's Status
    // 2.
    QCOMPARE(billRow(fixture), (StoredPayment{2, 0, Money(), Money()}));
    // loadedOnCredit and creditCharged record that 107 is already on the member's account, which
    // the second settlement below relies on.
    QVERIFY(state.loadedOnCredit);
    QCOMPARE(state.creditCharged(), baht(107));

    // A supervisor settling the same bill again charges nothing twice.
    const SettlementOutcome again =
        Settlement(fixture.shop()).settleCash(header, state, Money(), *outcome.credit, u"สมชาย"_s);
    // The second call is given the updated credit from the first outcome, and the account must
    // still read 407 used.
    QCOMPARE(again.status, SettlementOutcome::Status::Settled);
    QCOMPARE(storedCredit(fixture, Member.id), expected);
}

void TestSettlement::creditSaleIsOneTransaction()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    // The customer on the bill is not in the register: charging fails, so the bill stays unpaid.
    attachMember(fixture, Member);
    QVERIFY2(fixture.sell(u"P107"_s), qPrintable(fixture.error()));
    BillHeader &header = fixture.session().editableHeader();
    PaymentState state = PaymentState::forShownBill(header);

    const SettlementOutcome outcome =
        Settlement(fixture.shop()).settleCash(header, state, Money(), shownCredit(Member), u"สมชาย"_s);
    // With no Customers row for C1 the charge fails and the error names the member id. The bill
    // row, header.payby and loadedOnCredit all stay unpaid, so the bill and the credit flag never
    // disagree.
    QCOMPARE(outcome.status, SettlementOutcome::Status::Failed);
    QVERIFY(outcome.error.contains(u"C1"_s));
    QCOMPARE(billRow(fixture), (StoredPayment{0, 0, Money(), Money()}));
    QCOMPARE(header.payby, 0);
    QVERIFY(!state.loadedOnCredit);
}

void TestSettlement::recalledHeldBillIsChargedInFull()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && sellToMember(fixture, Member), qPrintable(fixture.error()));
    QString error;
    // Shown again as a recalled bill: it carries its net amount but none of the member's credit.
    QVERIFY2(fixture.session().showBill(fixture.billNumber(), &error), qPrintable(error));
    attachMember(fixture, Member);
    BillHeader &header = fixture.session().editableHeader();
    // The state built after showBill starts from the stored net of 107 with nothing charged yet,
    // so the whole 107 goes on the account: 300 + 107 = 407 used.
    PaymentState state = PaymentState::forShownBill(header);
    QCOMPARE(state.loadedNetAmount, baht(107));

    const SettlementOutcome outcome =
        Settlement(fixture.shop()).settleCash(header, state, Money(), shownCredit(Member), u"สมชาย"_s);
    QCOMPARE(outcome.status, SettlementOutcome::Status::Settled);
    QCOMPARE(storedCredit(fixture, Member.id), (CustomerCredit{baht(1000), baht(407), baht(593)}));
}

void TestSettlement::cardAndTransferWritePaymentDetails_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<BankPayment>("payment");
    QTest::addColumn<QStringList>("stored");

    // Each row gives the payment and the six columns expected back: Payby, Status, Spare1,
    // BankCode, Spare2 and Spare3. The card number is stored without its surrounding spaces, and
    // Spare3 keeps 12/27 for a card but is empty for transfer and PromptPay, which pass x there.
    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s card", qPrintable(engine))
            << engine << BankPayment{PaymentWay::Card, u" 4111-2222 "_s, 2, u"VISA กสิกร"_s, u"12/27"_s}
            << QStringList{u"1"_s, u"2"_s, u"4111-2222"_s, u"2"_s, u"VISA กสิกร"_s, u"12/27"_s};
        QTest::addRow("%s transfer", qPrintable(engine))
            << engine << BankPayment{PaymentWay::Transfer, u"123-4-56789-0"_s, 1, u"ธนาคารกรุงเทพ"_s, u"x"_s}
            << QStringList{u"3"_s, u"2"_s, u"123-4-56789-0"_s, u"1"_s, u"ธนาคารกรุงเทพ"_s, QString()};
        QTest::addRow("%s PromptPay", qPrintable(engine))
            << engine << BankPayment{PaymentWay::PromptPay, u"081-234-5678"_s, 0, u"PromptPay"_s, u"x"_s}
            << QStringList{u"4"_s, u"2"_s, u"081-234-5678"_s, u"0"_s, u"PromptPay"_s, QString()};
    }
}

void TestSettlement::cardAndTransferWritePaymentDetails()
{
    QFETCH(QString, engine);
    QFETCH(BankPayment, payment);
    QFETCH(QStringList, stored);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.sell(u"P107"_s), qPrintable(fixture.error()));
    BillHeader &header = fixture.session().editableHeader();
    PaymentState state = PaymentState::forShownBill(header);

    const SettlementOutcome outcome = Settlement(fixture.shop()).settleByBank(header, state, payment);
    QCOMPARE(outcome.status, SettlementOutcome::Status::Settled);
    auto row = fixture.shop().query(u"SELECT Payby, Status, Spare1, BankCode, Spare2, Spare3, PayAmount "
                                    "FROM SaleOrder WHERE RefferenceId = ?"_s,
                                    {fixture.billNumber()});
    QVERIFY(row && row->next());
    QStringList written;
    // The first six columns compare as strings, and PayAmount is compared as Money below.
    for (int column = 0; column < 6; ++column)
        written << row->value(column).toString();
    QCOMPARE(written, stored);
    QCOMPARE(Money::fromVariant(row->value(6)), baht(107));
    // The payment note must match what ChangeNotice::bankNote builds from the same payment.
    QCOMPARE(state.paymentNote, ChangeNotice::bankNote(payment));

    // A later save of the bill keeps the payment.
    QString error;
    QVERIFY2(fixture.session().saveBill(&error), qPrintable(error));
    QCOMPARE(fixture.value(u"SELECT Spare1 FROM SaleOrder WHERE RefferenceId = ?"_s, {fixture.billNumber()}).toString(),
             stored.at(2));
}

void TestSettlement::paidByCardAfterCreditGivesCreditBack()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady() && sellToMember(fixture, Member), qPrintable(fixture.error()));
    BillHeader &header = fixture.session().editableHeader();
    PaymentState state = PaymentState::forShownBill(header);
    Settlement settlement(fixture.shop());
    // The bill is settled on credit first, then by card. The card settlement gives the 107 back,
    // so both the outcome and Customers return to 300 used and 700 remaining.
    QCOMPARE(settlement.settleCash(header, state, Money(), shownCredit(Member), u"สมชาย"_s).status,
             SettlementOutcome::Status::Settled);

    const SettlementOutcome byCard =
        settlement.settleByBank(header, state, {PaymentWay::Card, u"4111"_s, 2, u"VISA"_s, u"12/27"_s});
    QCOMPARE(byCard.status, SettlementOutcome::Status::Settled);
    QVERIFY(byCard.credit);
    QCOMPARE(*byCard.credit, shownCredit(Member));
    QCOMPARE(storedCredit(fixture, Member.id), shownCredit(Member));
}

void TestSettlement::looksUpBanks()
{
    QFETCH(QString, engine);
    PaymentFixture fixture(engine);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    // Two banks sit under ItemCode1 3, and one row under 888 that Banks::all must leave out. The
    // English column is read back as the account number.
    QVERIFY(fixture.shop().exec(u"INSERT INTO ItemFile (ItemCode1, ItemCode2, ItemName, English) VALUES "
                                "(3, 2, 'ธนาคารกสิกรไทย', '234-5'), (3, 1, 'ธนาคารกรุงเทพ', '123-4'), "
                                "(888, 1, 'held', '')"_s));
    const auto banks = Banks::all(fixture.shop());
    QVERIFY(banks);
    QCOMPARE(banks->size(), 2);
    // The bank with code 1 comes back first and code 2 last, which is not the order of insertion.
    QCOMPARE(banks->first().name, u"ธนาคารกรุงเทพ"_s);
    QCOMPARE(banks->last().accountNumber, u"234-5"_s);

    QString error;
    const auto found = Banks::find(fixture.shop(), u"2"_s, &error);
    QVERIFY(found);
    QCOMPARE(found->name, u"ธนาคารกสิกรไทย"_s);
    // Code 0 is found even though no row was inserted for it, and its name is a single space.
    QCOMPARE(Banks::find(fixture.shop(), u"0"_s, &error)->name, u" "_s);
    // An unknown code returns nothing and leaves the error empty, so a miss is not reported as a
    // failure.
    QVERIFY(!Banks::find(fixture.shop(), u"7"_s, &error));
    QVERIFY(error.isEmpty());
    // 99 asks for the list of banks; 9 does not.
    QVERIFY(Banks::isListRequest(u"99"_s));
    QVERIFY(!Banks::isListRequest(u"9"_s));
}

QTEST_GUILESS_MAIN(TestSettlement)
#include "tst_settlement.moc"
