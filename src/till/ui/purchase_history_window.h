#pragma once

#include "till/purchase_history.h"
#include "till/purchase_history_rules.h"
#include "widgets/command_actions.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

// frmHisPrice: what the customer on the bill paid for a product before; it only shows.
// OK is enabled while a line is current (PurchaseHistoryRules).
class PurchaseHistoryWindow : public QDialog
{
    Q_OBJECT

public:
    using Command = PurchaseHistoryRules::Command;

    PurchaseHistoryWindow(const QString &customerName, const QString &productName,
                          const QList<PurchaseHistoryRow> &rows, QWidget *parent = nullptr);

    QTableWidget *grid() const { return m_grid; }
    QPushButton *okButton() const { return m_ok; }
    PurchaseHistoryRules::State currentState() const;

private:
    QPushButton *addButton(Command command, const QString &caption);
    void run(Command command);
    void refreshCommands();

    CommandActions<Command> m_commands;
    QTableWidget *m_grid;
    QPushButton *m_ok;
};
