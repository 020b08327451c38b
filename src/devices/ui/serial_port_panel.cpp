/*
 * Lays out the serial port controls in two columns: on the left, lists for port, speed, data bits,
 * parity and stop bits; on the right, echo and flow control option frames. showSettings turns a
 * stored SerialPortSettings into list selections and checked options. chosenSettings reads them
 * back into a new SerialPortSettings and rebuilds the line parameters text from the list texts.
 */
#include "devices/ui/serial_port_panel.h"

#include "devices/line_parameters.h"
#include "devices/ui/option_frame.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// These are the option numbers of the echo frame, whose captions are Off then On.
enum Echo { EchoOff = 0, EchoOn = 1 };

QStringList portEntries()
{
    QStringList entries;
    for (int port = SerialPortSettings::FirstPort; port <= SerialPortSettings::LastPort; ++port)
        entries << u"Com%1"_s.arg(port);
    return entries;
}

// An entry missing from the list leaves it empty, so that OK names the problem.
void select(QComboBox *list, const QString &entry)
{
    list->setCurrentIndex(list->findText(entry));
}

} // namespace

SerialPortPanel::SerialPortPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"fraSettings"_s);
    auto *columns = new QHBoxLayout(this);
    auto *form = new QFormLayout;
    columns->addLayout(form);
    m_port = addList(u"cboPort"_s, portEntries());
    form->addRow(u"Port:"_s, m_port);

    auto *speedFrame = new QGroupBox(u"Maximum Speed"_s, this);
    m_speed = addList(u"cboSpeed"_s, LineParameters::speedChoices());
    (new QVBoxLayout(speedFrame))->addWidget(m_speed);
    form->addRow(speedFrame);

    m_dataBits = addList(u"cboDataBits"_s, LineParameters::dataBitsChoices());
    form->addRow(u"Data Bits:"_s, m_dataBits);
    m_parity = addList(u"cboParity"_s, LineParameters::parityChoices());
    form->addRow(u"Parity:"_s, m_parity);
    m_stopBits = addList(u"cboStopBits"_s, LineParameters::stopBitsChoices());
    form->addRow(u"Stop Bits:"_s, m_stopBits);

    auto *options = new QVBoxLayout;
    columns->addLayout(options);
    m_echo = new OptionFrame(u"&Echo"_s, u"optEcho"_s, {u"Off"_s, u"On"_s}, this);
    options->addWidget(m_echo);
    m_flow = new OptionFrame(u"&Flow Control"_s, u"optFlow"_s, {u"None"_s, u"Xon/Xoff"_s, u"RTS"_s, u"Xon/RTS"_s},
                             this);
    options->addWidget(m_flow);
    options->addStretch(1);
}

QComboBox *SerialPortPanel::addList(const QString &name, const QStringList &entries)
{
    auto *list = new QComboBox(this);
    list->setObjectName(name);
    list->addItems(entries);
    return list;
}

void SerialPortPanel::showSettings(const SerialPortSettings &settings)
{
    // The list holds ports from FirstPort upward, so the index is the port minus FirstPort;
    // chosenSettings adds FirstPort back.
    m_port->setCurrentIndex(settings.port - SerialPortSettings::FirstPort);
    // A text that parse cannot read falls back to a default-constructed LineParameters rather than
    // leaving the lists empty.
    const LineParameters parameters = LineParameters::parse(settings.lineParameters).value_or(LineParameters());
    select(m_speed, QString::number(parameters.speed()));
    select(m_dataBits, QString::number(parameters.dataBits()));
    select(m_parity, parameters.parityEntry());
    select(m_stopBits, parameters.stopBitsText());
    // Flow control is stored as the option number: None 0, Xon/Xoff 1, RTS 2, Xon/RTS 3.
    m_flow->check(settings.flowControl);
    m_echo->check(EchoOff);
}

SerialPortSettings SerialPortPanel::chosenSettings() const
{
    SerialPortSettings settings;
    settings.port = m_port->currentIndex() + SerialPortSettings::FirstPort;
    // compose takes the texts in the order speed, parity, data bits, stop bits, which differs from
    // the order of the lists on screen.
    settings.lineParameters = LineParameters::compose(m_speed->currentText(), m_parity->currentText(),
                                                      m_dataBits->currentText(), m_stopBits->currentText());
    // A frame with no option checked gives -1, and it is passed on unchanged.
    settings.flowControl = m_flow->checkedIndex();
    settings.echo = m_echo->checkedIndex() == EchoOn;
    return settings;
}
