#pragma once

#include "settings_store.h"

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

private:
    QTemporaryDir m_dir;
    int m_files = 0;
};
