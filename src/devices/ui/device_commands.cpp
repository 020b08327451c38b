#include "devices/ui/device_commands.h"

#include "devices/cash_drawer.h"
#include "devices/customer_display.h"
#include "devices/serial_link.h"
#include "devices/ui/display_settings_window.h"
#include "devices/ui/drawer_settings_window.h"
#include "session/app_state.h"
#include "widgets/prompts.h"

using namespace Qt::StringLiterals;

DeviceCommands::DeviceCommands(AppState &state, Prompts &prompts, const QString &printCommand, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_prompts(prompts)
    , m_display(new CustomerDisplay(state.settings(), this))
    , m_drawer(new CashDrawer(state.settings(), printCommand, this))
{
}

void DeviceCommands::salesScreenOpened()
{
    m_drawer->start();
    m_state.drawerControl = m_drawer->settings().controlText;
    m_display->start(m_state.shop.nameE);
}

void DeviceCommands::salesScreenClosed()
{
    m_display->showClosed();
    m_drawer->port().close();
}

void DeviceCommands::switchDisplay(bool on)
{
    if (on)
        m_display->switchOn(m_state.shop.nameE);
    else
        m_display->switchOff();
}

bool DeviceCommands::editDisplaySettings(QWidget *parent)
{
    return displaySettingsWindow(parent)->exec() == QDialog::Accepted;
}

bool DeviceCommands::editDrawerSettings(QWidget *parent)
{
    return drawerSettingsWindow(parent)->exec() == QDialog::Accepted;
}

std::unique_ptr<DisplaySettingsWindow> DeviceCommands::displaySettingsWindow(QWidget *parent)
{
    DisplaySettings shown = m_display->settings();
    m_display->port().copyTo(shown.port);
    auto window = std::make_unique<DisplaySettingsWindow>(shown, parent);
    connect(window.get(), &DisplaySettingsWindow::itemFieldClicked, this,
            [this](DisplayItemField field) { m_display->settings().itemField = field; });
    connect(window.get(), &DisplaySettingsWindow::commandSetClicked, this,
            [this](DisplayCommandSet commandSet) { m_display->settings().commandSet = commandSet; });
    window->setCommit([this](const DisplaySettings &chosen) {
        QString error;
        return warnUnless(m_display->applySettings(chosen, &error), error);
    });
    return window;
}

std::unique_ptr<DrawerSettingsWindow> DeviceCommands::drawerSettingsWindow(QWidget *parent)
{
    m_prompts.message(Prompts::Icon::Plain, m_state.appTitle, m_drawer->port().lineParameters());
    DrawerSettings shown = m_drawer->settings();
    m_drawer->port().copyTo(shown.port);
    auto window = std::make_unique<DrawerSettingsWindow>(shown, parent);
    window->setCommit([this](const DrawerSettings &chosen) {
        QString error;
        if (!warnUnless(m_drawer->applySettings(chosen, &error), error))
            return false;
        m_state.drawerControl = m_drawer->settings().controlText;
        return true;
    });
    return window;
}

void DeviceCommands::openDrawerViaPrinter()
{
    m_drawer->openViaPrinter();
}

bool DeviceCommands::warnUnless(bool applied, const QString &error)
{
    if (!applied)
        m_prompts.message(Prompts::Icon::Warning, m_state.appTitle, error);
    return applied;
}
