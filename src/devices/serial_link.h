#pragma once

#include "devices/line_parameters.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QTimer>

class SettingsStore;
struct SerialPortSettings;

// One device port of the till (the customer display or the cash drawer), chosen by
// its number 1..16. Writes are queued and leave while the event loop runs; nothing
// here waits for the device, so a slow, missing or busy port never holds up a sale.
class SerialLink : public QObject
{
    Q_OBJECT

public:
    // store names the device of each port number and must outlive the link;
    // deviceName ("customer display") goes into log lines and messages.
    SerialLink(const SettingsStore &store, const QString &deviceName, int portNumber, QObject *parent = nullptr);
    ~SerialLink() override;

    int portNumber() const { return m_portNumber; }
    // The platform's device for the port number ("/dev/ttyS1", "COM2").
    QString devicePath() const;
    // Refuses a number outside 1..16 or while the port is open.
    bool setPortNumber(int number, QString *error = nullptr);

    // Speed, parity, data bits and stop bits as the port reports them: "9600,N,8,1".
    QString lineParameters() const { return m_parameters.toText(); }
    // Takes effect at once on an open port; a refused text keeps the previous parameters.
    bool setLineParameters(const QString &text, QString *error = nullptr);
    // Stored parameters taken at start; a refused text is logged and the start-up line kept.
    void restoreLineParameters(const QString &text);
    // 0 none, 1 Xon/Xoff, 2 RTS, 3 Xon/RTS (RTS/CTS here: one port cannot run both).
    int flowControl() const { return m_flowControl; }
    bool setFlowControl(int value, QString *error = nullptr);

    // Puts the port number, line parameters and flow control in force into settings.
    void copyTo(SerialPortSettings &settings) const;

    // True from a successful open() until close() is asked for.
    bool isOpen() const;
    // Opens the device with the current parameters; an open port stays as it is.
    // A missing or busy device fails with the reason, which is also logged.
    bool open(QString *error = nullptr);
    // Queues the bytes; skipped and logged when the port is not open.
    bool send(const QByteArray &bytes);
    // Closes once the queued bytes have had time to leave the line, without waiting here;
    // bytes that flow control still holds back a second later are dropped.
    void close();

    // The reason of the last failure, for a settings window to show.
    QString errorString() const { return m_errorString; }

Q_SIGNALS:
    // The device is closed and may be opened by another program.
    void closed();

private:
    // A refused setting: the reason goes back to the caller.
    bool refuse(const QString &reason, QString *error);
    // A failure the till steps over: logged as well as handed back.
    bool skip(const QString &what, const QString &reason, QString *error);
    bool configure(const LineParameters &parameters, int flowControl);
    bool apply(const LineParameters &parameters, int flowControl, QString *error);
    void onBytesWritten(qint64 bytes);
    void onPortError(QSerialPort::SerialPortError portError);
    void closeWhenDrained();
    void finishClose();
    // How long the bytes already handed to the system still need on the line.
    int lineBusyMillis() const;
    int transmitMillis(qint64 bytes) const;

    const SettingsStore &m_store;
    QString m_deviceName;
    int m_portNumber;
    LineParameters m_parameters;
    int m_flowControl = 0;
    QString m_errorString;
    QSerialPort *m_port;
    QTimer m_closeTimer;
    bool m_closing = false;
    // When the bytes already handed to the system will have left the line.
    QDeadlineTimer m_lineFreeAt;
};
