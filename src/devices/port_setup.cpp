/*
 * Brings a SerialLink in line with a settings window's choice or with the stored settings. Changes
 * go in the order port number, line parameters, flow control. When a later step is refused, apply
 * undoes the earlier steps in reverse order.
 */
#include "devices/port_setup.h"

#include "devices/serial_link.h"
#include "devices/serial_port_settings.h"

namespace PortSetup {

namespace {

// Closes the port when it runs on another number, then takes the new one.
bool moveTo(SerialLink &port, int number, QString *error)
{
    // Same number: the port stays open and untouched.
    if (port.portNumber() == number)
        return true;
    port.close();
    return port.setPortNumber(number, error);
}

} // namespace

bool apply(SerialLink &port, const SerialPortSettings &choice, QString *error)
{
    const int oldNumber = port.portNumber();
    const QString oldParameters = port.lineParameters();
    if (!moveTo(port, choice.port, error))
        return false;
    if (!port.setLineParameters(choice.lineParameters, error)) {
        // The undo gets no error pointer, so the caller keeps the reason of the first refusal. The
        // move had closed the port, so it is still closed after moving back.
        moveTo(port, oldNumber, nullptr);
        return false;
    }
    if (!port.setFlowControl(choice.flowControl, error)) {
        port.setLineParameters(oldParameters);
        moveTo(port, oldNumber, nullptr);
        return false;
    }
    return true;
}

void restore(SerialLink &port, const SerialPortSettings &stored)
{
    moveTo(port, stored.port, nullptr);
    port.restoreLineParameters(stored.lineParameters);
    // Flow control is always reset to 0 here, whatever stored.flowControl holds.
    port.setFlowControl(0);
}

} // namespace PortSetup
