#include "shell/ui/admin_openers.h"

#include "session/app_state.h"
#include "shell/ui/main_menu.h"
#include "shopsetup/ui/employees_window.h"
#include "shopsetup/ui/store_details_window.h"
#include "shopsetup/ui/system_setup_window.h"

#include <QGuiApplication>
#include <QScreen>

namespace AdminOpeners {

void attach(MainMenuWindow &menu, AppState &state, Prompts &prompts)
{
    menu.setOpener(MenuCommand::Employees, [&menu, &state, &prompts] {
        auto *window = new EmployeesWindow(state, prompts, &menu);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowFlag(Qt::Window);
        window->setWindowIcon(menu.windowIcon());
        if (window->load())
            window->show();
        else
            window->close();
    });
    menu.setOpener(MenuCommand::SystemDefaults, [&menu, &state, &prompts] {
        SystemSetupWindow window(state, prompts, &menu);
        const QScreen *screen = menu.screen() ? menu.screen() : QGuiApplication::primaryScreen();
        if (screen)
            window.resize(window.sizeHint().width(), screen->availableGeometry().height() * 9 / 10);
        window.load();
        window.exec();
    });
    menu.setOpener(MenuCommand::MyStore, [&menu, &state, &prompts] {
        auto *window = new StoreDetailsWindow(state, prompts, &menu);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowFlag(Qt::Window);
        window->setWindowIcon(menu.windowIcon());
        window->setNameShown([&menu](const QString &) { menu.showShopName(); });
        QObject::connect(window, &StoreDetailsWindow::closed, &menu, &QWidget::show);
        menu.hide();
        window->load();
        window->showMaximized();
    });
}

} // namespace AdminOpeners
