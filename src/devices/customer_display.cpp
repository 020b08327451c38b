/*
 * Drives the pole display through a SerialLink, using the command set in m_settings. Each message
 * is built by a DisplayMessages made for the current command set. start() reloads the settings and
 * switches on only when the display was left on. The show methods gate their writes differently:
 * showItem needs the display on, a text and an open port; the payment messages need only m_on;
 * thanks and standby rely on send() alone; showClosed needs an open port.
 */
#include "devices/customer_display.h"

#include "core/settings_store.h"
#include "devices/port_setup.h"
#include "devices/serial_link.h"

using namespace Qt::StringLiterals;

// m_settings is declared before m_port, so the port number is loaded before the SerialLink is
// built.
CustomerDisplay::CustomerDisplay(SettingsStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_settings(DisplaySettings::load(store))
    , m_port(new SerialLink(store, u"customer display"_s, m_settings.port.port, this))
{
    PortSetup::restore(*m_port, m_settings.port);
}

void CustomerDisplay::saveSettings()
{
    m_port->copyTo(m_settings.port);
    m_settings.save(m_store);
}

bool CustomerDisplay::applySettings(const DisplaySettings &chosen, QString *error)
{
    if (!PortSetup::apply(*m_port, chosen.port, error))
        return false;
    m_settings.port.echo = chosen.port.echo;
    m_settings.itemField = chosen.itemField;
    m_settings.commandSet = chosen.commandSet;
    m_settings.thankText = chosen.thankText;
    m_settings.standbyText = chosen.standbyText;
    saveSettings();
    return true;
}

void CustomerDisplay::start(const QString &shopNameEnglish)
{
    m_settings = DisplaySettings::load(m_store);
    PortSetup::restore(*m_port, m_settings.port);
    // Cleared before the optional switchOn(), so a display stored as off ends up off.
    m_on = false;
    if (m_settings.switchedOn)
        switchOn(shopNameEnglish);
}

void CustomerDisplay::switchOn(const QString &shopNameEnglish)
{
    // Closing first makes open() start over with the port's current parameters. Its result is
    // ignored, so m_on becomes true even when opening fails.
    m_port->close();
    m_port->open();
    m_settings.switchedOn = true;
    DisplaySettings::storeSwitchedOn(m_store, true);
    m_on = true;
    send(messages().welcome(shopNameEnglish));
}

void CustomerDisplay::switchOff()
{
    // The clear message goes out only when the port is open. Either way the switched-off state is
    // stored.
    if (m_port->isOpen()) {
        m_port->send(messages().clear());
        m_port->close();
    }
    m_settings.switchedOn = false;
    DisplaySettings::storeSwitchedOn(m_store, false);
    m_on = false;
}

void CustomerDisplay::showItem(const QString &itemLabel, const QString &itemText, const QString &total)
{
    // Unlike the other messages, this also requires an open port and skips an empty item text.
    if (!m_on || itemText.isEmpty() || !m_port->isOpen())
        return;
    m_port->send(messages().item(itemLabel, itemText, total));
}

void CustomerDisplay::showTotal(const QString &total)
{
    if (m_on)
        send(messages().total(total));
}

void CustomerDisplay::showCardWait(const QString &total)
{
    if (m_on)
        send(messages().cardWait(total));
}

void CustomerDisplay::showCashResult(const QString &received, const QString &change)
{
    if (m_on)
        send(messages().cashResult(received, change));
}

void CustomerDisplay::showCardResult(const QString &total)
{
    if (m_on)
        send(messages().cardResult(total));
}

void CustomerDisplay::showThanks()
{
    // There is no m_on check here, so with the display off the text still reaches a port that
    // happens to be open.
    send(messages().thanks(m_settings.thankText));
}

void CustomerDisplay::showStandby()
{
    send(messages().standby(m_settings.standbyText));
}

void CustomerDisplay::showClosed()
{
    // The closing message needs an open port, which is then closed.
    if (!m_port->isOpen())
        return;
    m_port->send(messages().closed());
    m_port->close();
}

void CustomerDisplay::send(const QByteArray &bytes)
{
    // An off display still writes to a port that is open.
    if (m_on || m_port->isOpen())
        m_port->send(bytes);
}
