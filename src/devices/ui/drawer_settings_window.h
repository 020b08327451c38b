#pragma once

#include "devices/drawer_settings.h"
#include "devices/ui/device_settings_window.h"

#include <functional>

class QLineEdit;

// frmDrawer23T: the cash drawer's port, line parameters and the characters that open it.
// Shows settings and hands the choice back; the caller puts it in force.
class DrawerSettingsWindow : public DeviceSettingsWindow
{
    Q_OBJECT

public:
    // Puts the choice in force; false keeps the window open (the commit tells the user why).
    using Commit = std::function<bool(const DrawerSettings &chosen)>;

    // current: the drawer's settings with its port as it runs.
    explicit DrawerSettingsWindow(const DrawerSettings &current, QWidget *parent = nullptr);

    void setCommit(Commit commit) { m_commit = std::move(commit); }
    // What OK last handed on: the box's trimmed text, an empty box keeping the current text.
    const DrawerSettings &chosen() const { return m_chosen; }

protected:
    bool commitChoice() override;

private:
    DrawerSettings m_chosen;
    Commit m_commit;
    QLineEdit *m_controlText = nullptr;
};
