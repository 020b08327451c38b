/*
 * Registers three main-menu openers as lambdas that capture the menu, the run's state and the
 * prompts by reference, so all three must outlive the menu's use of them. The employees and
 * store-details windows are created on the heap with the menu as parent. They delete themselves on
 * close and show as top-level windows, while the system-setup window runs modally on the stack.
 * Results flow back into AppState: the setup window's config after exec, and the store window's
 * shopChanged signal, which also updates the menu's shop name.
 */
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
    menu.setOpener(MainMenuRules::Command::Employees, [&menu, &state, &prompts] {
        // Without an open shop database there is nothing to build the employees context from, so
        // the command does nothing.
        if (!state.shopDb)
            return;
        const EmployeesContext context{*state.shopDb, state.employee, state.shop.name,
                                       state.appPath, state.appTitle, state.searchSetup()};
        auto *window = new EmployeesWindow(context, prompts, &menu);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowFlag(Qt::Window);
        window->setWindowIcon(menu.windowIcon());
        // A failed load closes the window, and WA_DeleteOnClose then deletes it, so no hidden
        // window is left parented to the menu.
        if (window->load())
            window->show();
        else
            window->close();
    });
    menu.setOpener(MainMenuRules::Command::SystemDefaults, [&menu, &state, &prompts] {
        SystemSetupWindow window(state.shopDb.get(), state.config, state.settings(), prompts, &menu);
        // This falls back to the primary screen when the menu has none yet. The height is nine
        // tenths of the available height, e.g. 1000 pixels available gives 900.
        const QScreen *screen = menu.screen() ? menu.screen() : QGuiApplication::primaryScreen();
        if (screen)
            window.resize(window.sizeHint().width(), screen->availableGeometry().height() * 9 / 10);
        window.load();
        window.exec();
        // options clicked stay in force for the run even when the window was cancelled
        state.config = window.config();
    });
    menu.setOpener(MainMenuRules::Command::MyStore, [&menu, &state, &prompts] {
        const StoreDetailsContext context{state.shopDb.get(), state.workDb.get(), state.employee,
                                          state.dataFilePath, state.appPath, state.appTitle, state.shop};
        auto *window = new StoreDetailsWindow(context, prompts, &menu);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowFlag(Qt::Window);
        window->setWindowIcon(menu.windowIcon());
        QObject::connect(window, &StoreDetailsWindow::shopChanged, &menu, [&menu, &state](const ShopDetails &shop) {
            // The new details go into AppState as well as the menu caption, so later openers build
            // their contexts from the changed shop.
            state.shop = shop;
            menu.showShopName(shop.name);
        });
        // The menu is hidden while the store window is up and shown again when that window reports
        // closed.
        QObject::connect(window, &StoreDetailsWindow::closed, &menu, &QWidget::show);
        menu.hide();
        window->load();
        window->showMaximized();
    });
}

} // namespace AdminOpeners
