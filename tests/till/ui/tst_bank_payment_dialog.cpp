/*
 * Drives BankPaymentDialog for card and transfer payments by typing into and clicking its named
 * controls. TestBanks answers bank lookups from two fixed banks and records each code looked up
 * and each list opened, so the tests can check which path the bank-code box took. The dialog hands
 * back a BankPayment only after OK; before that, and after Cancel, payment() is empty.
 */
#include "tests/till/ui/dialog_controls.h"
#include "till/ui/bank_directory.h"
#include "till/ui/bank_payment_dialog.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace DialogControls;

// Lets PaymentWay sit in a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(PaymentWay)

class TestBankPaymentDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsCaptionAndStoredFields_data();
    void showsCaptionAndStoredFields();
    void cardHandsBackItsValues();
    void transferLooksUpBankAndAccount();
    void code99OpensBankList_data();
    void code99OpensBankList();
    void unknownCodeKeepsName();
    void cancelHandsBackNothing();
};

namespace {

const Bank Kasikorn{4, u"ธ.กสิกรไทย"_s, u"123-4-56789-0"_s};
const Bank Krungthai{6, u"ธ.กรุงไทย"_s, u"987-6-54321-0"_s};

// The shop's banks for the dialogs: two banks, the list picks Krungthai.
class TestBanks : public BankDirectory
{
public:
    std::optional<Bank> find(const QString &codeText) override
    {
        looked << codeText;
        for (const Bank &bank : {Kasikorn, Krungthai}) {
            // Codes that are not numbers convert to 0 and match neither bank, so they come back
            // empty.
            if (bank.code == codeText.toInt())
                return bank;
        }
        return std::nullopt;
    }
    std::optional<Bank> choose(PaymentWay way) override
    {
        // Records the way asked for and always picks Krungthai, whose code 6 the code-99 test then
        // expects in the box.
        listed << way;
        return Krungthai;
    }

    QStringList looked;
    QList<PaymentWay> listed;
};

} // namespace

void TestBankPaymentDialog::showsCaptionAndStoredFields_data()
{
    QTest::addColumn<PaymentWay>("way");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("numberBox");

    // Object name and title depend on the way, and the number box is the card box for cards and
    // the account box for transfers.
    QTest::newRow("card") << PaymentWay::Card << u"frmCreditBox"_s
                          << u"ชำระโดยบัตรเครดิต, ธนาคาร / Pay by Credit Card and Bank"_s << u"txtCardNo"_s;
    QTest::newRow("transfer") << PaymentWay::Transfer << u"frmCashTF"_s << u"Pay by Transfering Money"_s
                              << u"txtAccNo"_s;
}

void TestBankPaymentDialog::showsCaptionAndStoredFields()
{
    QFETCH(PaymentWay, way);
    QFETCH(QString, objectName);
    QFETCH(QString, title);
    QFETCH(QString, numberBox);
    TestBanks banks;
    const BankPayment stored{way, u"4111"_s, 4, u"ธ.กสิกรไทย"_s, u"12/29"_s};
    // The stored payment prefills the boxes, and 1250 baht shows grouped with two decimals.
    BankPaymentDialog dialog(way, Money::fromBaht(1250), stored, banks);
    QCOMPARE(dialog.objectName(), objectName);
    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(text(dialog, u"txtAmount"_s), u"1,250.00"_s);
    QCOMPARE(text(dialog, numberBox), u"4111"_s);
    QCOMPARE(text(dialog, u"txtBankCode"_s), u"4"_s);
    QCOMPARE(text(dialog, u"txtBankName"_s), u"ธ.กสิกรไทย"_s);
    QCOMPARE(box(dialog, u"txtBankCode"_s)->toolTip(), u"99 เพื่อดูรายชื่อธนาคาร"_s);
    // Showing stored values is not a result: payment() stays empty until OK.
    QVERIFY(!dialog.payment());
}

void TestBankPaymentDialog::cardHandsBackItsValues()
{
    TestBanks banks;
    BankPaymentDialog dialog(PaymentWay::Card, Money::fromBaht(107), {}, banks);
    typeAndEnter(dialog, u"txtCardNo"_s, u" 4111-1111 "_s);
    typeAndEnter(dialog, u"txtBankCode"_s, u"4"_s);
    typeAndEnter(dialog, u"txtValidDate"_s, u"12/29"_s);
    QCOMPARE(text(dialog, u"txtBankName"_s), u"ธ.กสิกรไทย"_s);
    click(dialog, u"cmdOK"_s);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.payment());
    QCOMPARE(dialog.payment()->way, PaymentWay::Card);
    // The spaces typed around the card number are trimmed from what comes back.
    QCOMPARE(dialog.payment()->number, u"4111-1111"_s);
    QCOMPARE(dialog.payment()->bankCode, 4);
    QCOMPARE(dialog.payment()->bankName, u"ธ.กสิกรไทย"_s);
    QCOMPARE(dialog.payment()->expiry, u"12/29"_s);
    // Only Enter in the bank-code box asks the directory; the card and expiry boxes cause no
    // lookup.
    QCOMPARE(banks.looked, QStringList{u"4"_s});
}

void TestBankPaymentDialog::transferLooksUpBankAndAccount()
{
    TestBanks banks;
    BankPaymentDialog dialog(PaymentWay::Transfer, Money::fromBaht(107), {}, banks);
    typeAndEnter(dialog, u"txtBankCode"_s, u"6"_s);
    QCOMPARE(text(dialog, u"txtBankName"_s), u"ธ.กรุงไทย"_s);
    // For a transfer the lookup also fills the account box from the bank, and that account becomes
    // the payment number.
    QCOMPARE(text(dialog, u"txtAccNo"_s), u"987-6-54321-0"_s);
    click(dialog, u"cmdOK"_s);
    QVERIFY(dialog.payment());
    QCOMPARE(dialog.payment()->way, PaymentWay::Transfer);
    QCOMPARE(dialog.payment()->number, u"987-6-54321-0"_s);
    QCOMPARE(dialog.payment()->bankCode, 6);
    QCOMPARE(dialog.payment()->expiry, QString());
}

void TestBankPaymentDialog::code99OpensBankList_data()
{
    QTest::addColumn<PaymentWay>("way");
    QTest::newRow("card") << PaymentWay::Card;
    QTest::newRow("transfer") << PaymentWay::Transfer;
}

void TestBankPaymentDialog::code99OpensBankList()
{
    QFETCH(PaymentWay, way);
    TestBanks banks;
    BankPaymentDialog dialog(way, Money::fromBaht(107), {}, banks);
    // Code 99 opens the list instead of a lookup, and the chosen bank's code and name replace what
    // was typed.
    typeAndEnter(dialog, u"txtBankCode"_s, u"99"_s);
    QCOMPARE(banks.listed, QList<PaymentWay>{way});
    QVERIFY(banks.looked.isEmpty());
    QCOMPARE(text(dialog, u"txtBankCode"_s), u"6"_s);
    QCOMPARE(text(dialog, u"txtBankName"_s), u"ธ.กรุงไทย"_s);
}

void TestBankPaymentDialog::unknownCodeKeepsName()
{
    TestBanks banks;
    BankPaymentDialog dialog(PaymentWay::Card, Money::fromBaht(107), {}, banks);
    typeAndEnter(dialog, u"txtBankName"_s, u"VISA"_s);
    // Code 12 matches no bank, so the name typed before stays.
    typeAndEnter(dialog, u"txtBankCode"_s, u"12"_s);
    QCOMPARE(text(dialog, u"txtBankName"_s), u"VISA"_s);
}

void TestBankPaymentDialog::cancelHandsBackNothing()
{
    TestBanks banks;
    BankPaymentDialog dialog(PaymentWay::Card, Money::fromBaht(107), {}, banks);
    typeAndEnter(dialog, u"txtCardNo"_s, u"4111"_s);
    // Cancel discards the card number typed earlier.
    click(dialog, u"cmdCancel"_s);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.payment());
}

QTEST_MAIN(TestBankPaymentDialog)
#include "tst_bank_payment_dialog.moc"
