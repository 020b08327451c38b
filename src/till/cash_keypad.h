#pragma once

#include "core/money.h"
#include "till/entry_bounds.h"

#include <QString>

#include <optional>

// The calculator of the cash dialog (frmCashBox): the amount received typed on its keypad
// or taken from banknote keys, a running calculation, and the change for the bill's total.
// A calculation with no sound result (division by zero, an amount too large) shows no
// result instead of a number. An amount received beyond the largest amount is not taken:
// the received box keeps its last amount and the result shows the limit.
class CashKeypad
{
public:
    enum class Key { Point, Delete, Divide, Multiply, Subtract, Add, Enter };
    enum class Operation { None, Add, Subtract, Multiply, Divide }; // the sign image 0..4

    // The banknote keys cmdNum(17..22).
    static constexpr int Banknotes[] = {10, 20, 50, 100, 500, 1000};

    explicit CashKeypad(Money total, Money maxAmount = EntryBounds::DefaultMaxAmount);

    Money total() const { return m_total; }
    QString receivedText() const { return m_received; }   // txtReceive
    QString resultText() const;                           // lblResult
    QString changeText() const;                           // txtChange
    Operation operation() const { return m_operation; }

    void pressDigit(int digit);
    void press(Key key);
    void pressBanknote(int value);

    // The cashier types into the received box.
    void setReceivedText(const QString &typed);
    // Enter in the received box: an empty box becomes "0", a number is shown "##,##0.00".
    void confirmReceived();

    // OK: the received amount (0 when the box holds no number) and the change.
    Money received() const;
    Money change() const { return received() - m_total; }

private:
    void setReceived(const QString &text);
    void beginKey(bool isEnter);
    void appendToEntry(QChar character);
    void chooseOperation(Operation operation);
    void finish();
    std::optional<Money> apply(Money left, Money right) const;
    void showResult(std::optional<Money> value);
    void clearCalculation();

    bool takesAmount(const QString &text);

    Money m_total;
    Money m_maxAmount;
    QString m_received;
    QString m_refusal;              // the limit, shown while an amount beyond it was refused
    QString m_result;
    Money m_accumulated;            // the running result
    Operation m_operation = Operation::None;
    bool m_receivedTouched = false;  // the received box changed since the dialog opened
    bool m_resultOnShow = false;    // the last key was Enter and its result is shown
    bool m_entrySinceOperation = false;
};
