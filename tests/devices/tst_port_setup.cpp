/*
 * Tests PortSetup, which moves a SerialLink to a chosen port number, line parameters and flow
 * control in one step. On an open link, apply closes the link, so closed is emitted once, and then
 * it takes the whole choice. If any part is refused, apply reports the link's own error text and
 * keeps the earlier port, parameters and flow control. restore is the path for stored choices: it
 * returns nothing, and a refused part goes to the failure log instead.
 */
#include "devices/port_setup.h"
#include "devices/serial_link.h"
#include "devices/serial_port_settings.h"
#include "tests/devices/pseudo_terminal.h"
#include "tests/devices/temp_failure_log.h"
#include "tests/devices/temp_settings.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPortSetup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void appliesChoiceOnAnotherPort();
    void refusalLeavesPortAsItRan_data();
    void refusalLeavesPortAsItRan();
    void restoresStoredChoices();

private:
    TempSettings m_settings;
    TempFailureLog m_log;
};

namespace {

// Starts from onPort for the port and then overrides the line parameters and flow control, so each
// test states all three parts of a choice in one call.
SerialPortSettings choice(int port, const QString &lineParameters, int flowControl)
{
    SerialPortSettings settings = SerialPortSettings::onPort(port);
    settings.lineParameters = lineParameters;
    settings.flowControl = flowControl;
    return settings;
}

} // namespace

void TestPortSetup::init()
{
    // The failure log is shared by every test function, so it is emptied first; later contains
    // checks then see only this function's lines.
    m_log.clear();
}

void TestPortSetup::appliesChoiceOnAnotherPort()
{
    PseudoTerminal terminal;
    // Maps port 1 to the pseudo-terminal so that open reaches a real device.
    const auto store = m_settings.withDevice(1, terminal.devicePath());
    SerialLink link(*store, u"customer display"_s, 1);
    QVERIFY(link.open());
    // The spy is made after open, so it counts only the close that apply causes.
    QSignalSpy closed(&link, &SerialLink::closed);

    QString error;
    // Port 5 has no device mapping here, yet apply succeeds; the checks below show the link ends
    // closed, not reopened on the new port.
    QVERIFY2(PortSetup::apply(link, choice(5, u"4800,E,7,2"_s, 1), &error), qPrintable(error));
    QVERIFY(!link.isOpen());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(link.portNumber(), 5);
    QCOMPARE(link.lineParameters(), u"4800,E,7,2"_s);
    QCOMPARE(link.flowControl(), 1);
}

void TestPortSetup::refusalLeavesPortAsItRan_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("lineParameters");
    QTest::addColumn<int>("flowControl");
    QTest::addColumn<QString>("error");

    // Each row breaks one part of the choice and expects the exact refusal text that SerialLink
    // itself gives.
    QTest::newRow("four data bits on a new port")
        << 4 << u"9600,N,4,1"_s << 0 << u"4 data bits are not supported by this serial port"_s;
    QTest::newRow("one and a half stop bits")
        << 2 << u"9600,O,7,1.5"_s << 0 << u"1.5 stop bits are not supported on this system"_s;
    QTest::newRow("flow control out of range on a new port")
        << 6 << u"1200,M,8,2"_s << 4 << u"Flow control 4 is not between 0 and 3"_s;
    QTest::newRow("port out of range") << 17 << u"1200,M,8,2"_s << 0 << u"Port number 17 is not between 1 and 16"_s;
}

void TestPortSetup::refusalLeavesPortAsItRan()
{
    QFETCH(int, port);
    QFETCH(QString, lineParameters);
    QFETCH(int, flowControl);
    QFETCH(QString, error);

    // The store has no device mapping and the link is never opened, so each refusal comes from
    // checking the values, not from a device.
    const auto store = m_settings.fresh();
    SerialLink link(*store, u"customer display"_s, 2);
    // Non-default parameters and flow control are set first, so a partly applied choice would show
    // up as a change.
    QVERIFY(link.setLineParameters(u"2400,E,7,2"_s));
    QVERIFY(link.setFlowControl(2));

    QString refusal;
    // In the first row port 4 alone is valid, but the port must still stay 2. This shows apply
    // checks every part before it changes any of them.
    QVERIFY(!PortSetup::apply(link, choice(port, lineParameters, flowControl), &refusal));
    QCOMPARE(refusal, error);
    QCOMPARE(link.errorString(), error);
    QCOMPARE(link.portNumber(), 2);
    QCOMPARE(link.lineParameters(), u"2400,E,7,2"_s);
    QCOMPARE(link.flowControl(), 2);
}

void TestPortSetup::restoresStoredChoices()
{
    const auto store = m_settings.fresh();
    SerialLink link(*store, u"cash drawer"_s, 1);
    QVERIFY(link.setFlowControl(1));

    // The port moves to 3 and the parameters are taken; the check below expects flow control to
    // read 0 afterwards.
    PortSetup::restore(link, choice(3, u"2400,O,7,1"_s, 2));
    QCOMPARE(link.portNumber(), 3);
    QCOMPARE(link.lineParameters(), u"2400,O,7,1"_s);
    QCOMPARE(link.flowControl(), 0);

    // A refused restore leaves the parameters from the previous restore. The refusal is logged
    // with the device name, because restore has no error out-parameter.
    PortSetup::restore(link, choice(3, u"9600,N,4,1"_s, 0));
    QCOMPARE(link.lineParameters(), u"2400,O,7,1"_s);
    QVERIFY(m_log.text().contains(u"Restoring the line parameters of the cash drawer"_s));
}

QTEST_GUILESS_MAIN(TestPortSetup)
#include "tst_port_setup.moc"
