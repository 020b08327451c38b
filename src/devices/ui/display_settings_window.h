#pragma once

#include "devices/display_settings.h"
#include "devices/ui/device_settings_window.h"

#include <functional>

class OptionFrame;
class QLineEdit;

// frmDisplay23T: the customer display's port, line parameters, command set, what items
// show and the thank-you and stand-by texts. Shows settings and hands the choice back;
// the caller puts it in force.
class DisplaySettingsWindow : public DeviceSettingsWindow
{
    Q_OBJECT

public:
    // Puts the choice in force; false keeps the window open (the commit tells the user why).
    using Commit = std::function<bool(const DisplaySettings &chosen)>;

    // current: the display's settings with its port as it runs.
    explicit DisplaySettingsWindow(const DisplaySettings &current, QWidget *parent = nullptr);

    void setCommit(Commit commit) { m_commit = std::move(commit); }
    // What OK last handed on: the boxes' trimmed texts, an empty box keeping the current text.
    const DisplaySettings &chosen() const { return m_chosen; }

Q_SIGNALS:
    // Clicking these options takes effect at once, before OK and even after Cancel.
    void itemFieldClicked(DisplayItemField field);
    void commandSetClicked(DisplayCommandSet commandSet);

protected:
    bool commitChoice() override;

private:
    DisplaySettings m_chosen;
    Commit m_commit;
    OptionFrame *m_itemField = nullptr;
    OptionFrame *m_commandSet = nullptr;
    QLineEdit *m_thankText = nullptr;
    QLineEdit *m_standbyText = nullptr;
};
