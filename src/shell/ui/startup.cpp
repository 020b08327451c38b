/*
 * Runs the program from its single-instance lock to the event loop. It builds the AppState with
 * the rebuilt work database, then runs the login dialog modally and copies what it chose into the
 * state. It then builds the main menu and binds each menu command to a lambda that opens that
 * command's window. Those lambdas capture the menu, the state and the prompts by reference; run
 * declares prompts first, then state, then menu, so the menu is destroyed before the other two.
 * Each window opened from the menu is a child of the menu and carries WA_DeleteOnClose.
 */
#include "shell/ui/startup.h"

#include "core/failure_log.h"
#include "data/work_database.h"
#include "devices/till_devices.h"
#include "devices/ui/device_commands.h"
#include "invoice/ui/invoice_window.h"
#include "itemlists/ui/item_list_window.h"
#include "printing/template_finder.h"
#include "products/ui/product_register_window.h"
#include "querytool/ui/query_tool_window.h"
#include "reports/ui/sales_report_picks.h"
#include "session/app_state.h"
#include "session/data_paths.h"
#include "session/main_menu_setup.h"
#include "session/single_instance.h"
#include "shell/ui/admin_openers.h"
#include "shell/ui/backup_opener.h"
#include "shell/ui/customer_register_opener.h"
#include "shell/ui/login_window.h"
#include "shell/ui/main_menu.h"
#include "shell/ui/shift_opener.h"
#include "shell/ui/supervisor_request.h"
#include "till/ui/sales_screen.h"
#include "widgets/qt_prompts.h"
#include "widgets/table_search.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Settings section under which the AutoBill flag is read below.
const QString Settings = SettingsStore::SettingsSection;

// What the sales screen works with in this run, the user's settings read as the screen opens.
SalesScreenNeeds salesScreenNeeds(AppState &state, const DeviceSettingsEditors &deviceSettings)
{
    // Reads the font and AutoBill each time a sales screen opens, so a changed setting applies to
    // the next screen. workingDate is passed as a lambda so the screen reads the date when it
    // needs it. ensureShift is left empty for the caller to fill. Both databases are dereferenced,
    // so they must be open.
    const SettingsStore &settings = state.settings();
    return SalesScreenNeeds{.shopDb = *state.shopDb,
                            .workDb = *state.workDb,
                            .settings = state.settings(),
                            .employee = state.employee,
                            .shop = state.shop,
                            .config = state.config,
                            .appTitle = state.appTitle,
                            .programFolder = state.appPath,
                            .workingDate = [&state] { return state.workingDate(); },
                            .displayFont = DisplayFont::read(settings),
                            .autoNewBill = settings.flag(Settings, u"AutoBill"_s, true),
                            .deviceSettings = deviceSettings,
                            .search = state.searchSetup(),
                            .ensureShift = {}};
}

// Closes the login window once it is first exposed on screen.
class CloseWhenExposed : public QObject
{
public:
    // A child of the dialog, so it is deleted with the dialog and m_dialog stays valid for as long
    // as the filter exists; run installs it on the dialog's window handle.
    explicit CloseWhenExposed(QDialog &dialog)
        : QObject(&dialog)
        , m_dialog(dialog)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Expose also arrives when a window stops being visible, so isExposed is checked. The
        // reject is queued with a zero timer so it runs from the dialog's exec loop after this
        // event is handled. The event is passed on, not swallowed.
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            QTimer::singleShot(0, &m_dialog, &QDialog::reject);
        return QObject::eventFilter(watched, event);
    }

private:
    // Rejected once the window is exposed, which makes exec return non-Accepted so run returns 0.
    QDialog &m_dialog;
};

} // namespace

namespace Startup {

// The settings store is named after the default title, and workFolder is the folder holding the
// work database file. If the rebuild fails, workDb stays null and the failure is only logged; the
// state is still returned. The sales report opener later skips its window when workDb is null.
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

// Reads the state's fields as they stand at the call, so the working date is the one before login.
LoginContext loginContext(AppState &state)
{
    return {state.appTitle, state.appPath, state.workFolder, state.settings(), state.workingDate()};
}

// Built from fields filled by takeLogin and MainMenuSetup::run, so it is called only after both,
// as setUpMainMenu does.
MainMenuContext mainMenuContext(AppState &state)
{
    return {state.appTitle, state.appPath, state.dataFilePath, state.dataFolder, state.serverPassword,
            state.settings(), state.shopDb, state.employee, state.shop};
}

// Takes ownership of the shop opened at login; it must run while the login window is still alive,
// before run's login block ends.
void takeLogin(AppState &state, LoginWindow &login)
{
    state.takeShop(login.takeShop());
    state.employee = login.employee();
    state.setWorkingDate(login.workingDate());
}

// A failed set-up is shown to the user, but the menu is still built and returned.
std::unique_ptr<MainMenuWindow> setUpMainMenu(AppState &state, Prompts &prompts)
{
    QString error;
    if (!MainMenuSetup::run(state, &error))
        prompts.message(Prompts::Icon::Critical, MainMenuSetup::reopenFailedTitle(),
                        MainMenuSetup::reopenFailedText(state.dataFilePath, error));
    auto menu = std::make_unique<MainMenuWindow>(mainMenuContext(state), prompts);
    menu->setUp();
    return menu;
}

// The data folder is derived from the data file only when login left it empty. A picture folder
// that cannot be created is logged, and start-up goes on.
std::unique_ptr<MainMenuWindow> showMainMenu(AppState &state, Prompts &prompts)
{
    if (state.dataFolder.isEmpty())
        state.dataFolder = DataPaths::dataFolderOf(state.dataFilePath);
    state.pictureFolder = DataPaths::pictureFolderOf(state.dataFolder);
    if (!QDir().mkpath(state.pictureFolder))
        FailureLog::record(u"Creating the picture folder"_s, state.pictureFolder);
    // The devices are attached first because the sales screen and the shift opener both take the
    // same TillDevices.
    std::unique_ptr<MainMenuWindow> menu = setUpMainMenu(state, prompts);
    TillDevices &devices = attachDevices(*menu, state, PrinterDrawer::DefaultCommand);
    attachSalesScreen(*menu, state, prompts, devices);
    attachQueryTool(*menu, state, prompts);
    AdminOpeners::attach(*menu, state, prompts);
    ShiftOpener::attach(*menu, state, prompts, devices);
    attachProductRegister(*menu, state, prompts);
    attachSalesReport(*menu, state, prompts);
    attachInvoiceWindow(*menu, state, prompts);
    attachItemList(*menu, state, prompts);
    menu->showMaximized();
    BackupOpener::attach(*menu, state, prompts);
    return menu;
}

TillDevices &attachDevices(MainMenuWindow &menu, AppState &state, const QString &printCommand)
{
    // Parented to the menu, so the menu deletes the devices and the returned reference holds for
    // the menu's life.
    auto *devices = new TillDevices(state.settings(), printCommand, &menu);
    menu.setOpener(MainMenuRules::Command::OpenDrawer, [devices] { devices->openDrawerViaPrinter(); });
    return *devices;
}

void attachSalesScreen(MainMenuWindow &menu, AppState &state, Prompts &prompts, TillDevices &devices)
{
    // One DeviceCommands for the whole run, owned by the menu and shared by every sales screen
    // opened.
    auto *deviceSettings = new DeviceCommands(devices, prompts, state.appTitle, &menu);
    // Each use of the command builds a new screen, so nothing carries over from a closed one
    // except the settings and the devices.
    menu.setOpener(MainMenuRules::Command::Sales, [&menu, &state, &prompts, &devices, deviceSettings] {
        // Adapts the screen's approval call to the supervisor request, with a quantity of 0 and
        // the amount passed through.
        const auto approve = [&state, &prompts](QWidget *parent, qint64 documentNo, int jobCode, Money amount) {
            return SupervisorRequest::requestSupervisorApproval(parent, state, prompts, documentNo, jobCode, 0,
                                                                amount);
        };
        SalesScreenNeeds needs = salesScreenNeeds(state, deviceSettings->editors());
        needs.ensureShift = ShiftOpener::beforePayment(state, prompts);
        auto *screen = new SalesScreenWindow(std::move(needs), prompts, devices, approve, &menu);
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->setCustomerRegisterOpener(CustomerRegisterOpener::modal(state, prompts));
        // Connected before the menu is hidden and before start. The menu comes back only through
        // this signal, including after the close that follows a failed start.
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
    // Does nothing without a shop database; the tool also reads its tables before it is shown.
    menu.setOpener(MainMenuRules::Command::SpecialMission, [&menu, &state, &prompts] {
        if (!state.shopDb)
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
    // Does not hide the menu. Qt::Window makes the child a separate window, and application
    // modality blocks the menu while the register is open.
    menu.setOpener(MainMenuRules::Command::Products, [&menu, &state, &prompts] {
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
    menu.setOpener(MainMenuRules::Command::SalesReport, [&menu, &state, &prompts] {
        // Both databases are needed; without either the command does nothing.
        if (!state.shopDb || !state.workDb)
            return;
        const SalesReportWindow::Setup setup{*state.shopDb,        *state.workDb, state.employee,
                                             state.shop.companyNo, state.config,  state.settings(),
                                             state.shop.branch};
        auto *window = new SalesReportWindow(setup, prompts, SalesReportPicks::choices(state, prompts), &menu);
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Here start runs before the menu is hidden and before the closed connection, so a failed
        // start leaves the menu on screen.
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
    menu.setOpener(MainMenuRules::Command::TaxInvoice, [&menu, &state, &prompts] {
        // Invoices record approvals with a quantity of 0 and an empty Money amount.
        const auto approve = [&state, &prompts](QWidget *parent, qint64 documentNo, int jobCode) {
            return SupervisorRequest::requestSupervisorApproval(parent, state, prompts, documentNo, jobCode, 0,
                                                                Money());
        };
        // The database pointers are passed as they are and may be null. workingDate is again read
        // lazily.
        const InvoiceWindow::Setup setup{state.shopDb.get(),  state.workDb.get(), state.employee,
                                         state.config,        state.shop.companyNo, state.settings(),
                                         state.appPath,       [&state] { return state.workingDate(); }};
        auto *window = new InvoiceWindow(setup, prompts, approve, &menu);
        // The picker captures the window and dereferences state.shopDb each time a list is picked,
        // not when the window is made.
        window->setListPicker([window, &state, &prompts](const ListQuery &query, const TableSearchRequest &request) {
            return TableSearch::pick(window, state.searchSetup(), prompts, *state.shopDb, query.sql, query.values, request);
        });
        window->setWindowFlag(Qt::Window);
        window->setCustomerRegisterOpener(CustomerRegisterOpener::modal(state, prompts));
        window->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(window, &InvoiceWindow::closed, &menu, &QWidget::show);
        menu.hide();
        // Like the sales screen, the menu is hidden before start and returns only through the
        // closed signal.
        if (!window->start()) {
            window->close();
            return;
        }
        window->showMaximized();
    });
}

void attachItemList(MainMenuWindow &menu, AppState &state, Prompts &prompts)
{
    menu.setOpener(MainMenuRules::Command::ItemList, [&menu, &state, &prompts] {
        // Unlike the report, this passes the database pointers unchecked to the window.
        const ItemListWindow::Setup setup{state.shopDb.get(), state.workDb.get(), state.appTitle,
                                          state.appPath,       state.dataFolder,   state.employee.name,
                                          [&state] { return state.workingDate(); }};
        auto *window = new ItemListWindow(setup, prompts, &menu);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowFlag(Qt::Window);
        window->setWindowIcon(menu.windowIcon());
        // A failed open closes the window before the menu is hidden, so the menu stays visible.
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
    // The lock is held by this object until run returns, so it covers the whole event loop.
    SingleInstance instance(SingleInstance::defaultLockPath());
    if (!instance.acquire()) {
        prompts.message(Prompts::Icon::Critical, AppState::DefaultAppTitle, instance.error());
        return 1;
    }
    // Turned off so that closing the login does not end the program; it is turned on again once
    // the menu is shown.
    std::unique_ptr<AppState> state = prepareState();
    // the login closes before the main menu opens: that is not the end of the program
    QApplication::setQuitOnLastWindowClosed(false);
    {
        // Kept in its own block so the login window is destroyed before the main menu is built.
        // Prompts are parented to the login here and to the menu afterwards.
        LoginWindow login(loginContext(*state), prompts);
        prompts.setParent(&login);
        login.load(options.connection);
        if (options.quitWhenLoginShown) {
            // Shown first because the window handle the filter goes on exists only once the window
            // is shown.
            login.show();
            login.windowHandle()->installEventFilter(new CloseWhenExposed(login));
        }
        // A cancelled login returns 0 with no menu ever built.
        if (login.exec() != QDialog::Accepted)
            return 0;
        takeLogin(*state, login);
    }
    std::unique_ptr<MainMenuWindow> menu = showMainMenu(*state, prompts);
    prompts.setParent(menu.get());
    QApplication::setQuitOnLastWindowClosed(true);
    return QApplication::exec();
}

} // namespace Startup
