#pragma once

#include "devices/drawer_settings.h"

#include <QObject>
#include <QString>

class PrinterDrawer;
class SerialLink;
class SettingsStore;

// The sales screen's cash drawer: on a serial port of its own or behind the receipt
// printer, opened by the mode chosen from the menu. A drawer that cannot be reached
// stays shut (logged) and the sale goes on.
class CashDrawer : public QObject
{
    Q_OBJECT

public:
    // Reads the stored mode, drawer text and port; store must outlive the drawer.
    // printCommand submits the raw printer job ("lp"; a stand-in for tests).
    explicit CashDrawer(SettingsStore &store, const QString &printCommand, QObject *parent = nullptr);

    // The stored choices; the settings window changes them directly.
    DrawerSettings &settings() { return m_settings; }
    SerialLink &port() { return *m_port; }
    PrinterDrawer &printer() { return *m_printer; }

    // The settings window's OK: stores the port as it now runs and the drawer text.
    void saveSettings();
    // The settings window's OK: the chosen port in force, then the echo and drawer text taken
    // and stored. A port the serial layer refuses leaves everything as it was; the reason goes to *error.
    bool applySettings(const DrawerSettings &chosen, QString *error);
    // Sales-screen start: the stored mode, drawer text and port (without flow control) back in force.
    void start();

    DrawerMode mode() const { return m_settings.mode; }
    // A menu choice: taken and stored at once.
    void setMode(DrawerMode mode);
    // The printer chosen for receipts; empty for the system's default printer.
    void setReceiptPrinter(const QString &printer) { m_receiptPrinter = printer; }

    // After a cash settlement and after a receipt is printed: only the "open on payment" mode opens, by serial.
    void openAutomatically();
    // The cashier's open command: by serial in the "open on payment" mode, through the printer otherwise.
    void openNow();
    // Opens the port, writes the drawer text in Windows-874 and closes the port again.
    void openBySerial();
    void openViaPrinter();

private:
    SettingsStore &m_store;
    DrawerSettings m_settings;
    SerialLink *m_port;
    PrinterDrawer *m_printer;
    QString m_receiptPrinter;
};
