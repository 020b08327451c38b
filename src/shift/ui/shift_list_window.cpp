/*
 * Shows the shifts opened between two dates as a grid, read through ShiftList::read for the given
 * viewer, with each day's shift rows followed by a bold total row. Show is enabled only while the
 * from date is not after the to date. Date changes refresh that, and showShifts checks it again
 * before reading. On a read failure the error is shown and the grid keeps what it had.
 */
#include "shift/ui/shift_list_window.h"

#include "core/thai_dates.h"
#include "shift/reading_tables.h"
#include "shift/ui/shift_list_form.h"
#include "widgets/prompts.h"
#include "widgets/thai_date_edit.h"

#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using ShiftListWindowRules::Command;

namespace {

const QString Title = u"รายการกะ"_s;

QString dateText(const QString &dateKey)
{
    const std::optional<QDate> date = ThaiDates::fromDateKey(dateKey);
    // Falls back to the raw key when it does not parse as a date.
    return date ? ThaiDates::formatDateByStyle(*date, 1) : dateKey;
}

void setCell(QTableWidget &grid, int row, ShiftListForm::Column column, const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    // Columns from ZNumber onward hold numbers and amounts, so they are right-aligned; this
    // depends on the enum's order.
    if (column >= ShiftListForm::ZNumber)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid.setItem(row, column, item);
}

} // namespace

ShiftListWindow::ShiftListWindow(Database &shopDb, Prompts &prompts, ShiftViewer viewer, QDate today,
                                 QWidget *parent)
    : QDialog(parent)
    , m_shopDb(shopDb)
    , m_prompts(prompts)
    , m_viewer(viewer)
    , m_form(new ShiftListForm(this))
{
    setWindowTitle(Title);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_form);
    // Both dates start on today, so the first showShifts reads only today's shifts.
    m_form->from->setDate(today);
    m_form->to->setDate(today);
    buildActions();
    refreshCommands();
    showShifts();
}

ShiftListWindow::~ShiftListWindow() = default;

void ShiftListWindow::buildActions()
{
    m_actions.add(Command::Show, m_form->show);
    m_actions.add(Command::Exit, m_form->exit);
    connect(m_form->show, &QPushButton::clicked, this, &ShiftListWindow::showShifts);
    connect(m_form->exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_form->from, &QDateEdit::dateChanged, this, &ShiftListWindow::refreshCommands);
    connect(m_form->to, &QDateEdit::dateChanged, this, &ShiftListWindow::refreshCommands);
}

ShiftListWindowRules::State ShiftListWindow::currentState() const
{
    // The only rule input is whether the range is in order; equal dates count as in order.
    return ShiftListWindowRules::State{m_form->from->date() <= m_form->to->date()};
}

void ShiftListWindow::refreshCommands()
{
    m_actions.apply(ShiftListWindowRules::rules(currentState()));
}

void ShiftListWindow::showShifts()
{
    // showShifts is public and also called from the constructor, so the rule is checked here and
    // not only through the button's enabled state.
    if (!ShiftListWindowRules::rules(currentState()).isEnabled(Command::Show))
        return;
    QString error;
    const auto rows = ShiftList::read(m_shopDb, m_form->from->date(), m_form->to->date(), m_viewer, &error);
    if (!rows) {
        m_prompts.message(Prompts::Icon::Critical, Title, error);
        return;
    }
    fillGrid(*rows);
}

void ShiftListWindow::fillGrid(const QList<ShiftListRow> &rows)
{
    // Clears every row, so the grid is rebuilt from scratch on each read.
    m_form->grid->setRowCount(0);
    const QList<ShiftDayTotal> days = ShiftList::byDay(rows);
    // The walk relies on byDay's days covering the rows in order. With days of 2 and 1 shifts,
    // rows 0 and 1 go before the first total and row 2 before the second.
    qsizetype next = 0;
    for (const ShiftDayTotal &day : days) {
        for (qsizetype i = 0; i < day.shifts; ++i)
            addShiftRow(rows[next++]);
        addDayTotalRow(day);
    }
}

void ShiftListWindow::addShiftRow(const ShiftListRow &shift)
{
    QTableWidget &grid = *m_form->grid;
    const int row = grid.rowCount();
    grid.insertRow(row);
    setCell(grid, row, ShiftListForm::Date, dateText(shift.openedDate));
    setCell(grid, row, ShiftListForm::Till, shift.till);
    setCell(grid, row, ShiftListForm::Cashier, shift.employeeName);
    setCell(grid, row, ShiftListForm::Opened, shift.openedTime);
    // An open shift has no Z number or cash figures yet, so those cells stay empty.
    if (!shift.closed) {
        setCell(grid, row, ShiftListForm::Closed, u"ยังไม่ปิด"_s);
        return;
    }
    setCell(grid, row, ShiftListForm::Closed, ReadingText::dateTime(shift.closedDate, shift.closedTime));
    setCell(grid, row, ShiftListForm::ZNumber, QString::number(shift.zNumber));
    setCell(grid, row, ShiftListForm::Expected, ReadingText::amount(shift.expectedCash));
    setCell(grid, row, ShiftListForm::Counted, ReadingText::amount(shift.countedCash));
    setCell(grid, row, ShiftListForm::OverShort, ReadingText::overShort(shift.overShort));
}

void ShiftListWindow::addDayTotalRow(const ShiftDayTotal &total)
{
    QTableWidget &grid = *m_form->grid;
    const int row = grid.rowCount();
    grid.insertRow(row);
    setCell(grid, row, ShiftListForm::Date, u"รวมวันที่ "_s + dateText(total.date));
    // The day total's shift count goes in the Cashier column, which a total row does not otherwise
    // use.
    setCell(grid, row, ShiftListForm::Cashier, u"%1 กะ"_s.arg(total.shifts));
    setCell(grid, row, ShiftListForm::OverShort, ReadingText::overShort(total.overShort));
    // Only cells that were set exist; the empty columns return null and are skipped.
    for (int column = 0; column < ShiftListForm::ColumnCount; ++column) {
        if (QTableWidgetItem *item = grid.item(row, column)) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
    }
}
