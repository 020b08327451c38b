#pragma once

#include "session/shop_details.h"
#include "shopsetup/store_details.h"
#include "shopsetup/store_details_rules.h"
#include "shopsetup/ui/store_details_context.h"
#include "widgets/command_actions.h"

#include <QMainWindow>

class Prompts;
class StoreDetailsForm;

// frmCompany17: the shop's own details, paths and logo; a save puts them into the heading of
// the next printed document and hands them back for the running program.
class StoreDetailsWindow : public QMainWindow
{
    Q_OBJECT

public:
    StoreDetailsWindow(const StoreDetailsContext &context, Prompts &prompts, QWidget *parent = nullptr);
    ~StoreDetailsWindow() override;

    // Upgrades the tables, then shows the shop row locked.
    void load();
    QAction *action(StoreDetailsRules::Command command) const { return m_actions.action(command); }
    StoreDetailsForm &form() { return *m_form; }

Q_SIGNALS:
    void closed();
    // The shop's details as the running program should now show them: after a save, a path
    // or a new logo.
    void shopChanged(const ShopDetails &shop);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildActions();
    StoreDetailsRules::State currentState() const;
    bool allows(StoreDetailsRules::Command command) const;
    void refresh();
    void unlock();
    void save();
    void chooseLogo();
    void choosePath(StoreDetails::StorePath path);
    void setPath(StoreDetails::StorePath path, const QString &value);
    void showLogo();

    StoreDetailsContext m_context;
    Prompts &m_prompts;
    StoreDetailsForm *m_form = nullptr;
    CommandActions<StoreDetailsRules::Command> m_actions;
    ShopDetails m_shown;
    ShopDetails m_running;
    int m_loadedNo = 0;
    bool m_locked = true;
};
