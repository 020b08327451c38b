#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;
class QVBoxLayout;
class SerialPortPanel;
struct SerialPortSettings;

// What the two device settings windows share: the tab strip holding the port controls,
// room for the device's own controls, and OK and Cancel. OK hands the choice to the
// caller's commit and closes only when the commit took it.
class DeviceSettingsWindow : public QDialog
{
    Q_OBJECT

public:
    // OK: reads the choice and hands it on; the window stays open when it is refused.
    void accept() override;

protected:
    DeviceSettingsWindow(const QString &objectName, const QString &caption, const SerialPortSettings &port,
                         QWidget *parent);

    SerialPortPanel &portPanel() const { return *m_portPanel; }
    // Where a window puts the controls of its own device, below the tab strip.
    QVBoxLayout &deviceArea() const { return *m_deviceArea; }
    // A labelled text box in the device area, taking at most maxLength characters.
    QLineEdit *addTextBox(const QString &name, const QString &label, const QString &text, int maxLength);
    // Reads the controls into the window's choice and hands it to the caller's commit;
    // true when there is no commit or it took the choice.
    virtual bool commitChoice() = 0;

private:
    SerialPortPanel *m_portPanel;
    QVBoxLayout *m_deviceArea;
};
