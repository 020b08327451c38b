#include "till/ui/purchase_history_window.h"

#include "core/number_format.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

PurchaseHistoryWindow::PurchaseHistoryWindow(const QString &customerName, const QString &productName,
                                             const QList<PurchaseHistoryRow> &rows, QWidget *parent)
    : QDialog(parent)
    , m_grid(new QTableWidget(int(rows.size()), 6, this))
    , m_ok(new QPushButton(u"ตกลง / OK"_s, this))
{
    setObjectName(u"frmHisPrice"_s);
    setWindowTitle(u"ประวัติการซื้อของ"_s + customerName);
    auto *customer = new QLabel(customerName, this);
    customer->setObjectName(u"lblCustomer"_s);
    auto *caption = new QLabel(productName, this);
    auto *cancel = new QPushButton(u"ยกเลิก / Cancel"_s, this);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    m_grid->setHorizontalHeaderLabels({u"RefferenceId"_s, u"DateStr"_s, u"Quantity"_s, u"UnitPrice"_s,
                                       u"TotalAmount"_s, u"Remarks"_s});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    const QString money = u"##,##0.00"_s;
    for (int row = 0; row < rows.size(); ++row) {
        const PurchaseHistoryRow &line = rows.at(row);
        const QStringList cells = {QString::number(line.refferenceId), line.dateText, QString::number(line.quantity),
                                   NumberFormat::withPattern(line.unitPrice, money),
                                   NumberFormat::withPattern(line.totalAmount, money), line.remarks};
        for (int column = 0; column < cells.size(); ++column)
            m_grid->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    connect(m_grid, &QTableWidget::currentCellChanged, this, &PurchaseHistoryWindow::currentRowChanged);
    if (!rows.isEmpty())
        m_grid->setCurrentCell(int(rows.size()) - 1, 0);
    currentRowChanged();

    auto *grid = new QGridLayout(this);
    grid->addWidget(customer, 0, 0);
    grid->addWidget(m_ok, 0, 1);
    grid->addWidget(cancel, 0, 2);
    grid->addWidget(caption, 1, 0, 1, 3);
    grid->addWidget(m_grid, 2, 0, 1, 3);
}

void PurchaseHistoryWindow::currentRowChanged()
{
    m_ok->setEnabled(m_grid->currentRow() >= 0);
}
