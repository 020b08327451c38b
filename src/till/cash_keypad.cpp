/*
 * Keeps the cash dialog's received amount, the entry being typed and a four-operation calculation
 * in step, and works out the change against the bill's total. Each key goes first through
 * beginKey, which clears the refusal and any shown result, then to appendToEntry, chooseOperation
 * or finish. Every change to the entry is copied into the received text by setReceived, which also
 * marks the box as touched so that changeText starts showing a real change. chooseOperation folds
 * the pending operation into m_accumulated. Finish, or a failed apply, goes through showResult,
 * which resets the calculation. takesAmount checks amounts against m_maxAmount before they are
 * taken, and apply checks them again after computing.
 */
#include "till/cash_keypad.h"

#include "core/input_text.h"
#include "core/number_format.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Results, confirmed amounts and the change are shown with thousands grouping and two decimals.
const QString AmountPattern = u"##,##0.00"_s;
// An entry longer than this is not extended: twelve digits of baht are far beyond any till.
constexpr int LongestEntry = 12;

Money valueOf(const QString &text)
{
    // Text that does not parse, including an empty box, counts as zero, so received() is 0 for a
    // blank box.
    return Money::fromString(text).value_or(Money());
}

} // namespace

CashKeypad::CashKeypad(Money total, Money maxAmount)
    : m_total(total)
    , m_maxAmount(maxAmount)
{
}

QString CashKeypad::resultText() const
{
    // While a refusal is pending, the result label shows the limit in place of the entry; the next
    // key clears it in beginKey.
    return m_refusal.isEmpty() ? m_result : m_refusal;
}

// An amount within the bounds (or no amount yet) is taken; a larger one is refused.
bool CashKeypad::takesAmount(const QString &text)
{
    const auto value = Money::fromString(text);
    // Text that does not parse is taken. The absolute value is compared, so a negative amount
    // beyond the limit is refused as well. m_refusal is set or cleared as a side effect.
    const bool beyond = value && value->abs() > m_maxAmount;
    m_refusal = beyond ? u"> "_s + NumberFormat::withPattern(m_maxAmount, u"##,##0.00"_s) : QString();
    return !beyond;
}

QString CashKeypad::changeText() const
{
    // Until the received box has changed once, the change shows "0" rather than the negative of
    // the total.
    if (!m_receivedTouched)
        return u"0"_s;
    return NumberFormat::withPattern(change(), AmountPattern);
}

Money CashKeypad::received() const
{
    return valueOf(m_received);
}

void CashKeypad::setReceived(const QString &text)
{
    // Setting the same text returns early, so it does not mark the box as touched.
    if (text == m_received)
        return;
    m_received = text;
    m_receivedTouched = true;
}

void CashKeypad::pressDigit(int digit)
{
    if (digit < 0 || digit > 9)
        return;
    beginKey(false);
    appendToEntry(QChar(u'0' + digit));
}

void CashKeypad::press(Key key)
{
    // Enter passes true so that a result already on show survives until finish reads it.
    beginKey(key == Key::Enter);
    switch (key) {
    case Key::Point:
        appendToEntry(u'.');
        break;
    case Key::Delete:
        // Delete zeroes the received box and drops the calculation; clearCalculation itself leaves
        // m_received alone.
        setReceived(u"0"_s);
        clearCalculation();
        break;
    case Key::Divide:
        chooseOperation(Operation::Divide);
        break;
    case Key::Multiply:
        chooseOperation(Operation::Multiply);
        break;
    case Key::Subtract:
        chooseOperation(Operation::Subtract);
        break;
    case Key::Add:
        chooseOperation(Operation::Add);
        break;
    case Key::Enter:
        finish();
        break;
    }
}

void CashKeypad::pressBanknote(int value)
{
    beginKey(false);
    // A banknote replaces the entry outright instead of being appended. It counts as an entry, so
    // a following operation key works with it.
    m_result = QString::number(value);
    setReceived(m_result);
    m_entrySinceOperation = true;
}

void CashKeypad::setReceivedText(const QString &typed)
{
    const QString text = InputText::withoutControls(typed);
    // Text beyond the bound leaves the received box as it was, with the limit shown in the result.
    if (takesAmount(text))
        setReceived(text);
}

void CashKeypad::confirmReceived()
{
    if (m_received.trimmed().isEmpty())
        setReceived(u"0"_s);
    // For example, "1500" becomes "1,500.00"; text that does not parse stays as typed.
    if (const auto value = Money::fromString(m_received))
        setReceived(NumberFormat::withPattern(*value, AmountPattern));
}

void CashKeypad::beginKey(bool isEnter)
{
    m_refusal.clear();
    // A zero amount, such as "0" after Delete, is blanked so that the first digit replaces it
    // instead of following it.
    if (received().isZero())
        setReceived(QString());
    if (m_result == u"0"_s)
        m_result.clear();
    // After Enter has shown a result, any other key starts afresh. An operation key still chains
    // on the result, because chooseOperation reads it back from m_received.
    if (!isEnter && m_resultOnShow) {
        m_accumulated = {};
        m_result.clear();
        m_resultOnShow = false;
    }
}

void CashKeypad::appendToEntry(QChar character)
{
    // The length counts the decimal point too.
    if (m_result.size() >= LongestEntry)
        return;
    if (character == u'.' && m_result.contains(u'.'))
        return;
    // A character that would take the entry past the bound is dropped, and the limit stays on
    // show.
    if (!takesAmount(m_result + character))
        return;
    m_result += character;
    setReceived(m_result);
    m_entrySinceOperation = true;
}

// A second operation key without a new entry between only changes the operation; otherwise
// the pending operation is worked out first, so that 2 × 3 × 4 gives 24.
void CashKeypad::chooseOperation(Operation operation)
{
    // For example, 2 × + 3 Enter switches the operation to Add and gives 5.
    if (m_operation != Operation::None && !m_entrySinceOperation) {
        m_operation = operation;
        return;
    }
    // Trace of 2 × 3 × 4: the first × stores 2; the second × applies 2 × 3 and stores 6; Enter
    // applies 6 × 4 and shows 24.
    const Money operand = received();
    if (m_operation == Operation::None) {
        m_accumulated = operand;
    } else {
        const auto value = apply(m_accumulated, operand);
        // A failed step ends the calculation with a blank result.
        if (!value) {
            showResult(std::nullopt);
            return;
        }
        m_accumulated = *value;
    }
    m_operation = operation;
    // Clearing m_result makes the next digit begin a new operand, while the received box keeps the
    // previous one until then.
    m_result.clear();
    m_entrySinceOperation = false;
}

void CashKeypad::finish()
{
    const Money operand = received();
    // With no pending operation, Enter just shows the received amount, formatted.
    showResult(m_operation == Operation::None ? std::optional<Money>(operand) : apply(m_accumulated, operand));
}

std::optional<Money> CashKeypad::apply(Money left, Money right) const
{
    // The result is first computed in double so that an infinite value, or one beyond the limit,
    // is rejected before Money arithmetic runs. Division by zero is rejected before dividing.
    double exact = 0;
    switch (m_operation) {
    case Operation::None:
        return right;
    case Operation::Add:
        exact = left.toDouble() + right.toDouble();
        break;
    case Operation::Subtract:
        exact = left.toDouble() - right.toDouble();
        break;
    case Operation::Multiply:
        exact = left.toDouble() * right.toDouble();
        break;
    case Operation::Divide:
        if (right.isZero())
            return std::nullopt;
        exact = left.toDouble() / right.toDouble();
        break;
    }
    if (!std::isfinite(exact) || std::abs(exact) > m_maxAmount.toDouble())
        return std::nullopt;
    // Money does the returned arithmetic. The default branch is reached only for Divide, because
    // None returned earlier.
    switch (m_operation) {
    case Operation::Add:
        return left + right;
    case Operation::Subtract:
        return left - right;
    case Operation::Multiply:
        return left.times(right.toDouble());
    default:
        return left.scaledBy(1, right.toDouble());
    }
}

// Shows a result, or no result at all when there is none, and ends the calculation.
void CashKeypad::showResult(std::optional<Money> value)
{
    // The calculation is cleared before the new result is stored, so the operation is always None
    // afterwards.
    clearCalculation();
    if (!value) {
        // With no result, the received box is blanked, so received() reads 0 and the change
        // becomes the negative of the total.
        setReceived(QString());
        return;
    }
    m_accumulated = *value;
    m_result = NumberFormat::withPattern(*value, AmountPattern);
    setReceived(m_result);
    // This flag makes the next key other than Enter start a fresh entry.
    m_resultOnShow = true;
}

void CashKeypad::clearCalculation()
{
    // m_received and m_refusal are not touched here.
    m_accumulated = {};
    m_operation = Operation::None;
    m_result.clear();
    m_resultOnShow = false;
    m_entrySinceOperation = false;
}
