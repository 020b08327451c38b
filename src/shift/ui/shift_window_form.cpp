/*
 * Builds the shift window's widgets: a row of command buttons that show their shortcut key, a
 * count box with one spin box per Thai note and coin plus a typed total, and a result panel. The
 * spin boxes are filed in pieces by satang value. The panel's labels are children of result, so
 * hiding it hides them all.
 */
#include "shift/ui/shift_window_form.h"

#include "shift/thai_cash.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The window answers the key itself (ShiftWindow::keyPressEvent); the button names it.
QPushButton *button(const QString &text, QKeySequence key, QWidget *parent)
{
    auto *made = new QPushButton(text + u"  ["_s + key.toString(QKeySequence::NativeText) + u']', parent);
    // Not auto-default, so Enter in a count box does not press a command.
    made->setAutoDefault(false);
    return made;
}

} // namespace

ShiftWindowForm::ShiftWindowForm(QWidget *parent)
    : QWidget(parent)
    , heading(new QLabel(this))
    , openShift(button(u"เปิดกะ"_s, Qt::Key_F2, this))
    , cashIn(button(u"นำเงินเข้า"_s, Qt::Key_F3, this))
    , cashOut(button(u"นำเงินออก"_s, Qt::Key_F4, this))
    , xReading(button(u"รายงาน X"_s, Qt::Key_F6, this))
    , closeShift(button(u"ปิดกะ (รายงาน Z)"_s, Qt::Key_F9, this))
    , shiftList(button(u"รายการกะ"_s, Qt::Key_F7, this))
    , exit(button(u"ออก"_s, Qt::Key_Escape, this))
    , typedTotal(new QLineEdit(this))
    , result(new QWidget(this))
    , counted(new QLabel(result))
    , expected(new QLabel(result))
    , overShort(new QLabel(result))
{
    heading->setWordWrap(true);
    auto *commands = new QHBoxLayout;
    for (QPushButton *command : {openShift, cashIn, cashOut, xReading, closeShift, shiftList, exit})
        commands->addWidget(command);

    auto *count = new QGroupBox(u"นับเงินในลิ้นชัก (ธนบัตรและเหรียญ)"_s, this);
    auto *grid = new QGridLayout(count);
    int row = 0;
    for (const ThaiCash::Denomination &value : ThaiCash::denominations()) {
        auto *box = new QSpinBox(count);
        // Up to 99,999 pieces of each value.
        box->setRange(0, 99999);
        pieces.insert(value.satang, box);
        const int column = value.note ? 0 : 2;
        const int line = value.note ? row : row - 5;
        grid->addWidget(new QLabel(value.label, count), line, column);
        grid->addWidget(box, line, column + 1);
        ++row;
    }
    typedTotal->setPlaceholderText(u"หรือพิมพ์ยอดรวม"_s);
    grid->addWidget(new QLabel(u"ยอดรวมที่นับ"_s, count), 6, 0);
    grid->addWidget(typedTotal, 6, 1);

    auto *figures = new QFormLayout(result);
    figures->addRow(u"เงินสดที่นับได้"_s, counted);
    figures->addRow(u"เงินสดที่ควรมี"_s, expected);
    figures->addRow(u"เกิน / ขาด"_s, overShort);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(commands);
    layout->addWidget(count);
    layout->addWidget(result);
}
