#pragma once

#include "core/system_config.h"
#include "promptpay/promptpay_receiver.h"
#include "session/display_font.h"
#include "shopsetup/system_setup_rules.h"
#include "widgets/command_actions.h"

#include <QDialog>

#include <optional>

class Database;
class Prompts;
class QToolButton;
class SettingsStore;
class SystemSetupForm;

// frmSystemSetup: the shop-wide options and document numbering, and the program font. Clicks
// change the window's copy of the configuration, which the caller puts in force after OK and
// after Cancel alike; OK writes the options and numbering to the shop.
class SystemSetupWindow : public QDialog
{
    Q_OBJECT

public:
    // shopDb: null when the shop is not open. settings keep the program font.
    SystemSetupWindow(Database *shopDb, const SystemConfig &config, SettingsStore &settings, Prompts &prompts,
                      QWidget *parent = nullptr);
    ~SystemSetupWindow() override;

    // The configuration as clicked, with the numbering read back after OK.
    const SystemConfig &config() const { return m_config; }

    // Upgrades the tables, adds the scale-barcode row when missing and shows the values.
    void load();
    SystemSetupForm &form() { return *m_form; }
    void accept() override;
    QAction *action(SystemSetupRules::Command command) const { return m_actions.action(command); }

private:
    void chooseFont();
    void showPromptPay(const std::optional<PromptPayReceiver> &receiver);
    // The PromptPay box as typed: empty clears the setting; false with the reason otherwise.
    bool readPromptPay(std::optional<PromptPayReceiver> *receiver, QString *error) const;
    void checkPromptPay();
    SystemSetupRules::State currentState() const;
    void applyStates();
    void addAction(SystemSetupRules::Command command, QToolButton *button, void (SystemSetupWindow::*run)());

    Database *m_shopDb;
    SystemConfig m_config;
    SettingsStore &m_settings;
    DisplayFont m_font;
    Prompts &m_prompts;
    SystemSetupForm *m_form = nullptr;
    CommandActions<SystemSetupRules::Command> m_actions;
    bool m_numberingLoaded = false;
};
