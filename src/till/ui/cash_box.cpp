/*
 * Builds the cash-and-change dialog from three amount boxes, a display of the keypad's result and
 * pending sign, a calculator grid and a column of banknote keys, all driving one CashKeypad. Each
 * button press or typed edit goes to the keypad first. showKeypad then copies the keypad's
 * received text, result, change and operation sign back onto the widgets, so the numbers on screen
 * always come from the keypad. OK copies received and change out of the keypad and accepts; Cancel
 * resets them and rejects.
 */
#include "till/ui/cash_box.h"

#include "core/number_format.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The captions of cmdNum(10..16).
const QStringList KeyCaptions = {u"."_s, u"Delete"_s, u"/"_s, u"*"_s, u"-"_s, u"+"_s, u"Enter"_s};
// The keypad keys behind cmdNum(10..16).
constexpr CashKeypad::Key KeyOf[] = {CashKeypad::Key::Point,    CashKeypad::Key::Delete,   CashKeypad::Key::Divide,
                                     CashKeypad::Key::Multiply, CashKeypad::Key::Subtract, CashKeypad::Key::Add,
                                     CashKeypad::Key::Enter};
// The sign shown for the pending operation, by CashKeypad::Operation.
const QStringList SignTexts = {QString(), u"+"_s, u"-"_s, u"×"_s, u"÷"_s};

// Where cmdNum(0..16) sit on the calculator: row, column.
constexpr int KeyPlace[][2] = {{4, 0}, {3, 0}, {3, 1}, {3, 2}, {2, 0}, {2, 1}, {2, 2}, {1, 0}, {1, 1},
                               {1, 2}, {4, 1}, {0, 0}, {0, 1}, {0, 2}, {1, 3}, {2, 3}, {3, 3}};

// Every amount box is right-aligned; locked boxes are read-only, so only the received box takes
// typing.
QLineEdit *amountBox(const QString &name, bool locked, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(locked);
    box->setAlignment(Qt::AlignRight);
    return box;
}

} // namespace

// The fixed-size hint, together with SetFixedSize on the layout, keeps the dialog at its laid-out
// size; the keypad gets the net amount and the largest amount it accepts.
CashBox::CashBox(Money netAmount, QWidget *parent, Money maxAmount)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_keypad(netAmount, maxAmount)
{
    setObjectName(u"frmCashBox"_s);
    setWindowTitle(u"รับและทอนเงิน Cash & Change"_s);

    m_total = amountBox(u"txtTotal"_s, true, this);
    m_total->setText(NumberFormat::withPattern(netAmount, u"##,##0.00"_s));
    m_receive = amountBox(u"txtReceive"_s, false, this);
    m_changeBox = amountBox(u"txtChange"_s, true, this);
    // The filter sees key presses on the received and change boxes, so eventFilter can handle
    // Enter, Up and Down there.
    m_receive->installEventFilter(this);
    m_changeBox->installEventFilter(this);
    // textEdited fires only on user edits, not on setText, so showKeypad writing the box back does
    // not loop into receivedEdited.
    connect(m_receive, &QLineEdit::textEdited, this, &CashBox::receivedEdited);

    auto *amounts = new QGridLayout;
    amounts->addWidget(new QLabel(u"รวมเงิน"_s, this), 0, 0);
    amounts->addWidget(m_total, 0, 1);
    amounts->addWidget(new QLabel(u"รับเงิน"_s, this), 1, 0);
    amounts->addWidget(m_receive, 1, 1);
    amounts->addWidget(new QLabel(u"เงินทอน"_s, this), 2, 0);
    amounts->addWidget(m_changeBox, 2, 1);

    m_result = new QLabel(this);
    m_result->setObjectName(u"lblResult"_s);
    m_result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_sign = new QLabel(this);
    m_sign->setObjectName(u"imgSign"_s);
    auto *display = new QHBoxLayout;
    display->addWidget(m_sign);
    display->addWidget(m_result, 1);

    auto *keys = new QGridLayout;
    // Buttons 0..16 go into the grid at KeyPlace; for example, digit 0 sits at row 4, column 0,
    // and Enter (16) at row 3, column 3.
    for (int index = 0; index <= EnterButton; ++index)
        keys->addWidget(makeKey(index), KeyPlace[index][0], KeyPlace[index][1]);
    auto *notes = new QVBoxLayout;
    // Buttons 17..22 are the six banknote keys, stacked in one column beside the grid.
    for (int index = FirstBanknoteButton; index < ButtonCount; ++index)
        notes->addWidget(makeKey(index));

    auto *pads = new QHBoxLayout;
    pads->addLayout(keys);
    pads->addLayout(notes);

    auto *ok = new QPushButton(u"OK ตกลง"_s, this);
    ok->setObjectName(u"cmdOK"_s);
    auto *cancel = new QPushButton(u"Cancel ยกเลิก"_s, this);
    cancel->setObjectName(u"cmdCancel"_s);
    // Kept so that eventFilter can move the focus to OK.
    m_ok = ok;
    connect(ok, &QPushButton::clicked, this, &CashBox::confirm);
    connect(cancel, &QPushButton::clicked, this, &CashBox::cancel);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(amounts);
    layout->addLayout(display);
    layout->addLayout(pads);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Change shows "0" until an amount is entered.
    m_changeBox->setText(u"0"_s);
    m_receive->setFocus();
}

QAbstractButton *CashBox::makeKey(int index)
{
    QString caption;
    // The index picks the caption: below 10 the digit itself, 10..16 from KeyCaptions (11 gives
    // "Delete"), and from 17 the banknote value at index − 17.
    if (index < PointButton)
        caption = QString::number(index);
    else if (index <= EnterButton)
        caption = KeyCaptions.at(index - PointButton);
    else
        caption = QString::number(CashKeypad::Banknotes[index - FirstBanknoteButton]);
    auto *key = new QPushButton(caption, this);
    key->setObjectName(u"cmdNum"_s + QString::number(index));
    // Keys neither take focus nor become the default button, so clicking one leaves the focus
    // where it was and Return is not routed to the key.
    key->setAutoDefault(false);
    key->setFocusPolicy(Qt::NoFocus);
    connect(key, &QPushButton::clicked, this, [this, index] { pressKey(index); });
    return key;
}

void CashBox::pressKey(int index)
{
    // The index ranges match makeKey; for example, index 14 maps to KeyOf[4], Subtract.
    if (index < PointButton)
        m_keypad.pressDigit(index);
    else if (index <= EnterButton)
        m_keypad.press(KeyOf[index - PointButton]);
    else
        m_keypad.pressBanknote(CashKeypad::Banknotes[index - FirstBanknoteButton]);
    showKeypad();
}

void CashBox::receivedEdited(const QString &text)
{
    m_keypad.setReceivedText(text);
    showKeypad();
}

void CashBox::showKeypad()
{
    // The box is rewritten only when its text differs, because setText would move the cursor of
    // text the keypad left unchanged.
    if (m_receive->text() != m_keypad.receivedText())
        m_receive->setText(m_keypad.receivedText());
    m_result->setText(m_keypad.resultText());
    m_changeBox->setText(m_keypad.changeText());
    // The operation's integer value indexes SignTexts; the first entry is empty, so that operation
    // shows no sign.
    m_sign->setText(SignTexts.at(int(m_keypad.operation())));
}

bool CashBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    // Enter in the received box confirms the amount, refreshes the display and moves focus to OK;
    // returning true keeps the dialog from handling the same key again.
    if (watched == m_receive && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        m_keypad.confirmReceived();
        showKeypad();
        m_ok->setFocus();
        return true;
    }
    // Up and Down in the read-only change box move the focus back to the received box or on to OK.
    if (watched == m_changeBox && key == Qt::Key_Up) {
        m_receive->setFocus();
        return true;
    }
    if (watched == m_changeBox && key == Qt::Key_Down) {
        m_ok->setFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CashBox::confirm()
{
    // received() and change() take the keypad's values only here, on OK.
    m_received = m_keypad.received();
    m_change = m_keypad.change();
    accept();
}

void CashBox::cancel()
{
    // After Cancel, received() and change() report default Money values.
    m_received = {};
    m_change = {};
    reject();
}
