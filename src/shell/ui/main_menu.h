#pragma once

#include "session/display_font.h"
#include "shell/main_menu_rules.h"
#include "shell/ui/main_menu_context.h"
#include "widgets/command_actions.h"

#include <QHash>
#include <QList>
#include <QMainWindow>

#include <functional>

class BackgroundPanel;
class Prompts;
class QAction;
class QLabel;
class QPushButton;
class QToolButton;

// frmMainMenu: the program's main window with the menu of every command, the four big
// buttons, the background and shop name, the status bar and database maintenance.
class MainMenuWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainMenuWindow(const MainMenuContext &context, Prompts &prompts, QWidget *parent = nullptr);
    ~MainMenuWindow() override;

    // The main window's own set-up, after the run's: user settings, status bar, shop name,
    // pictures and menus by rights. False when the shop is not open: of the big buttons only
    // Exit works then.
    bool setUp();

    // Gives a command its window; commands without one stay disabled.
    void setOpener(MainMenuRules::Command command, std::function<void()> open);
    QAction *action(MainMenuRules::Command command) const { return m_actions.action(command); }
    QList<QPushButton *> bigButtons() const { return m_bigButtons; }
    MainMenuRules::State currentState() const;

    // Shows the shop's name in the heading and the title.
    void showShopName(const QString &name);

    void compactShop();
    void backUpShop();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildMenus();
    void buildWindow();
    QAction *addCommand(QMenu *menu, MainMenuRules::Command command, const QString &caption,
                        const QKeySequence &shortcut = {});
    void readUserSettings();
    void showStatus();
    void loadPictures();
    void refreshCommands();
    bool allows(MainMenuRules::Command command) const;
    void runCommand(MainMenuRules::Command command);
    void bigButtonClicked(MainMenuRules::Command button);
    void confirmExit();
    void chooseBackground();
    void showPicture(int index);
    void setWaitPanel(const QString &text);
    void hideWaitPanel();
    void toggleDefaultFont();
    void toggleAutoBill();

    MainMenuContext m_context;
    Prompts &m_prompts;
    CommandActions<MainMenuRules::Command> m_actions;
    QHash<MainMenuRules::Command, std::function<void()>> m_openers;
    QList<QPushButton *> m_bigButtons;
    QList<QToolButton *> m_smallPictures;
    BackgroundPanel *m_background = nullptr;
    QLabel *m_shopName = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_waitPanel = nullptr;
    QLabel *m_employeePanel = nullptr;
    QLabel *m_databasePanel = nullptr;
    DisplayFont m_displayFont;
    bool m_useDefaultFont = true;
    bool m_autoNewBill = true;
    bool m_shopOpen = true;
    bool m_buttonRunning = false;
    bool m_cleanedUp = false;
};
