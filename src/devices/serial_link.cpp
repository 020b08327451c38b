/*
 * Drives one QSerialPort for a till device without blocking. Settings are checked, applied, and
 * put back on failure. Writes are queued, and close is deferred until the queued bytes have
 * probably left the line. m_lineFreeAt estimates when transmission ends and is updated on each
 * bytesWritten. close arms m_closeTimer with a give-up bound, closeWhenDrained shortens it once
 * the queue is empty, and finishClose drops any remaining output and closes. An open() during that
 * wait cancels the close. Failures go through refuse (reason kept) or skip (also logged).
 */
#include "devices/serial_link.h"

#include "core/failure_log.h"
#include "devices/serial_port_settings.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Time the system needs to hand the last character to the wire once it reports it written.
constexpr int CloseMarginMillis = 20;
// How much longer than their time on the line queued bytes may take before closing drops them.
constexpr int GiveUpMillis = 1000;

QSerialPort::FlowControl qtFlowControl(int value)
{
    // 2 and 3 both map to hardware control, since one port cannot run Xon/Xoff and RTS/CTS
    // together.
    switch (value) {
    case 1:
        return QSerialPort::SoftwareControl;
    case 2:
    case 3:
        return QSerialPort::HardwareControl;
    default:
        return QSerialPort::NoFlowControl;
    }
}

// The reason this platform cannot run the parameters, or empty when it can.
QString unsupportedReason(const LineParameters &parameters)
{
    if (!parameters.qtDataBits())
        return u"%1 data bits are not supported by this serial port"_s.arg(parameters.dataBits());
#ifndef Q_OS_WIN
    if (parameters.qtStopBits() == QSerialPort::OneAndHalfStop)
        return u"1.5 stop bits are not supported on this system"_s;
#endif
    return {};
}

} // namespace

SerialLink::SerialLink(const SettingsStore &store, const QString &deviceName, int portNumber, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_deviceName(deviceName)
    , m_portNumber(SerialPortSettings::isValidPort(portNumber) ? portNumber : SerialPortSettings::FirstPort)
    , m_port(new QSerialPort(this))
{
    m_closeTimer.setSingleShot(true);
    connect(&m_closeTimer, &QTimer::timeout, this, &SerialLink::finishClose);
    connect(m_port, &QSerialPort::bytesWritten, this, &SerialLink::onBytesWritten);
    connect(m_port, &QSerialPort::errorOccurred, this, &SerialLink::onPortError);
    // Puts the default 9600,N,8,1 without flow control on the port, so the port matches
    // m_parameters and m_flowControl from the start.
    configure(m_parameters, m_flowControl);
}

SerialLink::~SerialLink()
{
    // Hands what is still queued to the system, which sends it while closing the device.
    if (m_port->isOpen())
        m_port->flush();
}

QString SerialLink::devicePath() const
{
    return SerialPortSettings::devicePath(m_store, m_portNumber);
}

bool SerialLink::setPortNumber(int number, QString *error)
{
    if (!SerialPortSettings::isValidPort(number)) {
        return refuse(u"Port number %1 is not between %2 and %3"_s.arg(number).arg(SerialPortSettings::FirstPort)
                          .arg(SerialPortSettings::LastPort),
                      error);
    }
    // A link waiting to close counts as closed, so the number can change. The pending close is
    // then finished at once, dropping unsent output.
    if (isOpen())
        return refuse(u"The %1 port is open; close it before choosing another"_s.arg(m_deviceName), error);
    if (m_closing)
        finishClose();
    m_portNumber = number;
    return true;
}

bool SerialLink::setLineParameters(const QString &text, QString *error)
{
    const std::optional<LineParameters> parameters = LineParameters::parse(text);
    if (!parameters)
        return refuse(u"\"%1\" is not a valid speed, parity, data bits and stop bits text"_s.arg(text), error);
    // Refused texts never reach the port, which keeps its running parameters.
    if (const QString reason = unsupportedReason(*parameters); !reason.isEmpty())
        return refuse(reason, error);
    // The current flow control goes with the new parameters, so the port always runs a pair the
    // link has accepted.
    if (!apply(*parameters, m_flowControl, error))
        return false;
    // m_parameters changes only after the port accepted the new values, so a later rollback in
    // apply returns to values that worked.
    m_parameters = *parameters;
    return true;
}

void SerialLink::restoreLineParameters(const QString &text)
{
    QString error;
    if (!setLineParameters(text, &error))
        FailureLog::record(u"Restoring the line parameters of the %1"_s.arg(m_deviceName), error);
}

bool SerialLink::setFlowControl(int value, QString *error)
{
    if (value < 0 || value > 3)
        return refuse(u"Flow control %1 is not between 0 and 3"_s.arg(value), error);
    if (!apply(m_parameters, value, error))
        return false;
    m_flowControl = value;
    return true;
}

bool SerialLink::configure(const LineParameters &parameters, int flowControl)
{
    // Stops at the first setter that fails, leaving the later properties as they were. apply then
    // sets all of them again. The Data8 fallback covers only 4 data bits, which setLineParameters
    // refuses before this point.
    return m_port->setBaudRate(parameters.speed()) && m_port->setParity(parameters.qtParity())
           && m_port->setDataBits(parameters.qtDataBits().value_or(QSerialPort::Data8))
           && m_port->setStopBits(parameters.qtStopBits()) && m_port->setFlowControl(qtFlowControl(flowControl));
}

bool SerialLink::apply(const LineParameters &parameters, int flowControl, QString *error)
{
    if (configure(parameters, flowControl))
        return true;
    // The reason is taken before the rollback, which could replace the port's error string.
    const QString reason = m_port->errorString();
    // Puts the port back to the parameters that worked.
    configure(m_parameters, m_flowControl);
    return refuse(reason, error);
}

void SerialLink::copyTo(SerialPortSettings &settings) const
{
    settings.port = m_portNumber;
    // The text in force, such as "9600,N,8,1", not the text last stored.
    settings.lineParameters = lineParameters();
    settings.flowControl = m_flowControl;
}

bool SerialLink::isOpen() const
{
    // During the drain wait the port is still open but reports closed, so send refuses new bytes.
    return m_port->isOpen() && !m_closing;
}

bool SerialLink::open(QString *error)
{
    // Reopening during the drain cancels the close and keeps the device and its queued bytes.
    if (m_closing) {
        m_closing = false;
        m_closeTimer.stop();
    }
    if (m_port->isOpen())
        return true;
    // The name is set on each open, so a changed port number takes effect at the next open.
    m_port->setPortName(devicePath());
    if (!m_port->open(QIODevice::WriteOnly)) {
        return skip(u"Opening the %1 on %2"_s.arg(m_deviceName, devicePath()), m_port->errorString(), error);
    }
    // Nothing is on the line yet: a zero deadline has already expired, so lineBusyMillis gives 0.
    m_lineFreeAt = QDeadlineTimer(0);
    return true;
}

bool SerialLink::send(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return true;
    const QString what = u"Writing to the %1 on %2"_s.arg(m_deviceName, devicePath());
    if (!isOpen())
        return skip(what, u"The port is not open"_s, nullptr);
    // A partial write counts as a failure, as does -1.
    if (m_port->write(bytes) != bytes.size())
        return skip(what, m_port->errorString(), nullptr);
    return true;
}

void SerialLink::close()
{
    if (!isOpen())
        return;
    m_closing = true;
    // A line held by flow control never drains; past this the port closes anyway.
    m_closeTimer.start(lineBusyMillis() + transmitMillis(m_port->bytesToWrite()) + GiveUpMillis);
    // With nothing queued, this at once shortens the timer to the busy time plus the margin.
    closeWhenDrained();
}

void SerialLink::onBytesWritten(qint64 bytes)
{
    // Chunks are counted back to back: 30 ms still busy plus 10 bytes at 9600 baud (13 ms, rounded
    // up) gives a deadline 43 ms from now.
    m_lineFreeAt = QDeadlineTimer(lineBusyMillis() + transmitMillis(bytes));
    closeWhenDrained();
}

void SerialLink::closeWhenDrained()
{
    // Bytes still sit in QSerialPort's buffer, so the next bytesWritten or the give-up timer
    // decides.
    if (!m_closing || m_port->bytesToWrite() > 0)
        return;
    // Restarting the timer replaces the give-up time with the shorter estimate.
    m_closeTimer.start(lineBusyMillis() + CloseMarginMillis);
}

void SerialLink::finishClose()
{
    m_closeTimer.stop();
    // Cleared even when the device is already closed, so the link never stays in the closing
    // state.
    m_closing = false;
    if (!m_port->isOpen())
        return;
    // Whatever flow control still holds back is dropped, so that closing never waits on the device.
    m_port->clear(QSerialPort::Output);
    m_port->close();
    Q_EMIT closed();
}

void SerialLink::onPortError(QSerialPort::SerialPortError portError)
{
    // Errors while the port is closed are ignored; open() logs its own failure through skip.
    const bool failedWhileOpen = m_port->isOpen()
                                 && (portError == QSerialPort::WriteError || portError == QSerialPort::ResourceError);
    if (!failedWhileOpen)
        return;
    skip(u"Writing to the %1 on %2"_s.arg(m_deviceName, devicePath()), m_port->errorString(), nullptr);
    // A write failure closes the port and emits closed, even though no close was asked for.
    finishClose();
}

int SerialLink::lineBusyMillis() const
{
    // remainingTime gives -1 for a deadline that never expires, such as a default QDeadlineTimer
    // before the first open, and the clamp turns it into 0.
    return int(std::max<qint64>(m_lineFreeAt.remainingTime(), 0));
}

int SerialLink::transmitMillis(qint64 bytes) const
{
    // A start bit, the data bits, a parity bit and at most two stop bits per character.
    const int bitsPerCharacter = 1 + m_parameters.dataBits() + 1 + 2;
    // Rounded up: 10 bytes at 9600 baud with 8 data bits is 120000/9600 = 12.5, giving 13 ms.
    return int((bytes * bitsPerCharacter * 1000 + m_parameters.speed() - 1) / m_parameters.speed());
}

bool SerialLink::refuse(const QString &reason, QString *error)
{
    // The reason stays until the next failure; later successes do not clear it.
    m_errorString = reason;
    if (error)
        *error = reason;
    return false;
}

bool SerialLink::skip(const QString &what, const QString &reason, QString *error)
{
    FailureLog::record(what, reason);
    return refuse(reason, error);
}
