/*
 * Holds the run's shared state and the few operations on it: the working date is kept as a day
 * offset from the clock, the shop connection is rebuilt with the in-memory password, and a shop
 * the login opened is adopted.
 */
#include "session/app_state.h"

#include "session/shop_connection.h"

AppState::AppState(std::unique_ptr<SettingsStore> settingsStore)
    : m_settings(std::move(settingsStore))
{
}

QDate AppState::workingDate() const
{
    // Only the offset is stored, so the date moves on at midnight; a date picked one day back
    // gives an offset of -1.
    return QDate::currentDate().addDays(m_workingDateOffsetDays);
}

void AppState::setWorkingDate(QDate picked)
{
    // An invalid date leaves the offset unchanged.
    if (picked.isValid())
        m_workingDateOffsetDays = QDate::currentDate().daysTo(picked);
}

QString AppState::shopConnection() const
{
    return ShopConnection::withPassword(dataFilePath, serverPassword);
}

void AppState::takeShop(OpenedShop opened)
{
    shopDb = std::move(opened.db);
    serverPassword = opened.serverPassword;
    dataFilePath = opened.dataFilePath;
    dataFolder = opened.dataFolder;
    // Without details, the previous shop and shopReadFrom stay, so loadShop later reads the new
    // shop's row.
    if (!opened.details)
        return;
    shop = *opened.details;
    shopReadFrom = dataFilePath;
}

SearchSetup AppState::searchSetup()
{
    return {settings(), employee.mayDeleteInSearch, config.showStockInSearch != 0};
}
