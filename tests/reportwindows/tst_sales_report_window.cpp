/*
 * Qt Test cases for the sales report's command rules and its report builds. enablesCommands passes
 * salesReportCommandStates a SalesReportState made of the employee right, the built report kind,
 * whether the detail is built and whether a build is running. It then checks each command in
 * AllCommands against the list expected to be enabled. buildsEachKind opens SalesReportWindow over
 * a ReportFixture shop on each engine, with prompts and the customer and employee pickers
 * scripted. It triggers one report command and checks the grid rows, the first total panel, the
 * chart's single bar set and the number of prompts shown.
 */
#include "app_state.h"
#include "report_fixture.h"
#include "sales_report_table_model.h"
#include "sales_report_window.h"
#include "scripted_prompts.h"
#include "settings_store.h"

#include <QAbstractBarSeries>
#include <QAction>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateEdit>
#include <QLabel>
#include <QTimeEdit>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSalesReportWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enablesCommands_data();
    void enablesCommands();
    void buildsEachKind_data();
    void buildsEachKind();
};

namespace {

using C = SalesReportCommand;
using Commands = QList<SalesReportCommand>;

// The fourteen commands checked in each case; a command not listed here is never checked.
const Commands AllCommands{C::BuildDetail, C::ShowDetail, C::Exit, C::Bills, C::Products, C::Customer,
                           C::CustomerPrefix, C::CustomerGroup, C::Salesperson, C::Preview, C::Print, C::Close,
                           C::ExportCsv, C::ExportXlsx};
// The five kinds enabled for every right in the cases below; Salesperson depends on the right and
// is listed per case.
const Commands Kinds{C::Bills, C::Products, C::Customer, C::CustomerPrefix, C::CustomerGroup};
const Commands Outputs{C::Preview, C::Print, C::ExportCsv, C::ExportXlsx};

// Fields in order are right, built kind, detail built and building; the last two default to false.
SalesReportState stateOf(int right, std::optional<SalesReportKind> built, bool detail = false, bool building = false)
{
    return {right, built, detail, building};
}

// The window over a second connection to the fixture's shop and work databases.
std::unique_ptr<AppState> appStateFor(ReportFixture &fixture, QString *error)
{
    auto state = std::make_unique<AppState>(SettingsStore::atFile(fixture.folder() + u"/settings.ini"_s));
    // Both opens report into one error, so the later failure wins; the state is returned only when
    // both connections opened.
    state->shopDb = Database::open(fixture.shopConnection(), error);
    state->workDb = Database::open(fixture.folder() + u"/work.db"_s, error);
    state->employee = {};
    state->employee.id = 1;
    state->employee.name = u"นางสุขใจ รักงาน"_s;
    // The supervisor right is the default for the window builds.
    state->employee.right = SupervisorLevel;
    state->shop.companyNo = 1;
    return state->shopDb && state->workDb ? std::move(state) : nullptr;
}

} // namespace

// An opened window with right 2 lacks Salesperson, while rights 1 and 3 have it. A built report
// adds the four outputs. BuildDetail follows Bills and Salesperson but not Products or
// CustomerGroup, and ShowDetail only follows a built detail. While a build runs, no command is
// enabled, not even Exit or Close.
void TestSalesReportWindow::enablesCommands_data()
{
    QTest::addColumn<SalesReportState>("state");
    QTest::addColumn<Commands>("enabled");
    QTest::newRow("opened, right 1") << stateOf(1, std::nullopt) << Kinds + Commands{C::Salesperson, C::Exit, C::Close};
    QTest::newRow("opened, right 2") << stateOf(2, std::nullopt) << Kinds + Commands{C::Exit, C::Close};
    QTest::newRow("opened, right 3") << stateOf(3, std::nullopt) << Kinds + Commands{C::Salesperson, C::Exit, C::Close};
    QTest::newRow("bills built") << stateOf(2, SalesReportKind::Bills)
                                 << Kinds + Outputs + Commands{C::BuildDetail, C::Exit, C::Close};
    QTest::newRow("detail built") << stateOf(2, SalesReportKind::Bills, true)
                                  << Kinds + Outputs + Commands{C::BuildDetail, C::ShowDetail, C::Exit, C::Close};
    QTest::newRow("products built") << stateOf(2, SalesReportKind::Products) << Kinds + Outputs
                                                                                   + Commands{C::Exit, C::Close};
    QTest::newRow("group built") << stateOf(2, SalesReportKind::CustomerGroup) << Kinds + Outputs
                                                                                  + Commands{C::Exit, C::Close};
    QTest::newRow("salesperson built") << stateOf(1, SalesReportKind::Salesperson)
                                       << Kinds + Outputs + Commands{C::Salesperson, C::BuildDetail, C::Exit, C::Close};
    QTest::newRow("building") << stateOf(1, SalesReportKind::Bills, true, true) << Commands{};
}

void TestSalesReportWindow::enablesCommands()
{
    QFETCH(SalesReportState, state);
    QFETCH(Commands, enabled);
    const auto states = salesReportCommandStates(state);
    // Each command must be enabled exactly when it is listed, so a stray enable fails just as a
    // missing one does; the failure names the command by its number.
    for (SalesReportCommand command : AllCommands)
        QVERIFY2(states.isEnabled(command) == enabled.contains(command), qPrintable(QString::number(int(command))));
}

// Both bills fall on 1 March. A period to 3 March charts 3 days with 180.00 at point 0, while a
// period ending on 1 March charts 24 hours with the 180.00 at index 10.
void TestSalesReportWindow::buildsEachKind_data()
{
    const QDate March1(2024, 3, 1);
    const QDate March3(2024, 3, 3);
    QTest::addColumn<QString>("engine");
    QTest::addColumn<SalesReportCommand>("command");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("firstTotal");
    QTest::addColumn<QDate>("lastDay");
    QTest::addColumn<int>("chartPoints");     // days, hours of a single day, or the products sold
    QTest::addColumn<int>("pointAt");
    QTest::addColumn<double>("pointValue");   // a day's or an hour's sales, or a product's amount
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray name = engine.toUtf8();
        // e points into name's buffer, so name must stay alive while addRow formats the row name.
        const char *e = name.constData();
        QTest::addRow("%s: bills", e) << engine << C::Bills << 2 << u"ยอดขาย : 180.00   "_s
                                      << March3 << 3 << 0 << 180.0;
        QTest::addRow("%s: bills, one day", e) << engine << C::Bills << 2 << u"ยอดขาย : 180.00   "_s
                                               << March1 << 24 << 10 << 180.0;
        QTest::addRow("%s: products", e) << engine << C::Products << 1 << u"จำนวนสินค้า : 4.00   "_s
                                         << March3 << 1 << 0 << 44.0;
        QTest::addRow("%s: customer", e) << engine << C::Customer << 1 << u"ยอดขาย : 100.00   "_s
                                         << March3 << 3 << 0 << 100.0;
        QTest::addRow("%s: prefix", e) << engine << C::CustomerPrefix << 1 << u"ยอดขาย : 100.00   "_s
                                       << March3 << 3 << 0 << 100.0;
        QTest::addRow("%s: group", e) << engine << C::CustomerGroup << 1 << u"ยอดขาย : 100.00   "_s
                                      << March3 << 3 << 0 << 100.0;
        QTest::addRow("%s: salesperson", e) << engine << C::Salesperson << 1 << u"ยอดขาย : 80.00   "_s
                                            << March3 << 3 << 0 << 80.0;
    }
}

void TestSalesReportWindow::buildsEachKind()
{
    QFETCH(QString, engine);
    QFETCH(SalesReportCommand, command);
    QFETCH(int, rows);
    QFETCH(QString, firstTotal);
    QFETCH(QDate, lastDay);
    QFETCH(int, chartPoints);
    QFETCH(int, pointAt);
    QFETCH(double, pointValue);
    ReportFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.addSmallShop(), qPrintable(fixture.error()));
    QString error;
    auto state = appStateFor(fixture, &error);
    QVERIFY2(state, qPrintable(error));
    ScriptedPrompts prompts;
    // Queued for an input prompt. The last check expects one prompt shown for Bills and for
    // CustomerGroup, and none for the rest.
    prompts.answerInput(u"5"_s);
    SalesReportChoices choices{[](QWidget *) { return std::optional(SalesReportChoices::Customer{u"C1"_s, u"ร้านหนึ่ง"_s}); },
                               [](QWidget *) { return std::optional(SalesReportChoices::Employee{8, u"สมหญิง"_s}); }};
    SalesReportWindow window(*state, prompts, choices);
    QVERIFY(window.start());
    QCOMPARE(window.windowTitle(), u"รายงานสรุปการขาย"_s);
    QVERIFY(!window.action(C::Preview)->isEnabled());
    // The period is set after start() and ends at 23:59 so the last day's sales count; lastDay
    // picks between a day chart and an hour chart.
    window.form().dateBegin->setDate(QDate(2024, 3, 1));
    window.form().dateEnd->setDate(lastDay);
    window.form().timeEnd->setTime(QTime(23, 59));

    window.action(command)->trigger();
    // Products fills productRows; the other kinds fill billRows.
    const SalesReportTableModel &grid = command == C::Products ? window.productRows() : window.billRows();
    QCOMPARE(grid.rowCount(), rows);
    QCOMPARE(window.form().panels[1]->text(), firstTotal);
    QVERIFY(window.action(C::Preview)->isEnabled());
    // BuildDetail becomes enabled only after Bills, Customer or Salesperson.
    QCOMPARE(window.action(C::BuildDetail)->isEnabled(), command == C::Bills || command == C::Customer
                                                             || command == C::Salesperson);
    const QList<QAbstractSeries *> series = window.form().chart->chart()->series();
    // The chart must hold exactly one bar series with one bar set.
    QCOMPARE(series.size(), 1);
    const auto *bars = qobject_cast<QAbstractBarSeries *>(series.first());
    QVERIFY(bars && bars->count() == 1);
    QCOMPARE(bars->barSets().first()->count(), chartPoints);
    QCOMPARE(bars->barSets().first()->at(pointAt), pointValue);
    QCOMPARE(prompts.shown().size(), command == C::Bills || command == C::CustomerGroup ? 1 : 0);
}

// The moc output is included because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestSalesReportWindow)
#include "tst_sales_report_window.moc"
