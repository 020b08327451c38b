#include "session/app_state.h"

#include "session/shop_connection.h"

#include <QDir>

using namespace Qt::StringLiterals;

AppState::AppState(std::unique_ptr<SettingsStore> settingsStore)
    : m_settings(std::move(settingsStore))
{
}

QDate AppState::workingDate() const
{
    return QDate::currentDate().addDays(m_workingDateOffsetDays);
}

void AppState::setWorkingDate(QDate picked)
{
    if (picked.isValid())
        m_workingDateOffsetDays = QDate::currentDate().daysTo(picked);
}

QString AppState::shopConnection() const
{
    return ShopConnection::withPassword(dataFilePath, serverPassword);
}

QString AppState::photographPath(const QString &photo) const
{
    return QDir(appPath).filePath(u"Picture/"_s + photo);
}
