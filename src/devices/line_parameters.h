#pragma once

#include <QSerialPort>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// A serial line's speed, parity, data bits and stop bits, stored and shown as one
// text such as "9600,N,8,1" or "9600,O,7,1.5".
class LineParameters
{
public:
    // The settings windows' lists, in their order.
    static QStringList speedChoices();
    static QStringList dataBitsChoices();
    static QStringList parityChoices();
    static QStringList stopBitsChoices();

    // Split from the right: the stop bits are the last character, or the last three
    // when the text holds a "."; nullopt when a part is not one of the choices.
    static std::optional<LineParameters> parse(QStringView text);
    // The text the settings windows build from their list entries: trimmed speed,
    // the first letter of the parity entry, trimmed data bits and stop bits.
    static QString compose(const QString &speed, const QString &parityEntry, const QString &dataBits,
                           const QString &stopBits);

    // The text as the port reports it, parity letter in capitals.
    QString toText() const;

    int speed() const { return m_speed; }
    QChar parityLetter() const { return m_parity; }
    // The parity list entry whose initial is the letter ("Odd" for O).
    QString parityEntry() const;
    int dataBits() const { return m_dataBits; }
    QString stopBitsText() const { return m_stopBits; }

    QSerialPort::Parity qtParity() const;
    // nullopt for 4 data bits, which serial ports of this platform cannot send.
    std::optional<QSerialPort::DataBits> qtDataBits() const;
    QSerialPort::StopBits qtStopBits() const;

private:
    int m_speed = 9600;
    QChar m_parity = u'N';
    int m_dataBits = 8;
    QString m_stopBits = QStringLiteral("1");
};
