/*
 * Tests SerialLink, which maps a port number from 1 to 16 to a device path through the settings
 * store and writes bytes there with the chosen line parameters and flow control. A pseudo-terminal
 * plays the device, so written bytes and termios attributes can be read back. A refused setter
 * returns false, sets errorString and leaves the state as it was. While the link is open, a port
 * change is refused. A failed open or a send while closed returns false and logs the device name
 * and path. close is deferred: isOpen turns false at once, and closed is emitted once after the
 * queued bytes have left or the held line is given up.
 */
#include "devices/serial_link.h"
#include "tests/devices/pseudo_terminal.h"
#include "tests/devices/temp_failure_log.h"
#include "tests/devices/temp_settings.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSerialLink : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void mapsPortNumberToDevice();
    void refusesPortNumbers_data();
    void refusesPortNumbers();
    void writesBytesToDevice();
    void closesOnlyAfterQueuedBytesLeft();
    void reopensWhileClosing();
    void closesLineHeldByFlowControl();
    void skipsMissingDevice();
    void skipsBusyDevice();
    void skipsWritesWhileClosed();
    void appliesLineParameters_data();
    void appliesLineParameters();
    void refusesLineParameters_data();
    void refusesLineParameters();

private:
    TempSettings m_settings;
    TempFailureLog m_log;
};

void TestSerialLink::init()
{
    // The log is shared, so it is cleared to keep each function's contains and isEmpty checks to
    // its own lines.
    m_log.clear();
}

void TestSerialLink::mapsPortNumberToDevice()
{
    const auto store = m_settings.fresh();
    // With no CommDevice2 key, port 2 maps to /dev/ttyS1, one less than the port number.
    SerialLink link(*store, u"customer display"_s, 2);
    QCOMPARE(link.devicePath(), u"/dev/ttyS1"_s);

    // The key is written before setPortNumber(16), so the path lookup for 16 sees the override
    // instead of a ttyS default.
    store->setText(SettingsStore::PropertiesSection, u"CommDevice16"_s, u"/dev/ttyUSB0"_s);
    QVERIFY(link.setPortNumber(16));
    QCOMPARE(link.portNumber(), 16);
    QCOMPARE(link.devicePath(), u"/dev/ttyUSB0"_s);
}

void TestSerialLink::refusesPortNumbers_data()
{
    QTest::addColumn<int>("number");

    // Zero and seventeen lie just outside each end of the range 1 to 16.
    QTest::newRow("zero") << 0;
    QTest::newRow("seventeen") << 17;
}

void TestSerialLink::refusesPortNumbers()
{
    QFETCH(int, number);

    const auto store = m_settings.fresh();
    SerialLink link(*store, u"cash drawer"_s, 1);
    QString error;
    QVERIFY(!link.setPortNumber(number, &error));
    // The message names the refused number, so each row builds the message with arg.
    QCOMPARE(error, u"Port number %1 is not between 1 and 16"_s.arg(number));
    QCOMPARE(link.errorString(), error);
    // After a refusal the port stays at the number given to the constructor.
    QCOMPARE(link.portNumber(), 1);
}

void TestSerialLink::writesBytesToDevice()
{
    PseudoTerminal terminal;
    QVERIFY(terminal.isOpen());
    // Maps port 3 to the pseudo-terminal's path before the link is built.
    const auto store = m_settings.withDevice(3, terminal.devicePath());
    SerialLink link(*store, u"customer display"_s, 3);

    QString error;
    QVERIFY2(link.open(&error), qPrintable(error));
    QVERIFY(link.isOpen());
    QVERIFY(link.send("\x1b@"));
    // Bytes above 0x7f must arrive unchanged, because the comparison below is byte for byte.
    QVERIFY(link.send("\xb9\xe9\xd3 x1= 25.00"));
    // Writes complete asynchronously, so the comparison retries until the bytes have arrived.
    QTRY_COMPARE(terminal.received(), QByteArray("\x1b@\xb9\xe9\xd3 x1= 25.00"));

    QString refusal;
    // A port change is refused while the link is open; only non-emptiness of the text is checked
    // here.
    QVERIFY(!link.setPortNumber(4, &refusal));
    QVERIFY(!refusal.isEmpty());
    QCOMPARE(link.portNumber(), 3);
}

void TestSerialLink::closesOnlyAfterQueuedBytesLeft()
{
    PseudoTerminal terminal;
    const auto store = m_settings.withDevice(3, terminal.devicePath());
    SerialLink link(*store, u"cash drawer"_s, 3);
    QSignalSpy closed(&link, &SerialLink::closed);

    // Parameters set before open must be applied when the device is opened.
    QVERIFY(link.setLineParameters(u"115200,N,8,1"_s));
    QVERIFY(link.open());
    const QByteArray bytes(2000, 'x');
    QVERIFY(link.send(bytes));
    // close comes straight after send, so bytes are still queued. All 2000 must arrive before
    // closed fires, and an empty log shows that this deferred close counts as normal.
    link.close();
    QVERIFY(!link.isOpen());
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(terminal.received(), bytes);
    QVERIFY(m_log.text().isEmpty());
}

void TestSerialLink::reopensWhileClosing()
{
    PseudoTerminal terminal;
    const auto store = m_settings.withDevice(3, terminal.devicePath());
    SerialLink link(*store, u"cash drawer"_s, 3);
    QSignalSpy closed(&link, &SerialLink::closed);

    QVERIFY(link.open());
    QVERIFY(link.send("0"));
    link.close();
    // Reopening while a close is pending succeeds on the same link. Only one closed is emitted for
    // both closes, and the bytes arrive in order as 01.
    QVERIFY(link.open());
    QVERIFY(link.send("1"));
    link.close();
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(terminal.received(), QByteArray("01"));
}

void TestSerialLink::closesLineHeldByFlowControl()
{
    PseudoTerminal terminal;
    const auto store = m_settings.withDevice(3, terminal.devicePath());
    SerialLink link(*store, u"customer display"_s, 3);
    QSignalSpy closed(&link, &SerialLink::closed);
    QVERIFY(link.setFlowControl(1));
    QVERIFY(link.open());

    // With XON/XOFF flow control, the held terminal lets nothing through. close must still finish
    // and emit closed, and the held bytes are dropped instead of delivered.
    QVERIFY(terminal.holdOutput());
    QVERIFY(link.send("held back"));
    link.close();
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(terminal.received(), QByteArray());
}

void TestSerialLink::skipsMissingDevice()
{
    const auto store = m_settings.fresh();
    // The path does not exist, so open fails, the message is copied to errorString and the log
    // names the device and path.
    store->setText(SettingsStore::PropertiesSection, u"CommDevice5"_s, u"/nonexistent/ttyPOS"_s);
    SerialLink link(*store, u"customer display"_s, 5);

    QString error;
    QVERIFY(!link.open(&error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(link.errorString(), error);
    QVERIFY(!link.isOpen());
    QVERIFY(m_log.text().contains(u"Opening the customer display on /nonexistent/ttyPOS"_s));
}

void TestSerialLink::skipsBusyDevice()
{
    PseudoTerminal terminal;
    const auto store = m_settings.withDevice(3, terminal.devicePath());
    SerialLink first(*store, u"customer display"_s, 3);
    SerialLink second(*store, u"cash drawer"_s, 3);

    // The first link holds the device, so a second link on the same port is refused and logged
    // under its own name.
    QVERIFY(first.open());
    QString error;
    QVERIFY(!second.open(&error));
    QVERIFY(!error.isEmpty());
    QVERIFY(m_log.text().contains(u"Opening the cash drawer on "_s + terminal.devicePath()));
    // After a failed open, send is refused too.
    QVERIFY(!second.send("0"));
}

void TestSerialLink::skipsWritesWhileClosed()
{
    const auto store = m_settings.fresh();
    SerialLink link(*store, u"customer display"_s, 2);

    // Sending on a link that was never opened fails, and the log still names the default path
    // /dev/ttyS1.
    QVERIFY(!link.send("THANK YOU"));
    QVERIFY(m_log.text().contains(u"Writing to the customer display on /dev/ttyS1"_s));
}

void TestSerialLink::appliesLineParameters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flowControl");
    QTest::addColumn<speed_t>("speed");
    QTest::addColumn<tcflag_t>("controlFlags");
    QTest::addColumn<tcflag_t>("inputFlags");

    QTest::newRow("start-up line") << u"9600,N,8,1"_s << 0 << speed_t(B9600) << tcflag_t(CS8) << tcflag_t(0);
    // A pseudo-terminal always runs 8 bits without parity, so only speed, stop bits and flow show.
    QTest::newRow("two stops") << u"19200,N,8,2"_s << 0 << speed_t(B19200) << tcflag_t(CS8 | CSTOPB) << tcflag_t(0);
    QTest::newRow("slow") << u"110,N,8,1"_s << 0 << speed_t(B110) << tcflag_t(CS8) << tcflag_t(0);
    // Flow control 1 sets the software input flags IXON and IXOFF, and no hardware flag.
    QTest::newRow("xon/xoff") << u"9600,N,8,1"_s << 1 << speed_t(B9600) << tcflag_t(CS8) << tcflag_t(IXON | IXOFF);
    // Flow control 2 sets only CRTSCTS.
    QTest::newRow("rts") << u"9600,N,8,1"_s << 2 << speed_t(B9600) << tcflag_t(CS8 | CRTSCTS) << tcflag_t(0);
    // Flow control 3 yields the same bits as 2, with no software flags.
    QTest::newRow("xon/rts runs rts") << u"9600,N,8,1"_s << 3 << speed_t(B9600) << tcflag_t(CS8 | CRTSCTS)
                                      << tcflag_t(0);
}

void TestSerialLink::appliesLineParameters()
{
    QFETCH(QString, text);
    QFETCH(int, flowControl);
    QFETCH(speed_t, speed);
    QFETCH(tcflag_t, controlFlags);
    QFETCH(tcflag_t, inputFlags);

    PseudoTerminal terminal;
    const auto store = m_settings.withDevice(3, terminal.devicePath());
    SerialLink link(*store, u"customer display"_s, 3);
    QVERIFY(link.open());

    QString error;
    // Both setters run after open, so they must reconfigure the open device at once.
    QVERIFY2(link.setLineParameters(text, &error), qPrintable(error));
    QVERIFY2(link.setFlowControl(flowControl, &error), qPrintable(error));
    QCOMPARE(link.lineParameters(), text);
    QCOMPARE(link.flowControl(), flowControl);

    const termios attributes = terminal.attributes();
    QCOMPARE(cfgetospeed(&attributes), speed);
    // Only the size, parity, stop and hardware-flow bits are compared, so other flags the terminal
    // carries do not affect the result.
    QCOMPARE(attributes.c_cflag & (CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS), controlFlags);
    QCOMPARE(attributes.c_iflag & (IXON | IXOFF), inputFlags);
}

void TestSerialLink::refusesLineParameters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");

    // Three fields instead of four are refused, and the message quotes the whole text.
    QTest::newRow("malformed") << u"9600,N,8"_s
                               << u"\"9600,N,8\" is not a valid speed, parity, data bits and stop bits text"_s;
    QTest::newRow("four data bits") << u"9600,N,4,1"_s << u"4 data bits are not supported by this serial port"_s;
    QTest::newRow("one and a half stops") << u"9600,O,7,1.5"_s << u"1.5 stop bits are not supported on this system"_s;
}

void TestSerialLink::refusesLineParameters()
{
    QFETCH(QString, text);
    QFETCH(QString, error);

    const auto store = m_settings.fresh();
    SerialLink link(*store, u"customer display"_s, 2);
    // A known value is set first, so a refusal can be seen to keep it.
    QVERIFY(link.setLineParameters(u"2400,E,7,2"_s));

    QString refusal;
    QVERIFY(!link.setLineParameters(text, &refusal));
    QCOMPARE(refusal, error);
    QCOMPARE(link.lineParameters(), u"2400,E,7,2"_s);
}

QTEST_GUILESS_MAIN(TestSerialLink)
#include "tst_serial_link.moc"
