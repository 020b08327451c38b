/*
 * Checks, without any database, the pure rules behind paying for and printing a bill. These are
 * the cash-or-credit decision and its refusal texts, credit limits on a customer, payment terms
 * and customer texts, the print runs chosen after payment, header, discount and page texts, and
 * the texts of the change window. Most checks are data-driven: a _data method adds one named row
 * per case, and the matching slot fetches the columns with QFETCH in the same order and compares
 * the result with the row's last columns. Amounts are written as plain doubles and turned into
 * Money through baht.
 */
#include "sale/print_plan.h"
#include "till/change_notice.h"
#include "till/customer_credit.h"
#include "till/customer_record.h"
#include "till/print_data.h"
#include "till/settlement.h"

#include <QTest>

using namespace Qt::StringLiterals;

// These declarations let QTest::addColumn and QFETCH store values of these types in a test row;
// without them the data tables below do not compile.
Q_DECLARE_METATYPE(CashDecision::Kind)
Q_DECLARE_METATYPE(CustomerCredit)
Q_DECLARE_METATYPE(PaymentWay)
Q_DECLARE_METATYPE(QList<PrintRun>)

// The rules of paying and printing that need no database.
class TestPaymentRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decidesCashPayment_data();
    void decidesCashPayment();
    void invalidAmountMessage();
    void checksCreditOfItems_data();
    void checksCreditOfItems();
    void creditRefusalNamesMember();
    void readsPaymentTerm_data();
    void readsPaymentTerm();
    void customerTexts();
    void plansPrintRuns_data();
    void plansPrintRuns();
    void printTexts_data();
    void printTexts();
    void pagesLines_data();
    void pagesLines();
    void changeWindowTexts();
};

namespace {

// Lets every row give amounts as plain numbers such as 107.0 rather than building Money by hand.
Money baht(double amount)
{
    return Money::fromDouble(amount);
}

// A member with a limit of 1,000.00 of which 300.00 is used.
CustomerCredit memberCredit()
{
    // The third value, 700, is what remains, and the credit rows below are measured against it: a
    // net of 700 passes and a net of 800 is refused.
    return {baht(1000), baht(300), baht(700)};
}

} // namespace

// Columns are the bill's net, the cash received, the customer code, the credit shown for that
// customer, the amount the bill already holds on credit, and the expected decision kind and
// change; the code "000" is used for walk-in rows.
void TestPaymentRules::decidesCashPayment_data()
{
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("received");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<CustomerCredit>("credit");
    QTest::addColumn<double>("charged");
    QTest::addColumn<CashDecision::Kind>("kind");
    QTest::addColumn<double>("change");

    using Kind = CashDecision::Kind;
    // A default CustomerCredit gives walk-in rows no account to fall back on.
    const CustomerCredit none;
    // Shortens QTest::newRow so each case fits on one line; values streamed into the returned
    // QTestData must follow the column order above.
    const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
    // Change is what is received minus the net: 200 − 107 = 93.
    row("200 for 107: change 93") << 107.0 << 200.0 << u"000"_s << none << 0.0 << Kind::CashSale << 93.0;
    row("exact amount") << 107.0 << 107.0 << u"000"_s << none << 0.0 << Kind::CashSale << 0.0;
    // Cash short of the net is refused outright, and a refused decision carries no change.
    row("100 for 107 refused") << 107.0 << 100.0 << u"000"_s << none << 0.0 << Kind::Refused << 0.0;
    // Short cash from a member is refused as well, so partial cash never falls back to credit.
    row("member paying short is refused") << 107.0 << 100.0 << u"C1"_s << memberCredit() << 0.0 << Kind::Refused
                                          << 0.0;
    row("walk-in with nothing received refused") << 107.0 << 0.0 << u"000"_s << none << 0.0 << Kind::Refused << 0.0;
    // Even with member credit available, an empty customer code with nothing received is refused.
    row("no customer code with nothing received refused") << 107.0 << 0.0 << QString() << memberCredit() << 0.0
                                                          << Kind::Refused << 0.0;
    // Nothing received from a member whose remaining 700 covers 107 turns the sale into a credit
    // sale.
    row("member within the limit goes on credit") << 107.0 << 0.0 << u"C1"_s << memberCredit() << 0.0
                                                  << Kind::CreditSale << 0.0;
    row("member beyond the limit refused") << 800.0 << 0.0 << u"C1"_s << memberCredit() << 0.0 << Kind::Refused
                                           << 0.0;
    row("remaining credit exactly covers") << 700.0 << 0.0 << u"C1"_s << memberCredit() << 0.0
                                           << Kind::CreditSale << 0.0;
    // A default Money in the second place marks a customer without an account, so 5 is refused
    // although it is below both other amounts.
    row("customer without an account refused") << 5.0 << 0.0 << u"C2"_s
                                                << CustomerCredit{baht(10), Money(), baht(10)} << 0.0
                                                << Kind::Refused << 0.0;
    // The 107 already held on credit by this bill is counted back, so 700 + 107 = 807 covers a net
    // of 800.
    row("credit the bill already holds counts") << 800.0 << 0.0 << u"C1"_s << memberCredit() << 107.0
                                                << Kind::CreditSale << 0.0;
    // A member who hands over enough cash gets a cash sale with change, 500 − 107 = 393, and
    // credit is not touched.
    row("member paying cash") << 107.0 << 500.0 << u"C1"_s << memberCredit() << 0.0 << Kind::CashSale << 393.0;
}

// Feeds each row to Settlement::decideCash and checks the decision's kind, its change and whether
// a refusal is attached.
void TestPaymentRules::decidesCashPayment()
{
    QFETCH(double, net);
    QFETCH(double, received);
    QFETCH(QString, customer);
    QFETCH(CustomerCredit, credit);
    QFETCH(double, charged);
    QFETCH(CashDecision::Kind, kind);
    QFETCH(double, change);
    const CashDecision decision =
        Settlement::decideCash(baht(net), baht(received), customer, credit, baht(charged), u"สมชาย"_s);
    QCOMPARE(decision.kind, kind);
    QCOMPARE(decision.change, baht(change));
    // A refusal must be present for refused rows and only for them.
    QCOMPARE(decision.refusal.has_value(), kind == CashDecision::Kind::Refused);
}

// The refusal for a wrong amount greets the name it is given on its first line and ends its text
// with a newline, which is why splitting gives twelve lines with an empty last one.
void TestPaymentRules::invalidAmountMessage()
{
    const Refusal refusal = Settlement::invalidAmountRefusal(u"สมชาย ใจดี"_s);
    QCOMPARE(refusal.title, u"โปรดระบุจำนวนเงินที่รับ..."_s);
    const QStringList lines = refusal.text.split(u'\n');
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines.first(), u"สวัสดีครับ...  สมชาย ใจดี"_s);
    QCOMPARE(lines.at(1), QString());
    QCOMPARE(lines.at(4), u"และบิลใบนี้ไม่สามารถขาย***เงินเชื่อ***ได้ "_s);
    QCOMPARE(lines.at(7), u"  2. สมาชิกรายนี่มีวงเงินเครดิตไม่เพียงพอ"_s);
    QCOMPARE(lines.at(10), u"โปรดระบุจำนวนเงินที่รับ....ให้ถูกต้อง..."_s);
    QCOMPARE(lines.last(), QString());
}

// With 50 remaining, refusesEntry refuses only a bill whose net already uses all 50, and
// refusesAdding refuses when net plus item goes past 50: 0 + 60 is refused, while 0 + 50 and 0 +
// 40 pass, and 50 + 1 is refused.
void TestPaymentRules::checksCreditOfItems_data()
{
    QTest::addColumn<CustomerCredit>("credit");
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("item");
    QTest::addColumn<bool>("entryRefused");
    QTest::addColumn<bool>("itemRefused");

    const CustomerCredit fifty{baht(1000), baht(950), baht(50)};
    QTest::newRow("item of 60 beyond 50 remaining") << fifty << 0.0 << 60.0 << false << true;
    QTest::newRow("item of 40 within 50 remaining") << fifty << 0.0 << 40.0 << false << false;
    QTest::newRow("item of exactly the remainder") << fifty << 0.0 << 50.0 << false << false;
    QTest::newRow("bill already at the remainder") << fifty << 50.0 << 1.0 << true << true;
    // A customer without an account is never checked, so even a net of 500 plus 60 passes both
    // checks.
    QTest::newRow("no account: no check") << CustomerCredit{baht(10), Money(), Money()} << 500.0 << 60.0 << false
                                          << false;
}

void TestPaymentRules::checksCreditOfItems()
{
    QFETCH(CustomerCredit, credit);
    QFETCH(double, net);
    QFETCH(double, item);
    QFETCH(bool, entryRefused);
    QFETCH(bool, itemRefused);
    // Entry and adding are separate checks, so a row may refuse one and not the other.
    QCOMPARE(credit.refusesEntry(baht(net)), entryRefused);
    QCOMPARE(credit.refusesAdding(baht(net), baht(item)), itemRefused);
}

// Compares the whole text, so any change to wording, spacing or line breaks in creditRefusal fails
// this test; the greeting name, member code and member name appear in that order.
void TestPaymentRules::creditRefusalNamesMember()
{
    const Refusal refusal = creditRefusal(u"สมชาย"_s, u"C001"_s, u"ร้านป้าแดง"_s);
    QCOMPARE(refusal.title, u"โปรดตรวจสอบวงเงินเครดิต"_s);
    QCOMPARE(refusal.text,
             u"สวัสดีครับ...  สมชาย\n\nขณะนี้...\n   สมาชิกรหัส : C001\n   ชื่อ : ร้านป้าแดง\nมีจำนวนวงเงินเครดิตคงเหลือ\n"
             "ไม่เพียงพอที่จะซื้อสินค้ารายการนี้\n\nฉะนั้น..\nระบบจึงไม่อนุญาตให้ทำรายการ...\n"_s);
}

// The payment term is free text: the days are the number it contains, with or without words around
// it, and a term with no number or no text gives 0 days, leaving the due date on the sale date.
void TestPaymentRules::readsPaymentTerm_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<int>("days");
    QTest::addColumn<QDate>("due");

    const QDate sale(2024, 3, 1);
    // A plain number is enough: 30 days after the sale.
    QTest::newRow("30") << u"30"_s << 30 << sale.addDays(30);
    QTest::newRow("30 วัน") << u"30 วัน"_s << 30 << QDate(2024, 3, 31);
    QTest::newRow("Credit 30") << u"Credit 30"_s << 30 << QDate(2024, 3, 31);
    QTest::newRow("เครดิต 45 วัน") << u"เครดิต 45 วัน"_s << 45 << QDate(2024, 4, 15);
    QTest::newRow("no number") << u"เงินสด"_s << 0 << sale;
    QTest::newRow("empty") << QString() << 0 << sale;
}

void TestPaymentRules::readsPaymentTerm()
{
    QFETCH(QString, term);
    QFETCH(int, days);
    QFETCH(QDate, due);
    // The date passed to dueDate here must equal sale in the data method, since the expected due
    // dates are built from it.
    CustomerRecord customer;
    customer.paymentTerm = term;
    QCOMPARE(customer.paymentTermDays(), days);
    QCOMPARE(customer.dueDate(QDate(2024, 3, 1)), due);
}

// addressLine2 joins sub-district, province and postal code with single spaces, and shortAddress
// keeps only the start of the address; taxId and branch fall back to "-" and "0" while accountCode
// and state2 are empty, and return those fields once they are set.
void TestPaymentRules::customerTexts()
{
    CustomerRecord customer;
    customer.address = u"12 ซอยวัดกลาง ถนนพหลโยธิน"_s;
    customer.subDistrict = u"คลองหนึ่ง"_s;
    customer.provinceName = u"ปทุมธานี"_s;
    customer.postalCode = u"12120"_s;
    QCOMPARE(customer.addressLine2(), u"คลองหนึ่ง ปทุมธานี 12120"_s);
    QCOMPARE(customer.shortAddress(), u"12 ซอยวัดกลาง ถ"_s);
    QCOMPARE(customer.taxId(), u"-"_s);
    QCOMPARE(customer.branch(), u"0"_s);
    customer.accountCode = u"0105551234567"_s;
    customer.state2 = u"00001"_s;
    QCOMPARE(customer.taxId(), u"0105551234567"_s);
    QCOMPARE(customer.branch(), u"00001"_s);
}

// Two copies applies to non-credit ways, and two slips applies only to credit: cash, transfer and
// PromptPay print one abbreviated invoice despite the flag, and credit prints receipts.
void TestPaymentRules::plansPrintRuns_data()
{
    QTest::addColumn<PaymentWay>("way");
    QTest::addColumn<bool>("twoCopies");
    QTest::addColumn<bool>("creditTwoSlips");
    QTest::addColumn<QList<PrintRun>>("runs");

    const PrintRun invoice{BillLayout::AbbreviatedInvoice, PrintRun::Target::Printer};
    const PrintRun receipt{BillLayout::Receipt, PrintRun::Target::Printer};
    QTest::newRow("cash") << PaymentWay::Cash << false << true << QList<PrintRun>{invoice};
    QTest::newRow("card, two copies") << PaymentWay::Card << true << false << QList<PrintRun>{invoice, invoice};
    QTest::newRow("credit") << PaymentWay::Credit << false << false << QList<PrintRun>{receipt};
    QTest::newRow("credit, two slips") << PaymentWay::Credit << false << true << QList<PrintRun>{receipt, receipt};
    // With both flags set, a credit sale still prints two receipts, not four.
    QTest::newRow("credit, two copies and two slips") << PaymentWay::Credit << true << true
                                                      << QList<PrintRun>{receipt, receipt};
    QTest::newRow("transfer, two slips of credit") << PaymentWay::Transfer << false << true
                                                   << QList<PrintRun>{invoice};
    QTest::newRow("PromptPay") << PaymentWay::PromptPay << false << true << QList<PrintRun>{invoice};
}

void TestPaymentRules::plansPrintRuns()
{
    QFETCH(PaymentWay, way);
    QFETCH(bool, twoCopies);
    QFETCH(bool, creditTwoSlips);
    QFETCH(QList<PrintRun>, runs);
    QCOMPARE(PrintPlan::afterPayment(way, twoCopies, creditTwoSlips), runs);
}

// The header depends on the amount paid and the way it was paid: 0 on credit gives the credit
// header, while any positive cash amount, even 0.01, gives the cash header.
void TestPaymentRules::printTexts_data()
{
    QTest::addColumn<double>("payAmount");
    QTest::addColumn<PaymentWay>("way");
    QTest::addColumn<double>("discountRate");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("discount");

    // The discount text shows the rate without trailing zeros, as in 5 and 2.5, and drops the
    // figure altogether at a rate of zero.
    QTest::newRow("paid, 5 %") << 107.0 << PaymentWay::Cash << 5.0 << u"เงินสด / CASH"_s << u"ส่วนลด 5 %"_s;
    QTest::newRow("on credit, no discount") << 0.0 << PaymentWay::Credit << 0.0 << u"เงินเชื่อ / CREDIT"_s
                                            << u"ส่วนลด"_s;
    QTest::newRow("paid, 2.5 %") << 0.01 << PaymentWay::Cash << 2.5 << u"เงินสด / CASH"_s << u"ส่วนลด 2.5 %"_s;
    // PromptPay has its own header, whatever the amount.
    QTest::newRow("paid with the PromptPay code") << 107.0 << PaymentWay::PromptPay << 0.0 << u"ชำระด้วย PromptPay"_s
                                                  << u"ส่วนลด"_s;
}

void TestPaymentRules::printTexts()
{
    QFETCH(double, payAmount);
    QFETCH(PaymentWay, way);
    QFETCH(double, discountRate);
    QFETCH(QString, header);
    QFETCH(QString, discount);
    QCOMPARE(PrintData::headerText(baht(payAmount), way), header);
    QCOMPARE(PrintData::discountText(baht(discountRate)), discount);
}

void TestPaymentRules::pagesLines_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("page");

    QTest::newRow("line 1 of 15") << 1 << 15 << 1;
    QTest::newRow("line 15 of 15") << 15 << 15 << 1;
    QTest::newRow("line 16 of 15") << 16 << 15 << 2;
    QTest::newRow("line 31 of 15") << 31 << 15 << 3;
    QTest::newRow("line 5 of 5") << 5 << 5 << 1;
}

void TestPaymentRules::pagesLines()
{
    QFETCH(int, position);
    QFETCH(int, perPage);
    QFETCH(int, page);
    QCOMPARE(PrintData::pageOf(position, perPage), page);
}

// forCash takes received, net, change and a credit flag and shows the three amounts with two
// decimals and thousands separators; sign is 0 for cash and 1 for bank payments.
void TestPaymentRules::changeWindowTexts()
{
    const ChangeNotice cash = ChangeNotice::forCash(baht(200), baht(107), baht(93), false);
    QCOMPARE(cash.caption, u"เงินทอน Change"_s);
    QCOMPARE(cash.amounts, (QStringList{u"200.00"_s, u"107.00"_s, u"93.00"_s}));
    QCOMPARE(cash.bigTotal, u"93.00"_s);
    QCOMPARE(cash.sign, 0);

    // With the credit flag set, the caption changes and the change is shown as 0.00 although −1107
    // is passed.
    const ChangeNotice credit = ChangeNotice::forCash(Money(), baht(1107), baht(-1107), true);
    QCOMPARE(credit.caption, u"ขายเงินเชื่อ / CREDIT"_s);
    QCOMPARE(credit.amounts, (QStringList{u"0.00"_s, u"1,107.00"_s, u"0.00"_s}));

    // A transfer fills the labels and amounts with the bank name, the total and the account
    // number, and bankNote writes them on one line.
    const BankPayment transfer{PaymentWay::Transfer, u"123-4-56789-0"_s, 1, u"ธนาคารกรุงเทพ"_s, QString()};
    const ChangeNotice bank = ChangeNotice::forBank(transfer, baht(107));
    QCOMPARE(bank.sign, 1);
    QCOMPARE(bank.caption, u"ชำระโดย : ธนาคารกรุงเทพ"_s);
    QCOMPARE(bank.labels, (QStringList{u"Payment by :"_s, u"Total Amount :"_s, u"ACC. No. :"_s}));
    QCOMPARE(bank.amounts, (QStringList{u"ธนาคารกรุงเทพ"_s, u"107.00"_s, u"123-4-56789-0"_s}));
    QCOMPARE(bank.bigTotal, u"Transfered  Money"_s);
    QCOMPARE(ChangeNotice::bankNote(transfer), u"Card's Name : ธนาคารกรุงเทพ No. : 123-4-56789-0"_s);
    QCOMPARE(ChangeNotice::cashNote(baht(200), baht(107)), u"รับ / Cash : 200.00   (107.00)"_s);

    // PromptPay uses its own caption and note wording instead of the card wording used for a
    // transfer.
    const BankPayment promptPay{PaymentWay::PromptPay, u"081-234-5678"_s, 0, u"PromptPay"_s, QString()};
    const ChangeNotice qr = ChangeNotice::forBank(promptPay, baht(107));
    QCOMPARE(qr.sign, 1);
    QCOMPARE(qr.caption, u"ชำระด้วย PromptPay"_s);
    QCOMPARE(qr.amounts, (QStringList{u"PromptPay"_s, u"107.00"_s, u"081-234-5678"_s}));
    QCOMPARE(ChangeNotice::bankNote(promptPay), u"ชำระด้วย PromptPay : 081-234-5678"_s);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, which is enough here since nothing
// is drawn; the moc include is needed because the Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(TestPaymentRules)
#include "tst_payment_rules.moc"
