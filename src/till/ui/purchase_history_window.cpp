/*
 * A read-only dialog that lists the rows of a purchase history in a six-column table, one row per
 * earlier purchase. The OK and Cancel buttons are registered in a CommandActions set, and their
 * enabled state comes from PurchaseHistoryRules applied to currentState(). That state is whether a
 * table row is current. Every change of current cell re-applies the rules. A click goes through
 * run(), which checks the same rules before it accepts or rejects.
 */
#include "till/ui/purchase_history_window.h"

#include "core/number_format.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

// m_ok is built in the initialiser through addButton, which registers it in m_commands. This works
// only because m_commands is declared before m_grid and m_ok, so it is constructed first.
PurchaseHistoryWindow::PurchaseHistoryWindow(const QString &customerName, const QString &productName,
                                             const QList<PurchaseHistoryRow> &rows, QWidget *parent)
    : QDialog(parent)
    , m_grid(new QTableWidget(int(rows.size()), 6, this))
    , m_ok(addButton(Command::Ok, u"ตกลง / OK"_s))
{
    setObjectName(u"frmHisPrice"_s);
    setWindowTitle(u"ประวัติการซื้อของ"_s + customerName);
    auto *customer = new QLabel(customerName, this);
    customer->setObjectName(u"lblCustomer"_s);
    auto *caption = new QLabel(productName, this);
    QPushButton *cancel = addButton(Command::Cancel, u"ยกเลิก / Cancel"_s);

    m_grid->setHorizontalHeaderLabels({u"RefferenceId"_s, u"DateStr"_s, u"Quantity"_s, u"UnitPrice"_s,
                                       u"TotalAmount"_s, u"Remarks"_s});
    // The grid only displays; cells cannot be edited and a click selects the whole row.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    const QString money = u"##,##0.00"_s;
    for (int row = 0; row < rows.size(); ++row) {
        const PurchaseHistoryRow &line = rows.at(row);
        // Money columns use the same "##,##0.00" pattern as the till, so 1234.5 shows as
        // "1,234.50".
        const QStringList cells = {QString::number(line.refferenceId), line.dateText, QString::number(line.quantity),
                                   NumberFormat::withPattern(line.unitPrice, money),
                                   NumberFormat::withPattern(line.totalAmount, money), line.remarks};
        for (int column = 0; column < cells.size(); ++column)
            m_grid->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    // Connected before the current cell is set, so selecting the last row below already refreshes
    // the buttons.
    connect(m_grid, &QTableWidget::currentCellChanged, this, &PurchaseHistoryWindow::refreshCommands);
    // With no rows there is no current row, and OK stays disabled.
    if (!rows.isEmpty())
        m_grid->setCurrentCell(int(rows.size()) - 1, 0);
    // Called explicitly to cover the empty table, where no cell change fires the signal.
    refreshCommands();

    auto *grid = new QGridLayout(this);
    grid->addWidget(customer, 0, 0);
    grid->addWidget(m_ok, 0, 1);
    grid->addWidget(cancel, 0, 2);
    grid->addWidget(caption, 1, 0, 1, 3);
    grid->addWidget(m_grid, 2, 0, 1, 3);
}

// Each button runs its command through run(), so the rules decide again at click time as well as
// when the buttons are enabled.
QPushButton *PurchaseHistoryWindow::addButton(Command command, const QString &caption)
{
    auto *button = new QPushButton(caption, this);
    m_commands.add(command, button);
    connect(button, &QPushButton::clicked, this, [this, command] { run(command); });
    return button;
}

PurchaseHistoryRules::State PurchaseHistoryWindow::currentState() const
{
    return PurchaseHistoryRules::State{m_grid->currentRow() >= 0};
}

void PurchaseHistoryWindow::run(Command command)
{
    // A command the rules disable at this moment does nothing, even if its button was reached some
    // other way.
    if (!PurchaseHistoryRules::rules(currentState()).isEnabled(command))
        return;
    if (command == Command::Ok)
        accept();
    else
        reject();
}

void PurchaseHistoryWindow::refreshCommands()
{
    m_commands.apply(PurchaseHistoryRules::rules(currentState()));
}
