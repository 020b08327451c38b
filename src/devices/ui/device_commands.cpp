/*
 * Opens the customer display and cash drawer settings windows on the devices that TillDevices
 * owns. Each window starts from the device's settings, with the port part replaced by the port as
 * it runs. OK runs a commit that calls the device's applySettings. On refusal, warnUnless shows
 * the error in a warning box and returns false, which keeps the window open.
 */
#include "devices/ui/device_commands.h"

#include "devices/cash_drawer.h"
#include "devices/customer_display.h"
#include "devices/serial_link.h"
#include "devices/till_devices.h"
#include "devices/ui/display_settings_window.h"
#include "devices/ui/drawer_settings_window.h"
#include "widgets/prompts.h"

DeviceCommands::DeviceCommands(TillDevices &devices, Prompts &prompts, const QString &appTitle, QObject *parent)
    : QObject(parent)
    , m_devices(devices)
    , m_prompts(prompts)
    , m_appTitle(appTitle)
{
}

bool DeviceCommands::editDisplaySettings(QWidget *parent)
{
    // The window is destroyed as soon as exec returns, which is after any commit has run.
    return displaySettingsWindow(parent)->exec() == QDialog::Accepted;
}

bool DeviceCommands::editDrawerSettings(QWidget *parent)
{
    return drawerSettingsWindow(parent)->exec() == QDialog::Accepted;
}

DeviceSettingsEditors DeviceCommands::editors()
{
    // Both lambdas hold this, so these commands must outlive the editors.
    return DeviceSettingsEditors{[this](QWidget *parent) { return editDisplaySettings(parent); },
                                 [this](QWidget *parent) { return editDrawerSettings(parent); }};
}

std::unique_ptr<DisplaySettingsWindow> DeviceCommands::displaySettingsWindow(QWidget *parent)
{
    CustomerDisplay &display = m_devices.display();
    DisplaySettings shown = display.settings();
    display.port().copyTo(shown.port);
    auto window = std::make_unique<DisplaySettingsWindow>(shown, parent);
    // The connection ends with the window or with these commands, whichever goes first. Each click
    // changes the display's settings directly, not through applySettings.
    connect(window.get(), &DisplaySettingsWindow::itemFieldClicked, this,
            [&display](DisplayItemField field) { display.settings().itemField = field; });
    connect(window.get(), &DisplaySettingsWindow::commandSetClicked, this,
            [&display](DisplayCommandSet commandSet) { display.settings().commandSet = commandSet; });
    window->setCommit([this, &display](const DisplaySettings &chosen) {
        QString error;
        return warnUnless(display.applySettings(chosen, &error), error);
    });
    return window;
}

std::unique_ptr<DrawerSettingsWindow> DeviceCommands::drawerSettingsWindow(QWidget *parent)
{
    CashDrawer &drawer = m_devices.drawer();
    // This box is shown before the window is built, on every call.
    m_prompts.message(Prompts::Icon::Plain, m_appTitle, drawer.port().lineParameters());
    DrawerSettings shown = drawer.settings();
    drawer.port().copyTo(shown.port);
    auto window = std::make_unique<DrawerSettingsWindow>(shown, parent);
    window->setCommit([this, &drawer](const DrawerSettings &chosen) {
        QString error;
        return warnUnless(drawer.applySettings(chosen, &error), error);
    });
    return window;
}

bool DeviceCommands::warnUnless(bool applied, const QString &error)
{
    if (!applied)
        m_prompts.message(Prompts::Icon::Warning, m_appTitle, error);
    return applied;
}
