#pragma once

#include "core/money.h"
#include "till/cash_keypad.h"
#include "till/entry_bounds.h"

#include <QDialog>

class QAbstractButton;
class QLabel;
class QLineEdit;

// frmCashBox: "รับและทอนเงิน Cash & Change". The amount received, typed or worked out on
// its calculator keypad and banknote keys, and the change for the bill's net amount.
class CashBox : public QDialog
{
    Q_OBJECT

public:
    // The keypad's buttons cmdNum(0..22): digits, then these keys, then the banknotes.
    static constexpr int PointButton = 10;
    static constexpr int DeleteButton = 11;
    static constexpr int EnterButton = 16;
    static constexpr int FirstBanknoteButton = 17;
    static constexpr int ButtonCount = 23;

    // maxAmount: the largest amount the keypad takes as received (the shop's MaxAmount option).
    explicit CashBox(Money netAmount, QWidget *parent = nullptr, Money maxAmount = EntryBounds::DefaultMaxAmount);

    // gReceived and gChanged: what OK handed back; 0 after Cancel.
    Money received() const { return m_received; }
    Money change() const { return m_change; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractButton *makeKey(int index);
    void pressKey(int index);
    void receivedEdited(const QString &text);
    void confirm();
    void cancel();
    void showKeypad();

    CashKeypad m_keypad;
    Money m_received;
    Money m_change;
    QLineEdit *m_total = nullptr;
    QLineEdit *m_receive = nullptr;
    QLineEdit *m_changeBox = nullptr;
    QLabel *m_result = nullptr;
    QLabel *m_sign = nullptr;
    QAbstractButton *m_ok = nullptr;
};
