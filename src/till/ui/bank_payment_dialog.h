#pragma once

#include "core/money.h"
#include "till/bank_payment.h"

#include <QDialog>

#include <optional>

struct Bank;
class BankDirectory;
class QLineEdit;
class QPushButton;

// frmCreditBox ("Pay by Credit Card and Bank") or frmCashTF ("Pay by Transfering Money"):
// the card or account number and the bank of a payment in full. Hands the payment back;
// the caller settles the bill.
class BankPaymentDialog : public QDialog
{
    Q_OBJECT

public:
    // way: Card or Transfer. stored: the bill's payment fields, shown in the boxes.
    BankPaymentDialog(PaymentWay way, Money netAmount, const BankPayment &stored, BankDirectory &banks,
                      QWidget *parent = nullptr);

    // What OK handed back (trimmed texts, the code as a number); nullopt after Cancel.
    const std::optional<BankPayment> &payment() const { return m_payment; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *addBox(const QString &name, int maxLength);
    void bankCodeEntered();
    void takeBank(const Bank &bank);
    void moveOn(QLineEdit *from);
    void confirm();

    PaymentWay m_way;
    BankDirectory &m_banks;
    std::optional<BankPayment> m_payment;
    QLineEdit *m_amount = nullptr;
    QLineEdit *m_number = nullptr;
    QLineEdit *m_bankCode = nullptr;
    QLineEdit *m_bankName = nullptr;
    QLineEdit *m_expiry = nullptr;   // card only
    QPushButton *m_ok = nullptr;
};
