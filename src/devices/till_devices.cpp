/*
 * Owns the customer display and the cash drawer as children and passes sales-screen events on to
 * them. The shop name given when the screen opens is kept for switching the display back on later.
 */
#include "devices/till_devices.h"

#include "devices/cash_drawer.h"
#include "devices/customer_display.h"
#include "devices/serial_link.h"

TillDevices::TillDevices(SettingsStore &settings, const QString &printCommand, QObject *parent)
    : QObject(parent)
    , m_display(new CustomerDisplay(settings, this))
    , m_drawer(new CashDrawer(settings, printCommand, this))
{
}

void TillDevices::salesScreenOpened(const QString &shopNameEnglish)
{
    // Kept because switchDisplay needs the name to switch the display on again after it was
    // switched off.
    m_shopNameEnglish = shopNameEnglish;
    m_drawer->start();
    m_display->start(m_shopNameEnglish);
}

void TillDevices::salesScreenClosed()
{
    m_display->showClosed();
    // The drawer port's close is deferred until its queued bytes drain, so this returns at once.
    m_drawer->port().close();
}

void TillDevices::switchDisplay(bool on)
{
    if (on)
        m_display->switchOn(m_shopNameEnglish);
    else
        m_display->switchOff();
}

void TillDevices::openDrawerViaPrinter()
{
    m_drawer->openViaPrinter();
}
