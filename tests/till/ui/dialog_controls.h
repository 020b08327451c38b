#pragma once

#include "till/ui/cash_box.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QWidget>

// Working the payment dialogs by their controls' names, as a cashier would by sight.
namespace DialogControls {

inline QLineEdit *box(const QWidget &window, const QString &name)
{
    return window.findChild<QLineEdit *>(name);
}

inline QString text(const QWidget &window, const QString &name)
{
    if (const auto *label = window.findChild<QLabel *>(name))
        return label->text();
    return box(window, name)->text();
}

inline void click(const QWidget &window, const QString &name)
{
    window.findChild<QAbstractButton *>(name)->click();
}

// Types into a box over its text, Thai letters too, as the keyboard would.
inline void type(QWidget &window, const QString &name, const QString &typed)
{
    QLineEdit *target = box(window, name);
    target->selectAll();
    for (const QChar character : typed)
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

// Types into a box and presses Enter there.
inline void typeAndEnter(QWidget &window, const QString &name, const QString &typed)
{
    type(window, name, typed);
    QTest::keyClick(box(window, name), Qt::Key_Return);
}

// Clicks the cash box's keys for "100 + 50 = n20 del": numbers digit by digit, "=" for
// Enter, "del" for Delete, "n" and a value for a banknote.
inline void playCashKeys(const CashBox &dialog, const QString &keys)
{
    using namespace Qt::StringLiterals;
    const QStringList operators = {u"."_s, u"del"_s, u"/"_s, u"*"_s, u"-"_s, u"+"_s, u"="_s};
    const auto press = [&dialog](int index) { click(dialog, QStringLiteral("cmdNum") + QString::number(index)); };
    for (const QString &token : keys.split(u' ', Qt::SkipEmptyParts)) {
        if (operators.contains(token)) {
            press(CashBox::PointButton + int(operators.indexOf(token)));
        } else if (token.startsWith(u'n')) {
            const int value = token.mid(1).toInt();
            for (int note = 0; note < CashBox::ButtonCount - CashBox::FirstBanknoteButton; ++note) {
                if (CashKeypad::Banknotes[note] == value)
                    press(CashBox::FirstBanknoteButton + note);
            }
        } else {
            for (const QChar character : token)
                press(character == u'.' ? CashBox::PointButton : character.digitValue());
        }
    }
}

} // namespace DialogControls
