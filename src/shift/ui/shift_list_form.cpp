/*
 * Builds the shift list's widgets: two date pickers with Show and Exit on one row, above a
 * read-only grid whose columns follow the Column enum. The window that owns the form fills the
 * grid and connects the buttons.
 */
#include "shift/ui/shift_list_form.h"

#include "widgets/thai_date_edit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ShiftListForm::ShiftListForm(QWidget *parent)
    : QWidget(parent)
    , from(new ThaiDateEdit(this))
    , to(new ThaiDateEdit(this))
    , show(new QPushButton(u"แสดง"_s, this))
    , exit(new QPushButton(u"ออก"_s, this))
    , grid(new QTableWidget(0, ColumnCount, this))
{
    from->setCalendarPopup(true);
    to->setCalendarPopup(true);
    // Show is the default button, so Enter runs it. Exit is not auto-default, so it never takes
    // Enter.
    show->setDefault(true);
    exit->setAutoDefault(false);
    auto *dates = new QHBoxLayout;
    dates->addWidget(new QLabel(u"ตั้งแต่วันที่"_s, this));
    dates->addWidget(from);
    dates->addWidget(new QLabel(u"ถึงวันที่"_s, this));
    dates->addWidget(to);
    dates->addWidget(show);
    dates->addStretch();
    dates->addWidget(exit);

    // The labels must stay in the order of the Column enum, because cells are placed by those
    // values.
    grid->setHorizontalHeaderLabels({u"วันที่"_s, u"เครื่อง"_s, u"พนักงาน"_s, u"เปิดกะ"_s, u"ปิดกะ"_s, u"เลขที่ Z"_s,
                                     u"เงินสดที่ควรมี"_s, u"เงินสดที่นับได้"_s, u"เกิน / ขาด"_s});
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Clicking selects a whole row, a shift or a day total.
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(dates);
    layout->addWidget(grid);
}
