#pragma once

class SerialLink;
struct SerialPortSettings;

class QString;

// What a device port takes from its settings: a settings window's choice, or the stored
// choices at sales-screen start.
namespace PortSetup {

// The settings window's OK: a new port number (closing the open port first), the line
// parameters and the flow control, in that order. On a refusal the reason goes back and
// what was already changed is put back, so the port runs as before.
bool apply(SerialLink &port, const SerialPortSettings &choice, QString *error);

// Sales-screen start: the stored port number and line parameters (a refused text is logged
// and the running one kept), without flow control.
void restore(SerialLink &port, const SerialPortSettings &stored);

} // namespace PortSetup
