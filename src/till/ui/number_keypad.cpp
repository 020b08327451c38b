/*
 * Lays out seventeen buttons whose texts are emitted through keyPressed on click. applyKey is a
 * static function that works out the code box's new text from the key, without touching the
 * widgets.
 */
#include "till/ui/number_keypad.h"

#include <QGridLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

NumberKeypad::NumberKeypad(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"PictNum"_s);
    setFrameShape(QFrame::Box);
    // The list order sets both the cmdNum names and the grid place, row index/4 and column
    // index%4; for example, Enter at index 16 sits at row 4, column 0.
    const QStringList keys = {u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s,
                              u"9"_s, u"."_s, DeleteKey, u"/"_s, u"*"_s, u"-"_s, u"+"_s, EnterKey};
    auto *grid = new QGridLayout(this);
    for (int index = 0; index < keys.size(); ++index) {
        auto *button = new QPushButton(keys.at(index), this);
        button->setObjectName(u"cmdNum%1"_s.arg(index));
        // The buttons never take focus, so clicking one leaves the focus in the code box.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, key = keys.at(index)] { Q_EMIT keyPressed(key); });
        grid->addWidget(button, index / 4, index % 4);
        m_keys << button;
    }
}

QString NumberKeypad::applyKey(const QString &code, const QString &key)
{
    // Delete clears the whole text, not one character.
    if (key == DeleteKey)
        return {};
    if (key == EnterKey)
        return code;
    // An operator replaces the text with itself, so "123" followed by "*" gives "*".
    if (key == u"/"_s || key == u"*"_s || key == u"-"_s || key == u"+"_s)
        return key;
    // Digits and the point are added to the trimmed text, so " 12 " followed by "3" gives "123".
    return code.trimmed() + key;
}
