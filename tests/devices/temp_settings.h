#pragma once

#include "core/settings_store.h"

#include <QTemporaryDir>

#include <memory>

// Settings stores for tests: a new INI file in a temporary folder for each call.
class TempSettings
{
public:
    std::unique_ptr<SettingsStore> fresh()
    {
        return SettingsStore::atFile(m_dir.filePath(QStringLiteral("settings%1.ini").arg(++m_files)));
    }

    // A fresh store whose port number stands for the given device.
    std::unique_ptr<SettingsStore> withDevice(int port, const QString &devicePath)
    {
        auto store = fresh();
        store->setText(SettingsStore::PropertiesSection, QStringLiteral("CommDevice%1").arg(port), devicePath);
        return store;
    }

private:
    QTemporaryDir m_dir;
    int m_files = 0;
};
