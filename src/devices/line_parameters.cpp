/*
 * Supplies the settings windows' lists and converts the one-line text "speed,parity,data bits,stop
 * bits" to and from its parts and the QSerialPort enums. parse is the only way text becomes a
 * LineParameters. compose builds a text from list entries without checking it, so its result still
 * has to pass parse.
 */
#include "devices/line_parameters.h"

using namespace Qt::StringLiterals;

QStringList LineParameters::speedChoices()
{
    return {u"110"_s,   u"300"_s,   u"600"_s,   u"1200"_s,  u"2400"_s,  u"4800"_s,   u"9600"_s,   u"14400"_s,
            u"19200"_s, u"28800"_s, u"38400"_s, u"56000"_s, u"57600"_s, u"115200"_s, u"128000"_s, u"256000"_s};
}

QStringList LineParameters::dataBitsChoices()
{
    return {u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s};
}

QStringList LineParameters::parityChoices()
{
    return {u"Even"_s, u"Odd"_s, u"None"_s, u"Mark"_s, u"Space"_s};
}

QStringList LineParameters::stopBitsChoices()
{
    return {u"1"_s, u"1.5"_s, u"2"_s};
}

std::optional<LineParameters> LineParameters::parse(QStringView text)
{
    text = text.trimmed();
    // A "." can only come from "1.5" stop bits, which are two characters longer than "1" or "2",
    // so every position counted from the right shifts by two. For "9600,O,7,1.5" (length 12,
    // offset 2) the commas are expected at 8, 6 and 4.
    const qsizetype offset = text.contains(u'.') ? 2 : 0;
    const qsizetype length = text.size();
    // The shortest text that can pass is "1,N,8,1": a one-digit speed and three separators.
    if (length < 7 + offset)
        return std::nullopt;
    // Separators sit before the stop bits, the data bits and the parity letter.
    for (const qsizetype comma : {length - 2 - offset, length - 4 - offset, length - 6 - offset}) {
        if (text[comma] != u',')
            return std::nullopt;
    }

    LineParameters parameters;
    bool speedOk = false;
    // Continuing "9600,O,7,1.5": left(4) gives "9600", parity sits at 5, data bits at 7, and
    // right(3) gives "1.5". The speed fails on non-digits or an empty part, but it does not have
    // to be one of speedChoices.
    parameters.m_speed = text.left(length - 6 - offset).toInt(&speedOk);
    // A lower-case letter is accepted and stored in capitals, so "9600,n,8,1" gives N.
    parameters.m_parity = text[length - 5 - offset].toUpper();
    // A non-digit gives -1, which is not in dataBitsChoices. 4 passes here and is only refused
    // later through qtDataBits.
    parameters.m_dataBits = text[length - 3 - offset].digitValue();
    parameters.m_stopBits = text.right(1 + offset).toString();

    const bool valid = speedOk && parameters.m_speed > 0
                       && !parameters.parityEntry().isEmpty()
                       && dataBitsChoices().contains(QString::number(parameters.m_dataBits))
                       && stopBitsChoices().contains(parameters.m_stopBits);
    if (!valid)
        return std::nullopt;
    return parameters;
}

QString LineParameters::compose(const QString &speed, const QString &parityEntry, const QString &dataBits,
                                const QString &stopBits)
{
    // Nothing is checked here. An empty parity entry leaves the letter out, and parse then rejects
    // the text because the separator positions no longer match.
    return speed.trimmed() + u',' + parityEntry.left(1) + u',' + dataBits.trimmed() + u',' + stopBits.trimmed();
}

QString LineParameters::toText() const
{
    return QString::number(m_speed) + u',' + m_parity + u',' + QString::number(m_dataBits) + u',' + m_stopBits;
}

QString LineParameters::parityEntry() const
{
    // After parse the letter is a capital, and every list entry starts with one, so "Odd" matches
    // O. An unmatched letter gives an empty string, which makes parse reject the text.
    for (const QString &entry : parityChoices()) {
        if (entry.front() == m_parity)
            return entry;
    }
    return {};
}

QSerialPort::Parity LineParameters::qtParity() const
{
    switch (m_parity.unicode()) {
    case u'E':
        return QSerialPort::EvenParity;
    case u'O':
        return QSerialPort::OddParity;
    case u'M':
        return QSerialPort::MarkParity;
    case u'S':
        return QSerialPort::SpaceParity;
    // N falls through to here, as any other letter would.
    default:
        return QSerialPort::NoParity;
    }
}

std::optional<QSerialPort::DataBits> LineParameters::qtDataBits() const
{
    // Relies on QSerialPort::Data5..Data8 having the values 5..8, so the count casts straight to
    // the enum.
    if (m_dataBits < QSerialPort::Data5 || m_dataBits > QSerialPort::Data8)
        return std::nullopt;
    return QSerialPort::DataBits(m_dataBits);
}

QSerialPort::StopBits LineParameters::qtStopBits() const
{
    // Any text other than "1.5" and "2" gives one stop bit.
    if (m_stopBits == u"1.5"_s)
        return QSerialPort::OneAndHalfStop;
    return m_stopBits == u"2"_s ? QSerialPort::TwoStop : QSerialPort::OneStop;
}
