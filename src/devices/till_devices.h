#pragma once

#include "devices/printer_drawer.h"

#include <QObject>
#include <QString>

class CashDrawer;
class CustomerDisplay;
class SettingsStore;

// The till's customer display and cash drawer for the whole run, and what the main menu and
// the sales screen tell them, one call each. Lives as long as the program, so that bytes still
// on their way when a sales screen closes reach the devices.
class TillDevices : public QObject
{
    Q_OBJECT

public:
    // settings must outlive the devices; printCommand submits the raw printer job ("lp"; a
    // stand-in for tests).
    explicit TillDevices(SettingsStore &settings, const QString &printCommand = PrinterDrawer::DefaultCommand,
                         QObject *parent = nullptr);

    // Item entry and payment messages (showItem, showTotal, ...), 2.7 showThanks, 2.8 showStandby.
    CustomerDisplay &display() { return *m_display; }
    // 3.2 to 3.5 setMode, 3.6 openNow, after cash settlement and receipt openAutomatically,
    // 3.7 setReceiptPrinter.
    CashDrawer &drawer() { return *m_drawer; }

    // Sales-screen start: the stored choices back in force; the display switches on when it was
    // left on. The shop's English name is the greeting until the screen closes.
    void salesScreenOpened(const QString &shopNameEnglish);
    // Sales-screen unload: the closing message, then both ports closed.
    void salesScreenClosed();
    // 3.11: switched on with the greeting of the open sales screen, or off.
    void switchDisplay(bool on);

    // Main menu 2.9: the drawer behind the receipt printer opens, whatever the drawer mode.
    void openDrawerViaPrinter();

private:
    CustomerDisplay *m_display;
    CashDrawer *m_drawer;
    QString m_shopNameEnglish;
};
