// Benchmark of the customer screen following the bill: from the cashier's Enter on a product
// code in the sales screen to the customer screen showing the new line and total, events
// processed (target: within one frame, under 20 ms). On the offscreen platform, over the demo
// shop of the tests, or over a copy of the generated shop when OMBRAPOS_BENCH_SQLITE names one.
#include "bench_clock.h"
#include "data/work_database.h"
#include "devices/till_devices.h"
#include "tests/till/ui/till_fixture.h"
#include "till/ui/customer_screen.h"
#include "till/ui/sales_screen.h"
#include "widgets/scripted_prompts.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;
using Command = SalesScreenRules::Command;

namespace {

constexpr int TimedLines = 100;
// An entry the customer screen has not followed by then has failed.
constexpr std::chrono::seconds GiveUpAfter(5);

using namespace BenchClock;

bool noApproval(QWidget *, qint64, int, Money)
{
    return false;
}

// The state of cashier 2 over a copy of the generated shop; nullptr with *error when it cannot be made.
std::unique_ptr<AppState> generatedShopState(const QString &file, const QTemporaryDir &folder, QString *error)
{
    const QString copy = folder.filePath(u"shop.db"_s);
    if (!QFile::copy(file, copy)) {
        *error = u"cannot copy %1"_s.arg(file);
        return nullptr;
    }
    auto state = std::make_unique<AppState>(SettingsStore::atFile(folder.filePath(u"settings.ini"_s)));
    state->shopDb = Database::open(copy, error);
    if (state->shopDb)
        state->workDb = WorkDatabase::rebuild(folder.filePath(u"work.db"_s), u"Provinces"_s, error);
    if (!state->workDb)
        return nullptr;
    state->employee.id = 2;
    state->employee.name = u"แคชเชียร์"_s;
    state->employee.right = UserLevel;
    state->employee.rights.posRight1 = true;
    return state;
}

// Up to `count` product codes of the shop, cycled when it has fewer.
QStringList productCodes(Database &shop, int count)
{
    QStringList codes;
    auto query = shop.query(u"SELECT ProductCode FROM Products ORDER BY ProductCode LIMIT ?"_s, {count});
    while (query && query->next())
        codes << query->value(0).toString();
    for (qsizetype i = 0; !codes.isEmpty() && codes.size() < count; ++i)
        codes << codes.at(i);
    return codes;
}

// A cashier's sales screen, shown, with the customer screen on the (offscreen) primary screen.
struct Till
{
    explicit Till(AppState &state)
        : devices(state.settings(), u"true"_s)
        , window(salesScreenNeedsOf(state), prompts, devices, noApproval)
    {
    }

    ScriptedPrompts prompts;
    TillDevices devices;
    SalesScreenWindow window;
};

// What the customer screen shows of the bill.
std::pair<int, QString> shownBill(const CustomerScreen &screen)
{
    return {screen.lineCount(), screen.totalText()};
}

// The code typed into the code box untimed, then Enter timed until the customer screen shows a
// different bill (a new line, or the same product's line with a new total).
void enterToCustomerScreen(benchmark::State &state, AppState *shop)
{
    Till till(*shop);
    if (!till.window.start()) {
        state.SkipWithError("the sales screen did not start");
        return;
    }
    till.window.show();
    till.window.showCustomerScreenOn(QGuiApplication::primaryScreen());
    const CustomerScreen *screen = till.window.customerScreen();
    auto *box = till.window.findChild<QLineEdit *>(u"txtCode"_s);
    const QStringList codes = productCodes(*shop->shopDb, TimedLines);
    if (!screen || !box || codes.isEmpty()) {
        state.SkipWithError("no customer screen, code box or products");
        return;
    }
    till.window.command(Command::NewBill)->trigger();
    QCoreApplication::processEvents();
    std::vector<double> times;
    std::vector<double> cpuTimes;
    for (auto _ : state) {
        for (const QString &code : codes) {
            QTest::keyClicks(box, code);
            QCoreApplication::processEvents();
            const auto before = shownBill(*screen);
            const double cpuStart = threadCpuMicroseconds();
            const Clock::time_point start = Clock::now();
            QTest::keyClick(box, Qt::Key_Return);
            QCoreApplication::processEvents();
            while (shownBill(*screen) == before && Clock::now() - start < GiveUpAfter)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            times.push_back(microsecondsSince(start));
            cpuTimes.push_back(threadCpuMicroseconds() - cpuStart);
            if (shownBill(*screen) == before) {
                state.SkipWithError(qPrintable(u"the customer screen did not follow %1"_s.arg(code)));
                return;
            }
        }
    }
    state.counters["median_ms"] = median(times) / 1000;
    state.counters["cpu_median_ms"] = median(cpuTimes) / 1000;
    // the screen lists every line again on each entry: the first lines against the last
    constexpr std::ptrdiff_t Ends = 20;
    state.counters["first20_median_ms"] = median({times.begin(), times.begin() + Ends}) / 1000;
    state.counters["last20_median_ms"] = median({times.end() - Ends, times.end()}) / 1000;
    state.counters["max_ms"] = *std::max_element(times.begin(), times.end()) / 1000;
    std::sort(times.begin(), times.end());
    state.counters["p90_ms"] = times[times.size() * 9 / 10] / 1000;
    state.counters["lines"] = double(times.size());
    state.counters["lines_shown"] = screen->lineCount();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir folder;
    const QString generated = qEnvironmentVariable("OMBRAPOS_BENCH_SQLITE");
    QString error;
    std::unique_ptr<TillFixture> demo;
    std::unique_ptr<AppState> generatedState;
    AppState *state = nullptr;
    if (generated.isEmpty()) {
        demo = std::make_unique<TillFixture>(u"sqlite"_s);
        state = demo->isReady() ? &demo->state : nullptr;
        error = demo->error;
    } else {
        generatedState = generatedShopState(generated, folder, &error);
        state = generatedState.get();
    }
    if (!state)
        qFatal("Cannot open the benchmark shop: %s", qPrintable(error));
    benchmark::RegisterBenchmark(generated.isEmpty() ? "EnterToCustomerScreen/demo" : "EnterToCustomerScreen/generated",
                                 enterToCustomerScreen, state)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
