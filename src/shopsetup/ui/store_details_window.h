#pragma once

#include "session/shop_details.h"
#include "shopsetup/store_details.h"
#include "shopsetup/ui/store_details_commands.h"
#include "widgets/command_actions.h"

#include <QMainWindow>

#include <functional>

class Prompts;
class StoreDetailsForm;
struct AppState;

// frmCompany17: the shop's own details, paths and logo; a save puts them into the running
// program and into the heading of the next printed document.
class StoreDetailsWindow : public QMainWindow
{
    Q_OBJECT

public:
    StoreDetailsWindow(AppState &state, Prompts &prompts, QWidget *parent = nullptr);
    ~StoreDetailsWindow() override;

    // Upgrades the tables, then shows the shop row locked.
    void load();
    // Called after a save with the new shop name, for the main menu's heading.
    void setNameShown(std::function<void(const QString &)> show) { m_nameShown = std::move(show); }
    QAction *action(StoreDetailsCommand command) const { return m_actions.action(command); }
    StoreDetailsForm &form() { return *m_form; }

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildActions();
    void refresh();
    void unlock();
    void save();
    void chooseLogo();
    void choosePath(StoreDetails::StorePath path);
    void setPath(StoreDetails::StorePath path, const QString &value);
    void showLogo();

    AppState &m_state;
    Prompts &m_prompts;
    StoreDetailsForm *m_form = nullptr;
    CommandActions<StoreDetailsCommand> m_actions;
    ShopDetails m_shown;
    int m_loadedNo = 0;
    bool m_locked = true;
    std::function<void(const QString &)> m_nameShown;
};
