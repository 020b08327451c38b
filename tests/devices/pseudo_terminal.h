#pragma once

#include <QByteArray>
#include <QString>

#include <termios.h>

// A pseudo-terminal standing in for a serial device: the program opens its device
// path, the test reads what arrived on the other side.
class PseudoTerminal
{
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    bool isOpen() const { return m_slave >= 0; }
    QString devicePath() const { return m_devicePath; }
    // Everything written to the device so far.
    QByteArray received();
    // Sends Xoff as a device with a full buffer does; true once the line has stopped.
    // Needs Xon/Xoff flow control set on the device.
    bool holdOutput();
    // The line settings the program gave the device.
    termios attributes() const;

private:
    int m_master = -1;
    // Held open so that data stays readable after the program closes the device.
    int m_slave = -1;
    QString m_devicePath;
    QByteArray m_received;
};
