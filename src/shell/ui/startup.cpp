#include "shell/ui/startup.h"

#include "core/failure_log.h"
#include "data/work_database.h"
#include "devices/ui/device_commands.h"
#include "invoice/ui/invoice_window.h"
#include "itemlists/ui/item_list_window.h"
#include "printing/template_finder.h"
#include "products/ui/product_register_window.h"
#include "querytool/ui/query_tool_window.h"
#include "reports/ui/sales_report_picks.h"
#include "session/app_state.h"
#include "session/data_paths.h"
#include "session/menu_rights.h"
#include "session/single_instance.h"
#include "shell/ui/admin_openers.h"
#include "shell/ui/backup_opener.h"
#include "shell/ui/customer_register_opener.h"
#include "shell/ui/login_window.h"
#include "shell/ui/main_menu.h"
#include "shell/ui/supervisor_request.h"
#include "till/ui/sales_screen.h"
#include "widgets/qt_prompts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Closes the login window once it is first exposed on screen.
class CloseWhenExposed : public QObject
{
public:
    explicit CloseWhenExposed(QDialog &dialog)
        : QObject(&dialog)
        , m_dialog(dialog)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            QTimer::singleShot(0, &m_dialog, &QDialog::reject);
        return QObject::eventFilter(watched, event);
    }

private:
    QDialog &m_dialog;
};

} // namespace

namespace Startup {

std::unique_ptr<AppState> prepareState()
{
    auto state = std::make_unique<AppState>(std::make_unique<SettingsStore>(AppState::DefaultAppTitle));
    state->appPath = TemplateFinder::programFolder();
    state->workDbPath = WorkDatabase::defaultPath();
    state->workFolder = QFileInfo(state->workDbPath).absolutePath();
    QString error;
    state->workDb = WorkDatabase::rebuild(state->workDbPath, u"Provinces"_s, &error);
    if (!state->workDb)
        FailureLog::record(u"Building the work database"_s, error);
    return state;
}

std::unique_ptr<MainMenuWindow> showMainMenu(AppState &state, Prompts &prompts)
{
    if (state.dataFolder.isEmpty())
        state.dataFolder = DataPaths::dataFolderOf(state.dataFilePath);
    state.pictureFolder = DataPaths::pictureFolderOf(state.dataFolder);
    if (!QDir().mkpath(state.pictureFolder))
        FailureLog::record(u"Creating the picture folder"_s, state.pictureFolder);
    auto menu = std::make_unique<MainMenuWindow>(state, prompts);
    DeviceCommands &devices = attachDevices(*menu, state, prompts, PrinterDrawer::DefaultCommand);
    attachSalesScreen(*menu, state, prompts, devices);
    attachQueryTool(*menu, state, prompts);
    AdminOpeners::attach(*menu, state, prompts);
    attachProductRegister(*menu, state, prompts);
    attachSalesReport(*menu, state, prompts);
    attachInvoiceWindow(*menu, state, prompts);
    attachItemList(*menu, state, prompts);
    menu->setUp();
    menu->showMaximized();
    BackupOpener::attach(*menu, state, prompts);
    return menu;
}

DeviceCommands &attachDevices(MainMenuWindow &menu, AppState &state, Prompts &prompts, const QString &printCommand)
{
    auto *devices = new DeviceCommands(state, prompts, printCommand, &menu);
    menu.setOpener(MenuCommand::OpenDrawer, [devices] { devices->openDrawerViaPrinter(); });
    return *devices;
}

void attachSalesScreen(MainMenuWindow &menu, AppState &state, Prompts &prompts, DeviceCommands &devices)
{
    menu.setOpener(MenuCommand::Sales, [&menu, &state, &prompts, &devices] {
        const auto approve = [&state, &prompts](QWidget *parent, qint64 documentNo, int jobCode, Money amount) {
            return SupervisorRequest::requestSupervisorApproval(parent, state, prompts, documentNo, jobCode, 0,
                                                                amount);
        };
        auto *screen = new SalesScreenWindow(state, prompts, devices, approve, &menu);
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->setCustomerRegisterOpener(CustomerRegisterOpener::modal(state, prompts));
        QObject::connect(screen, &SalesScreenWindow::closed, &menu, &QWidget::show);
        menu.hide();
        if (!screen->start()) {
            screen->close();
            return;
        }
        screen->showMaximized();
    });
}

void attachQueryTool(MainMenuWindow &menu, AppState &state, Prompts &prompts)
{
    menu.setOpener(MenuCommand::SpecialMission, [&menu, &state, &prompts] {
        if (!state.shopDb || !MenuRights::access(MenuCommand::SpecialMission, state.employee).enabled)
            return;
        auto *tool = new QueryToolWindow(*state.shopDb, state.settings(), prompts, state.appTitle, &menu);
        tool->setAttribute(Qt::WA_DeleteOnClose);
        tool->setWindowIcon(menu.windowIcon());
        QObject::connect(tool, &QueryToolWindow::closed, &menu, &QWidget::show);
        menu.hide();
        tool->refreshTables();
        tool->show();
    });
}

void attachProductRegister(MainMenuWindow &menu, AppState &state, Prompts &prompts)
{
    menu.setOpener(MenuCommand::Products, [&menu, &state, &prompts] {
        if (!state.shopDb)
            return;
        auto *window = new ProductRegisterWindow(*state.shopDb, state.employee.id, prompts, &menu);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowFlag(Qt::Window);
        window->setWindowModality(Qt::ApplicationModal);
        window->showMaximized();
    });
}

void attachSalesReport(MainMenuWindow &menu, AppState &state, Prompts &prompts)
{
    menu.setOpener(MenuCommand::SalesReport, [&menu, &state, &prompts] {
        auto *window = new SalesReportWindow(state, prompts, SalesReportPicks::choices(state, prompts), &menu);
        window->setAttribute(Qt::WA_DeleteOnClose);
        if (!window->start()) {
            window->close();
            return;
        }
        QObject::connect(window, &SalesReportWindow::closed, &menu, &QWidget::show);
        menu.hide();
        window->showMaximized();
    });
}

void attachInvoiceWindow(MainMenuWindow &menu, AppState &state, Prompts &prompts)
{
    menu.setOpener(MenuCommand::TaxInvoice, [&menu, &state, &prompts] {
        const auto approve = [&state, &prompts](QWidget *parent, qint64 documentNo, int jobCode) {
            return SupervisorRequest::requestSupervisorApproval(parent, state, prompts, documentNo, jobCode, 0,
                                                                Money());
        };
        auto *window = new InvoiceWindow(state, prompts, approve, &menu);
        window->setWindowFlag(Qt::Window);
        window->setCustomerRegisterOpener(CustomerRegisterOpener::modal(state, prompts));
        window->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(window, &InvoiceWindow::closed, &menu, &QWidget::show);
        menu.hide();
        if (!window->start()) {
            window->close();
            return;
        }
        window->showMaximized();
    });
}

void attachItemList(MainMenuWindow &menu, AppState &state, Prompts &prompts)
{
    menu.setOpener(MenuCommand::ItemList, [&menu, &state, &prompts] {
        auto *window = new ItemListWindow(state, prompts, &menu);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowFlag(Qt::Window);
        window->setWindowIcon(menu.windowIcon());
        if (!window->open()) {
            window->close();
            return;
        }
        QObject::connect(window, &ItemListWindow::closed, &menu, &QWidget::show);
        menu.hide();
        window->show();
    });
}

int run(const StartupOptions &options)
{
    QtPrompts prompts;
    SingleInstance instance(SingleInstance::defaultLockPath());
    if (!instance.acquire()) {
        prompts.message(Prompts::Icon::Critical, AppState::DefaultAppTitle, instance.error());
        return 1;
    }
    std::unique_ptr<AppState> state = prepareState();
    // the login closes before the main menu opens: that is not the end of the program
    QApplication::setQuitOnLastWindowClosed(false);
    {
        LoginWindow login(*state, prompts);
        prompts.setParent(&login);
        login.load(options.connection);
        if (options.quitWhenLoginShown) {
            login.show();
            login.windowHandle()->installEventFilter(new CloseWhenExposed(login));
        }
        if (login.exec() != QDialog::Accepted)
            return 0;
    }
    std::unique_ptr<MainMenuWindow> menu = showMainMenu(*state, prompts);
    prompts.setParent(menu.get());
    QApplication::setQuitOnLastWindowClosed(true);
    return QApplication::exec();
}

} // namespace Startup
