#pragma once

#include "devices/device_settings_editors.h"

#include <QObject>
#include <QString>

#include <memory>

class DisplaySettingsWindow;
class DrawerSettingsWindow;
class Prompts;
class QWidget;
class TillDevices;

// The settings windows of the till's customer display and cash drawer (sales-screen commands
// 3.10 and 3.1): OK puts the choice in force on the devices, or shows the serial layer's
// refusal in a warning box and keeps the window open.
class DeviceCommands : public QObject
{
    Q_OBJECT

public:
    // devices and prompts must outlive the commands; appTitle heads the boxes shown.
    DeviceCommands(TillDevices &devices, Prompts &prompts, const QString &appTitle, QObject *parent = nullptr);

    // The settings window, modal; true when OK put a choice in force.
    bool editDisplaySettings(QWidget *parent);
    bool editDrawerSettings(QWidget *parent);
    // The two edits as the sales screen takes them.
    DeviceSettingsEditors editors();

    // The same windows set up but not shown. The drawer window first shows the drawer port's
    // line parameters text in a plain box.
    std::unique_ptr<DisplaySettingsWindow> displaySettingsWindow(QWidget *parent);
    std::unique_ptr<DrawerSettingsWindow> drawerSettingsWindow(QWidget *parent);

private:
    // True when applied; otherwise the serial layer's reason in a warning box.
    bool warnUnless(bool applied, const QString &error);

    TillDevices &m_devices;
    Prompts &m_prompts;
    QString m_appTitle;
};
