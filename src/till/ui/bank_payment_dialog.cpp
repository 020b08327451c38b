/*
 * Collects the number, the bank and, for cards, the expiry of a payment in full. Each box passes
 * its events through the dialog's filter. Enter in the bank code looks the bank up, or opens the
 * list, through the BankDirectory, and then every Enter moves focus in a fixed order toward OK. OK
 * stores a trimmed BankPayment in m_payment and accepts; Cancel leaves it empty.
 */
#include "till/ui/bank_payment_dialog.h"

#include "core/number_format.h"
#include "till/ui/bank_directory.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int TextLength = 50;
constexpr int BankCodeLength = 2;

} // namespace

BankPaymentDialog::BankPaymentDialog(PaymentWay way, Money netAmount, const BankPayment &stored,
                                     BankDirectory &banks, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_way(way)
    , m_banks(banks)
{
    const bool card = way == PaymentWay::Card;
    setObjectName(card ? u"frmCreditBox"_s : u"frmCashTF"_s);
    setWindowTitle(card ? u"ชำระโดยบัตรเครดิต, ธนาคาร / Pay by Credit Card and Bank"_s
                        : u"Pay by Transfering Money"_s);

    // A maximum length of 0 leaves the read-only amount box without a limit.
    m_amount = addBox(u"txtAmount"_s, 0);
    m_amount->setReadOnly(true);
    m_amount->setAlignment(Qt::AlignRight);
    m_amount->setText(NumberFormat::withPattern(netAmount, u"##,##0.00"_s));
    m_number = addBox(card ? u"txtCardNo"_s : u"txtAccNo"_s, TextLength);
    m_bankCode = addBox(u"txtBankCode"_s, BankCodeLength);
    m_bankCode->setToolTip(u"99 เพื่อดูรายชื่อธนาคาร"_s);
    m_bankCode->setMaximumWidth(m_bankCode->fontMetrics().horizontalAdvance(u"0000"_s));
    m_bankName = addBox(u"txtBankName"_s, TextLength);
    auto *bank = new QHBoxLayout;
    bank->addWidget(m_bankCode);
    bank->addWidget(m_bankName, 1);

    auto *form = new QFormLayout;
    form->addRow(u"จำนวนเงิน"_s, m_amount);
    if (card) {
        // Only a card dialog creates m_expiry; moveOn and confirm test it for null to tell the two
        // ways apart.
        m_expiry = addBox(u"txtValidDate"_s, TextLength);
        form->addRow(u"เลขที่บัตรเครดิต"_s, m_number);
        form->addRow(u"ชื่อบัตรเครดิต"_s, bank);
        form->addRow(u"วันหมดอายุ"_s, m_expiry);
        m_expiry->setText(stored.expiry);
    } else {
        form->addRow(u"Bank's Name"_s, bank);
        form->addRow(u"ACC. NO."_s, m_number);
    }
    m_number->setText(stored.number);
    // A stored code of 0 is shown as an empty box.
    m_bankCode->setText(stored.bankCode == 0 ? QString() : QString::number(stored.bankCode));
    m_bankName->setText(stored.bankName);

    m_ok = new QPushButton(u"OK"_s, this);
    m_ok->setObjectName(u"cmdOK"_s);
    auto *cancel = new QPushButton(u"Cancel"_s, this);
    cancel->setObjectName(u"cmdCancel"_s);
    // With auto-default off, focusing a button does not make it the dialog's default, so Enter in
    // a box is left to eventFilter.
    for (QPushButton *button : {m_ok, cancel})
        button->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &BankPaymentDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &BankPaymentDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    (card ? m_number : m_bankCode)->setFocus();
}

QLineEdit *BankPaymentDialog::addBox(const QString &name, int maxLength)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(name);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    box->installEventFilter(this);
    return box;
}

bool BankPaymentDialog::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (box && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, box, &QLineEdit::selectAll);   // after the click has placed the cursor
    if (!box || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    // Keys other than Return and Enter go on to QDialog unchanged.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QDialog::eventFilter(watched, event);
    if (box == m_bankCode)
        bankCodeEntered();
    moveOn(box);
    // Consumes the Enter so it reaches neither the box nor the dialog.
    return true;
}

void BankPaymentDialog::bankCodeEntered()
{
    const QString code = m_bankCode->text().trimmed();
    // A list request shows the list for this dialog's way, and any other text is looked up. When
    // neither yields a bank, the typed code and name stay as they are.
    const std::optional<Bank> bank = Banks::isListRequest(code) ? m_banks.choose(m_way) : m_banks.find(code);
    if (bank)
        takeBank(*bank);
}

void BankPaymentDialog::takeBank(const Bank &bank)
{
    m_bankCode->setText(QString::number(bank.code));
    m_bankName->setText(bank.name);
    // A transfer also puts the bank's account number into the number box.
    if (m_way == PaymentWay::Transfer)
        m_number->setText(bank.accountNumber);
}

// Enter moves on: card number, bank (code or name), expiry, OK; in a transfer the bank goes to OK.
void BankPaymentDialog::moveOn(QLineEdit *from)
{
    // In a transfer m_expiry is null, so Enter in the number or bank boxes always lands on OK.
    QWidget *next = m_ok;
    if (from == m_number && m_way == PaymentWay::Card)
        next = m_bankCode;
    else if ((from == m_bankCode || from == m_bankName) && m_expiry)
        next = m_expiry;
    next->setFocus();
}

void BankPaymentDialog::confirm()
{
    BankPayment payment;
    payment.way = m_way;
    payment.number = m_number->text().trimmed();
    // An empty or non-numeric code becomes 0, the same value the constructor shows as an empty
    // box.
    payment.bankCode = m_bankCode->text().trimmed().toInt();
    payment.bankName = m_bankName->text().trimmed();
    if (m_expiry)
        payment.expiry = m_expiry->text().trimmed();
    // Stored before accept, so payment() is already set when exec returns.
    m_payment = payment;
    accept();
}
