#pragma once

#include "devices/serial_port_settings.h"

#include <QWidget>

class OptionFrame;
class QComboBox;

// fraSettings: the port controls both device settings windows share (port, speed, data
// bits, parity, stop bits, echo, flow control). Shows a port's settings and reads the choice back.
class SerialPortPanel : public QWidget
{
    Q_OBJECT

public:
    explicit SerialPortPanel(QWidget *parent = nullptr);

    // Selects the port, the parts of the line parameters text (split from the right) and the
    // flow control; echo always starts "Off". A text that is not a line parameters text
    // selects 9600,N,8,1.
    void showSettings(const SerialPortSettings &settings);
    // The choice: the line parameters composed from the list entries as the port takes them.
    SerialPortSettings chosenSettings() const;

private:
    QComboBox *addList(const QString &name, const QStringList &entries);

    QComboBox *m_port = nullptr;
    QComboBox *m_speed = nullptr;
    QComboBox *m_dataBits = nullptr;
    QComboBox *m_parity = nullptr;
    QComboBox *m_stopBits = nullptr;
    OptionFrame *m_echo = nullptr;
    OptionFrame *m_flow = nullptr;
};
