#pragma once

#include <QString>

class SettingsStore;

// A device port's stored choices in section "Properties": its number 1..16, line
// parameters, flow control and echo. The display and the drawer keep one each.
struct SerialPortSettings
{
    static constexpr int FirstPort = 1;
    static constexpr int LastPort = 16;
    static inline const QString DefaultLineParameters = QStringLiteral("9600,N,8,1");

    // The keys of one device: the display uses "CommPort2"/"Settings2", the drawer "CommPort"/"Settings".
    struct Keys
    {
        QString port;
        QString lineParameters;
    };

    int port = FirstPort;
    QString lineParameters = DefaultLineParameters;
    // 0 none, 1 Xon/Xoff, 2 RTS, 3 Xon/RTS; "Handshaking" is one key shared by both devices.
    int flowControl = 0;
    // Stored for the settings windows only; a pole display or drawer never echoes.
    bool echo = false;

    // Defaults on the given port number.
    static SerialPortSettings onPort(int port);
    static bool isValidPort(int port) { return port >= FirstPort && port <= LastPort; }

    // A missing, empty or out-of-range port number keeps defaultPort.
    static SerialPortSettings load(const SettingsStore &store, const Keys &keys, int defaultPort);
    void save(SettingsStore &store, const Keys &keys) const;

    // The platform's device for a port number: "COMn" on Windows; elsewhere the
    // "Properties"/"CommDeviceN" setting, by default /dev/ttyS(n-1).
    static QString devicePath(const SettingsStore &store, int port);
    static QString devicePathKey(int port);
};
