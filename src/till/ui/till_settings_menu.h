#pragma once

#include "core/money.h"
#include "devices/device_settings_editors.h"
#include "till/sales_screen_rules.h"
#include "widgets/command_actions.h"

#include <QObject>

class BillPrinting;
class Prompts;
class QTableView;
class QToolBar;
class SettingsStore;
class TillDevices;
struct SalesScreenNeeds;

// The till's settings on the sales screen: the hidden default discount (3.0), the cash drawer
// (3.1 to 3.6), the printers and printing options (2.11, 3.7 to 3.9), the customer display
// (3.10, 3.11), price editing in the grid (3.12), the toolbar (3.13), lines per printed page
// (3.15) and the grid's row height (3.16). Each setting is stored as it changes; the screen
// ticks the items from its state, which this menu fills in.
class TillSettingsMenu : public QObject
{
    Q_OBJECT

public:
    using Command = SalesScreenRules::Command;

    // Everything is borrowed and must outlive the menu; parent is the sales screen.
    TillSettingsMenu(const SalesScreenNeeds &needs, TillDevices &devices, Prompts &prompts, BillPrinting &printing,
                     const CommandActions<Command> &actions, QToolBar *toolbar, QTableView *grid, QWidget *parent);

    // Reads the stored settings into the captions, toolbar and grid.
    void start();
    // True for the commands this menu runs.
    static bool runs(Command command);
    // The screen checked the command against its rules and refreshes its commands afterwards.
    void run(Command command);
    // The menu's settings as the screen's rules read them: the drawer mode, the display and the ticks.
    void fillState(SalesScreenRules::State &state) const;

    bool printWhenPaid() const { return m_printWhenPaid; }
    bool printTwoCopies() const { return m_printTwoCopies; }
    bool priceEditing() const { return m_priceEditing; }
    Money defaultDiscountRate() const { return m_defaultDiscountRate; }
    int rowHeightTwips() const { return m_rowHeightTwips; }

private:
    void setDefaultDiscount();
    void editDeviceSettings(const DeviceSettingsEditors::Editor &edit);
    void togglePrintWhenPaid();
    void togglePrintTwoCopies();
    void togglePriceEditing();
    void chooseReceiptPrinter();
    void chooseCopyPrinter();
    void toggleToolbar();
    void setPerPage();
    void showPerPage(int perPage);
    void setRowHeight();
    void applyRowHeight();

    SettingsStore &m_settings;
    DeviceSettingsEditors m_deviceSettings;
    TillDevices &m_devices;
    Prompts &m_prompts;
    BillPrinting &m_printing;
    const CommandActions<Command> &m_actions;
    QToolBar *m_toolbar;
    QTableView *m_grid;
    QWidget *m_parent;
    Money m_defaultDiscountRate;
    int m_rowHeightTwips = 340;
    bool m_printWhenPaid = true;
    bool m_printTwoCopies = false;
    bool m_priceEditing = true;
    bool m_showToolbar = true;
};
