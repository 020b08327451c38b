#pragma once

#include "session/menu_command.h"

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
struct AppState;

// frmMainMenu: the program's main window with the menu of every command, the four big
// buttons, the background and shop name, the status bar and database maintenance.
class MainMenuWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainMenuWindow(AppState &state, Prompts &prompts, QWidget *parent = nullptr);
    ~MainMenuWindow() override;

    // The main-menu set-up: user settings, status bar, shop details into the work database,
    // configuration, pictures and menus by rights, and reopening the shop database.
    // False when the shop could not be reopened: only Exit is usable then.
    bool setUp();

    // Gives a command its window; commands without one stay disabled.
    void setOpener(MenuCommand command, std::function<void()> open);
    QAction *action(MenuCommand command) const { return m_actions.value(command); }
    QList<QPushButton *> bigButtons() const { return m_bigButtons; }

    // Shows the shop's name from the state in the heading and the title.
    void showShopName();

    void compactShop();
    void backUpShop();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildMenus();
    void buildWindow();
    QAction *addCommand(QMenu *menu, MenuCommand command, const QString &caption,
                        const QKeySequence &shortcut = {});
    void readUserSettings();
    void showStatus();
    void loadPictures();
    void applyRights();
    void refreshCommand(MenuCommand command);
    void runCommand(MenuCommand command);
    void bigButtonClicked(int index);
    void confirmExit();
    void chooseBackground();
    void showPicture(int index);
    void setWaitPanel(const QString &text);
    void hideWaitPanel();
    void toggleDefaultFont(bool on);
    void toggleAutoBill(bool on);

    AppState &m_state;
    Prompts &m_prompts;
    QHash<MenuCommand, QAction *> m_actions;
    QHash<MenuCommand, std::function<void()>> m_openers;
    QList<QPushButton *> m_bigButtons;
    QList<QToolButton *> m_smallPictures;
    BackgroundPanel *m_background = nullptr;
    QLabel *m_shopName = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_waitPanel = nullptr;
    QLabel *m_employeePanel = nullptr;
    QLabel *m_databasePanel = nullptr;
    bool m_shopOpen = true;
    bool m_cleanedUp = false;
};
