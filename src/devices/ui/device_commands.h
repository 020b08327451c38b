#pragma once

#include "devices/printer_drawer.h"

#include <QObject>
#include <QString>

#include <memory>

class CashDrawer;
class CustomerDisplay;
class DisplaySettingsWindow;
class DrawerSettingsWindow;
class Prompts;
class QWidget;
struct AppState;

// The till's customer display and cash drawer for the whole run, and the commands the
// main menu and the sales screen give them, one call each. Lives as long as the program,
// so that bytes still on their way when a sales screen closes reach the devices.
class DeviceCommands : public QObject
{
    Q_OBJECT

public:
    // state and prompts must outlive the commands; printCommand submits the raw printer job
    // ("lp"; a stand-in for tests).
    DeviceCommands(AppState &state, Prompts &prompts, const QString &printCommand = PrinterDrawer::DefaultCommand,
                   QObject *parent = nullptr);

    // Item entry and payment messages (showItem, showTotal, ...), 2.7 showThanks, 2.8 showStandby.
    CustomerDisplay &display() { return *m_display; }
    // 3.2 to 3.5 setMode, 3.6 openNow, after cash settlement and receipt openAutomatically,
    // 3.7 setReceiptPrinter.
    CashDrawer &drawer() { return *m_drawer; }

    // Sales-screen start: the stored choices back in force; the display switches on when it
    // was left on. The display's isOn() gives the check mark of 3.11, the drawer's mode() those of 3.2 to 3.5.
    void salesScreenOpened();
    // Sales-screen unload: the closing message, then both ports closed.
    void salesScreenClosed();
    // 3.11: switched on with the shop's English name, or off.
    void switchDisplay(bool on);

    // 3.10 and 3.1: the settings window, modal; true when OK put a choice in force.
    bool editDisplaySettings(QWidget *parent);
    bool editDrawerSettings(QWidget *parent);
    // The same windows set up but not shown: OK puts the choice in force or shows the serial
    // layer's refusal in a warning box and keeps the window open. The drawer window first
    // shows the drawer port's line parameters text in a plain box.
    std::unique_ptr<DisplaySettingsWindow> displaySettingsWindow(QWidget *parent);
    std::unique_ptr<DrawerSettingsWindow> drawerSettingsWindow(QWidget *parent);

    // Main menu 2.9: the drawer behind the receipt printer opens, whatever the drawer mode.
    void openDrawerViaPrinter();

private:
    // True when applied; otherwise the serial layer's reason in a warning box.
    bool warnUnless(bool applied, const QString &error);

    AppState &m_state;
    Prompts &m_prompts;
    CustomerDisplay *m_display;
    CashDrawer *m_drawer;
};
