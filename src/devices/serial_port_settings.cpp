/*
 * Keeps a device port's settings in section "Properties": the port number and line text under
 * per-device keys, the handshaking and echo values under keys shared by both devices. Also maps
 * port numbers to device paths. load falls back field by field but does not check the line text or
 * the flow control; SerialLink does that when they are applied.
 */
#include "devices/serial_port_settings.h"

#include "core/settings_store.h"

using namespace Qt::StringLiterals;

namespace {

const QString HandshakingKey = u"Handshaking"_s;
const QString EchoKey = u"Echo"_s;

} // namespace

SerialPortSettings SerialPortSettings::onPort(int port)
{
    SerialPortSettings settings;
    settings.port = port;
    return settings;
}

SerialPortSettings SerialPortSettings::load(const SettingsStore &store, const Keys &keys, int defaultPort)
{
    const QString &section = SettingsStore::PropertiesSection;
    const int port = store.number(section, keys.port, defaultPort);
    // A stored 0 or 17, for example, gives defaultPort.
    SerialPortSettings settings = onPort(isValidPort(port) ? port : defaultPort);
    settings.lineParameters = store.text(section, keys.lineParameters, DefaultLineParameters);
    // Not range-checked here; SerialLink::setFlowControl refuses values outside 0..3.
    settings.flowControl = store.number(section, HandshakingKey, 0);
    settings.echo = store.flag(section, EchoKey, false);
    return settings;
}

void SerialPortSettings::save(SettingsStore &store, const Keys &keys) const
{
    const QString &section = SettingsStore::PropertiesSection;
    store.setText(section, keys.lineParameters, lineParameters);
    store.setNumber(section, keys.port, port);
    store.setNumber(section, HandshakingKey, flowControl);
    // Written as the text "True" or "False".
    store.setText(section, EchoKey, echo ? u"True"_s : u"False"_s);
}

QString SerialPortSettings::devicePathKey(int port)
{
    return u"CommDevice%1"_s.arg(port);
}

QString SerialPortSettings::devicePath(const SettingsStore &store, int port)
{
#ifdef Q_OS_WIN
    Q_UNUSED(store);
    // No setting is consulted: port 3 is always "COM3".
    return u"COM%1"_s.arg(port);
#else
    // The numbering shifts by one: port 1 is /dev/ttyS0 unless CommDevice1 names another device.
    return store.text(SettingsStore::PropertiesSection, devicePathKey(port), u"/dev/ttyS%1"_s.arg(port - 1));
#endif
}
