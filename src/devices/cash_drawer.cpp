/*
 * Drives the cash drawer either through its own serial port or through the receipt printer,
 * depending on the stored mode. The constructor and start() load the stored settings into
 * m_settings and put the stored port parameters back on the SerialLink. applySettings() puts the
 * chosen port in force before it takes or stores anything. openNow() and openAutomatically() then
 * choose a route from m_settings.mode.
 */
#include "devices/cash_drawer.h"

#include "devices/port_setup.h"
#include "devices/printer_drawer.h"
#include "devices/serial_link.h"
#include "devices/windows874.h"

using namespace Qt::StringLiterals;

// Members initialise in declaration order, so m_settings is already loaded when the SerialLink
// reads its port number from it.
CashDrawer::CashDrawer(SettingsStore &store, const QString &printCommand, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_settings(DrawerSettings::load(store))
    , m_port(new SerialLink(store, u"cash drawer"_s, m_settings.port.port, this))
    , m_printer(new PrinterDrawer(printCommand, this))
{
    PortSetup::restore(*m_port, m_settings.port);
}

void CashDrawer::saveSettings()
{
    // Copies the port's current state into m_settings first, so the store gets the port as it
    // actually runs.
    m_port->copyTo(m_settings.port);
    m_settings.save(m_store);
}

bool CashDrawer::applySettings(const DrawerSettings &chosen, QString *error)
{
    // On refusal this returns before touching m_settings, so nothing changes.
    if (!PortSetup::apply(*m_port, chosen.port, error))
        return false;
    // Only echo and the drawer text are taken here; the mode is stored separately by setMode().
    m_settings.port.echo = chosen.port.echo;
    m_settings.controlText = chosen.controlText;
    saveSettings();
    return true;
}

void CashDrawer::start()
{
    // Re-reading the store drops any unsaved changes made through settings().
    m_settings = DrawerSettings::load(m_store);
    PortSetup::restore(*m_port, m_settings.port);
}

void CashDrawer::setMode(DrawerMode mode)
{
    m_settings.mode = mode;
    DrawerSettings::storeMode(m_store, mode);
}

void CashDrawer::openAutomatically()
{
    if (m_settings.mode == DrawerMode::OpenOnPayment)
        openBySerial();
}

void CashDrawer::openNow()
{
    if (m_settings.mode == DrawerMode::OpenOnPayment)
        openBySerial();
    else
        openViaPrinter();
}

void CashDrawer::openBySerial()
{
    // A port that will not open makes this return silently, and the drawer stays shut.
    if (!m_port->open())
        return;
    m_port->send(Windows874::encode(m_settings.controlText));
    m_port->close();
}

void CashDrawer::openViaPrinter()
{
    m_printer->open(m_receiptPrinter);
}
