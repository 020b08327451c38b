// Start-up benchmarks on the demo shop: from process start to the login window on
// screen, and from OK on the login to the main menu on screen (headless, offscreen).
#include "data/demo_shop.h"
#include "session/app_state.h"
#include "shell/ui/login_window.h"
#include "shell/ui/main_menu.h"
#include "shell/ui/startup.h"
#include "widgets/scripted_prompts.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// One temporary folder for the whole process, made on first use and removed at exit; it holds the
// demo shop and is the child process's HOME and XDG_RUNTIME_DIR.
QTemporaryDir &benchFolder()
{
    static QTemporaryDir folder;
    return folder;
}

QString demoShop()
{
    // The lambda runs only on the first call, so the demo shop is created once and later calls
    // return the same path; a failed creation ends the process.
    static const QString path = [] {
        const QString file = benchFolder().filePath(u"demo.db"_s);
        QString error;
        if (!DemoShop::createFile(file, &error))
            qFatal("Cannot create the demo shop: %s", qPrintable(error));
        return file;
    }();
    return path;
}

// Each iteration starts the real executable with --quit-when-shown and waits for it to exit, so
// the time spans process start through the login shown. HOME and XDG_RUNTIME_DIR point into the
// bench folder so the child's per-user files land there.
void processStartToLoginShown(benchmark::State &state)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"HOME"_s, benchFolder().path());
    environment.insert(u"XDG_RUNTIME_DIR"_s, benchFolder().path());
    for (auto _ : state) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(OMBRAPOS_EXECUTABLE), {u"--database"_s, demoShop(), u"--quit-when-shown"_s});
        // waitForFinished uses Qt's default 30-second limit; a timeout or a nonzero exit code
        // marks the login as not shown.
        if (!program.waitForFinished() || program.exitCode() != 0)
            state.SkipWithError("the program did not show its login");
    }
}

void loginOkToMainMenuShown(benchmark::State &state)
{
    for (auto _ : state) {
        // State, login window, shop loading and typing user 1 and password admin1 are all paused,
        // so only the OK click onward is timed.
        state.PauseTiming();
        auto appState = Startup::prepareState();
        ScriptedPrompts prompts;
        auto login = std::make_unique<LoginWindow>(Startup::loginContext(*appState), prompts);
        login->load(demoShop());
        auto *user = login->findChild<QLineEdit *>(u"txtUser"_s);
        QTest::keyClicks(user, u"1"_s);
        QTest::keyClick(user, Qt::Key_Return);
        QTest::keyClicks(login->findChild<QLineEdit *>(u"txtPassword"_s), u"admin1"_s);
        state.ResumeTiming();

        QTest::mouseClick(login->findChild<QPushButton *>(u"cmdOK"_s), Qt::LeftButton);
        // The login is taken into the app state before the window is freed, then the main menu is
        // built from that state.
        Startup::takeLogin(*appState, *login);
        login.reset();
        std::unique_ptr<MainMenuWindow> menu = Startup::showMainMenu(*appState, prompts);
        // A prompt recorded by ScriptedPrompts means an error or question appeared instead of the
        // menu.
        if (!QTest::qWaitForWindowExposed(menu.get()) || !prompts.shown().isEmpty())
            state.SkipWithError("the main menu did not open");

        // Tearing down the menu and state is left out of the timing.
        state.PauseTiming();
        menu.reset();
        appState.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(processStartToLoginShown)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(loginOkToMainMenuShown)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char **argv)
{
    // Set before QApplication is built, since the platform plugin is chosen then; no display is
    // needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"ombrapos-bench"_s);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
