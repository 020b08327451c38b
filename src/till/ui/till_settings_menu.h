#pragma once

#include "core/money.h"
#include "till/sales_command.h"
#include "widgets/command_actions.h"

#include <QObject>

class BillPrinting;
class DeviceCommands;
class Prompts;
class QTableView;
class QToolBar;
class SettingsStore;

// The till's settings on the sales screen: the hidden default discount (3.0), the cash drawer
// (3.1 to 3.6), the printers and printing options (2.11, 3.7 to 3.9), the customer display
// (3.10, 3.11), price editing in the grid (3.12), the toolbar (3.13), lines per printed page
// (3.15) and the grid's row height (3.16). Each setting is stored as it changes.
class TillSettingsMenu : public QObject
{
    Q_OBJECT

public:
    // Everything is borrowed and must outlive the menu; parent is the sales screen.
    TillSettingsMenu(SettingsStore &settings, DeviceCommands &devices, Prompts &prompts, BillPrinting &printing,
                     const CommandActions<SalesCommand> &actions, QToolBar *toolbar, QTableView *grid,
                     QWidget *parent);

    // Reads the stored settings into the check marks, captions, toolbar and grid.
    void start();
    // True for the commands this menu runs.
    static bool runs(SalesCommand command);
    void run(SalesCommand command);

    bool printWhenPaid() const { return isChecked(SalesCommand::PrintWhenPaid); }
    bool printTwoCopies() const { return isChecked(SalesCommand::PrintTwoCopies); }
    bool priceEditing() const { return isChecked(SalesCommand::PriceEditing); }
    Money defaultDiscountRate() const { return m_defaultDiscountRate; }
    int rowHeightTwips() const { return m_rowHeightTwips; }

Q_SIGNALS:
    // 3.12 changed: the grid's unit-price column locks or unlocks.
    void priceEditingChanged();

private:
    bool isChecked(SalesCommand command) const;
    void setChecked(SalesCommand command, bool on);
    void setDefaultDiscount();
    void setDrawerMode(int mode);
    void showDrawerChecks();
    void chooseReceiptPrinter();
    void chooseCopyPrinter();
    void storeFlag(SalesCommand command, const QString &key);
    void showToolbar();
    void setPerPage();
    void showPerPage(int perPage);
    void setRowHeight();
    void applyRowHeight();

    SettingsStore &m_settings;
    DeviceCommands &m_devices;
    Prompts &m_prompts;
    BillPrinting &m_printing;
    const CommandActions<SalesCommand> &m_actions;
    QToolBar *m_toolbar;
    QTableView *m_grid;
    QWidget *m_parent;
    Money m_defaultDiscountRate;
    int m_rowHeightTwips = 340;
};
