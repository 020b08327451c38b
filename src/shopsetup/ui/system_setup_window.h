#pragma once

#include "shopsetup/ui/system_setup_commands.h"
#include "widgets/command_actions.h"

#include <QDialog>

class Prompts;
class QToolButton;
class SystemSetupForm;
struct AppState;

// frmSystemSetup: the shop-wide options and document numbering. Clicks change the running
// configuration at once; OK writes the options and numbering to the shop.
class SystemSetupWindow : public QDialog
{
    Q_OBJECT

public:
    SystemSetupWindow(AppState &state, Prompts &prompts, QWidget *parent = nullptr);
    ~SystemSetupWindow() override;

    // Upgrades the tables, adds the scale-barcode row when missing and shows the values.
    void load();
    SystemSetupForm &form() { return *m_form; }
    void accept() override;
    QAction *action(SystemSetupCommand command) const { return m_actions.action(command); }

private:
    void chooseFont();
    void applyStates();
    void addAction(SystemSetupCommand command, QToolButton *button, void (SystemSetupWindow::*run)());

    AppState &m_state;
    Prompts &m_prompts;
    SystemSetupForm *m_form = nullptr;
    CommandActions<SystemSetupCommand> m_actions;
    bool m_numberingLoaded = false;
};
