#pragma once

#include "devices/display_settings.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class SerialLink;
class SettingsStore;

// The sales screen's customer pole display: its port, whether it is switched on, and
// the message sent at each step of a sale. Writes never wait; a closed, missing or busy
// port skips them (logged) and the sale goes on.
class CustomerDisplay : public QObject
{
    Q_OBJECT

public:
    // Reads the stored choices; the port starts on its stored number and line parameters,
    // without flow control. store must outlive the display.
    explicit CustomerDisplay(SettingsStore &store, QObject *parent = nullptr);

    // The application-wide choices; the settings window changes them directly.
    DisplaySettings &settings() { return m_settings; }
    SerialLink &port() { return *m_port; }
    bool isOn() const { return m_on; }
    // The settings window's OK: stores the port as it now runs and the choices.
    void saveSettings();
    // The settings window's OK: the chosen port in force, then the choices taken and stored.
    // A port the serial layer refuses leaves everything as it was; the reason goes to *error.
    bool applySettings(const DisplaySettings &chosen, QString *error);

    // Sales-screen start: the stored choices back in force (the port's number and line
    // parameters, without flow control), then switched on when it was left on.
    void start(const QString &shopNameEnglish);
    // Opens the port and greets with the shop's English name; stays on even when the port fails.
    void switchOn(const QString &shopNameEnglish);
    // Clears the screen and closes the port.
    void switchOff();

    // An item just entered, over the bill total; nothing for an empty item text.
    void showItem(const QString &itemLabel, const QString &itemText, const QString &total);
    // Cash payment begins.
    void showTotal(const QString &total);
    // Card or transfer payment begins.
    void showCardWait(const QString &total);
    // A cash settlement is done.
    void showCashResult(const QString &received, const QString &change);
    // A card or transfer payment is done.
    void showCardResult(const QString &total);
    // The thank-you and stand-by texts are tried even with the display switched off.
    void showThanks();
    void showStandby();
    // The sales screen closes: the closing message when the port is open, then the port closes.
    void showClosed();

private:
    DisplayMessages messages() const { return DisplayMessages(m_settings.commandSet); }
    // Sends when the display is on; otherwise only to a port that happens to be open.
    void send(const QByteArray &bytes);

    SettingsStore &m_store;
    DisplaySettings m_settings;
    SerialLink *m_port;
    bool m_on = false;
};
