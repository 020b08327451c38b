/*
 * Qt Test cases that drive SalesReportWindow over a ReportFixture shop on each database engine the
 * fixture offers. appStateFor opens second connections to the fixture's shop and work databases
 * and a settings file in the fixture folder, and setupOf hands these to the window.
 * ScriptedPrompts stands in for every dialog: answers are queued before the action that asks, and
 * each prompt shown is recorded for checks afterwards. Most tests call start(), set the report
 * period, trigger a command's QAction and then read the window's table models, status panels,
 * chart series, work-database tables and stored settings. WindowOnSmallShop bundles that setup for
 * tests that need no other preparation.
 */
#include "core/settings_store.h"
#include "reports/ui/sales_report_table_model.h"
#include "reports/ui/sales_report_window.h"
#include "session/app_state.h"
#include "tests/reports/report_fixture.h"
#include "widgets/scripted_prompts.h"

#include <QAbstractBarSeries>
#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimeEdit>
#include <QTest>
#include <QTableView>
#include <QToolBar>

using namespace Qt::StringLiterals;

class TestSalesReportWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buildsEachKind_data();
    void buildsEachKind();
    // Data functions that only call TestDatabase::addEngineRows supply the engine column their
    // test fetches, so each such test runs once per engine row.
    void cancelledBuildKeepsResult_data() { TestDatabase::addEngineRows(); }
    void cancelledBuildKeepsResult();
    void billListInThaiAndInView_data() { TestDatabase::addEngineRows(); }
    void billListInThaiAndInView();
    // There is no data function for this test, so it runs on the first engine only.
    void chartShowsEachHour();
    void exportOpensInDocumentsThenLastFolder_data() { TestDatabase::addEngineRows(); }
    void exportOpensInDocumentsThenLastFolder();
    void showsBillLines_data() { TestDatabase::addEngineRows(); }
    void showsBillLines();
    void choosesBillListTemplate_data();
    void choosesBillListTemplate();
    void buildsSalesTax_data() { TestDatabase::addEngineRows(); }
    void buildsSalesTax();
    void salesTaxNeedsRightOneOrThree_data() { TestDatabase::addEngineRows(); }
    void salesTaxNeedsRightOneOrThree();
};

namespace {

using C = SalesReportRules::Command;

// Both pickers answer at once without a dialog and ignore the parent widget, returning customer C1
// and employee 8. Commands that ask for a customer or a salesperson therefore build without user
// input.
SalesReportChoices fixedChoices()
{
    return {[](QWidget *) { return std::optional(SalesReportChoices::Customer{u"C1"_s, u"ร้านหนึ่ง"_s}); },
            [](QWidget *) { return std::optional(SalesReportChoices::Employee{8, u"สมหญิง"_s}); }};
}

// The end time is set to 23:59 so that sales late on 3 March still fall inside the period; the
// begin time is left as the window sets it.
void setPeriod(SalesReportWindow &window)
{
    window.form().dateBegin->setDate(QDate(2024, 3, 1));
    window.form().dateEnd->setDate(QDate(2024, 3, 3));
    window.form().timeEnd->setTime(QTime(23, 59));
}

// Returns true only when the file opened and every byte was written; opening WriteOnly replaces
// any earlier content.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A file that cannot be opened, including one that does not exist, reads as an empty array, so
// callers can compare a missing file with QByteArray().
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The window over a second connection to the fixture's shop and work databases.
std::unique_ptr<AppState> appStateFor(ReportFixture &fixture, QString *error)
{
    // Settings live in settings.ini in the fixture folder, so values the window stores, such as
    // ExportFolder or InvReport, can be read back through state->settings().
    auto state = std::make_unique<AppState>(SettingsStore::atFile(fixture.folder() + u"/settings.ini"_s));
    // Both opens write to the same error, so a failure of the work database replaces any message
    // from the shop database. The state is returned only when both connections opened.
    state->shopDb = Database::open(fixture.shopConnection(), error);
    state->workDb = Database::open(fixture.folder() + u"/work.db"_s, error);
    state->employee = {};
    state->employee.id = 1;
    state->employee.name = u"นางสุขใจ รักงาน"_s;
    // The supervisor right is the default here; salesTaxNeedsRightOneOrThree lowers it to 2 to
    // check the right-gated command.
    state->employee.right = SupervisorLevel;
    state->shop.companyNo = 1;
    return state->shopDb && state->workDb ? std::move(state) : nullptr;
}

// What the window works with, from the state the shell keeps.
SalesReportWindow::Setup setupOf(AppState &state)
{
    // Dereferences both database pointers, so the state must hold open connections and must
    // outlive the window built from this setup.
    return {*state.shopDb, *state.workDb, state.employee, state.shop.companyNo, state.config, state.settings(),
            state.shop.branch};
}

// The window over the small shop, opened and set to 1 to 3 March 2024; no window and the
// reason in error when it cannot be.
struct WindowOnSmallShop
{
    // Each step returns early on failure, leaving window null and the reason in error; callers
    // check window before use and print error when it is missing.
    explicit WindowOnSmallShop(const QString &engine)
        : fixture(engine)
    {
        if (!fixture.isReady() || !fixture.addSmallShop()) {
            error = fixture.error();
            return;
        }
        state = appStateFor(fixture, &error);
        if (!state)
            return;
        // Members are destroyed in reverse declaration order, so window goes before the prompts,
        // state and fixture it refers to.
        window = std::make_unique<SalesReportWindow>(setupOf(*state), prompts, fixedChoices());
        if (!window->start()) {
            // A failed start reports its reason through the prompts, so their message texts become
            // the error.
            error = prompts.messageTexts().join(u'\n');
            window.reset();
            return;
        }
        setPeriod(*window);
    }

    ReportFixture fixture;
    QString error;
    std::unique_ptr<AppState> state;
    ScriptedPrompts prompts;
    std::unique_ptr<SalesReportWindow> window;
};

} // namespace

// One row per engine and case. Both bills fall on 1 March, so with the period 1 to 3 March the
// bill chart has 3 day points and point 0 holds the whole 180.00. Ending the period on 1 March
// instead switches the chart to 24 hour points, with the 180.00 at index 10. The products row has
// one product with amount 44 and a quantity total of 4.00 in the panel.
void TestSalesReportWindow::buildsEachKind_data()
{
    const QDate March1(2024, 3, 1);
    const QDate March3(2024, 3, 3);
    QTest::addColumn<QString>("engine");
    QTest::addColumn<C>("command");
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
    QFETCH(C, command);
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
    // Queued for an input prompt. The final check expects exactly one prompt shown for Bills and
    // for CustomerGroup, and none for the other kinds.
    prompts.answerInput(u"5"_s);
    SalesReportChoices choices{[](QWidget *) { return std::optional(SalesReportChoices::Customer{u"C1"_s, u"ร้านหนึ่ง"_s}); },
                               [](QWidget *) { return std::optional(SalesReportChoices::Employee{8, u"สมหญิง"_s}); }};
    SalesReportWindow window(setupOf(*state), prompts, choices);
    QVERIFY(window.start());
    QCOMPARE(window.windowTitle(), u"รายงานสรุปการขาย"_s);
    QCOMPARE(window.objectName(), u"frmPosReport23"_s);
    // Output commands stay disabled until a report has been built.
    QVERIFY(!window.action(C::Preview)->isEnabled());
    window.form().dateBegin->setDate(QDate(2024, 3, 1));
    // The last day decides the chart's points: a one-day period charts hours, while a longer one
    // charts days.
    window.form().dateEnd->setDate(lastDay);
    window.form().timeEnd->setTime(QTime(23, 59));

    window.action(command)->trigger();
    // Products fills productRows; every other kind fills billRows.
    const SalesReportTableModel &grid = command == C::Products ? window.productRows() : window.billRows();
    QCOMPARE(grid.rowCount(), rows);
    // panels[1] holds the first total, formatted with two decimals and followed by three trailing
    // spaces.
    QCOMPARE(window.form().panels[1]->text(), firstTotal);
    QVERIFY(window.action(C::Preview)->isEnabled());
    // A bill detail can be built only after Bills, Customer or Salesperson.
    QCOMPARE(window.action(C::BuildDetail)->isEnabled(), command == C::Bills || command == C::Customer
                                                             || command == C::Salesperson);
    const QList<QAbstractSeries *> series = window.form().chart->chart()->series();
    // The chart must hold exactly one bar series with one bar set, whose points are then checked
    // by index.
    QCOMPARE(series.size(), 1);
    const auto *bars = qobject_cast<QAbstractBarSeries *>(series.first());
    QVERIFY(bars && bars->count() == 1);
    QCOMPARE(bars->barSets().first()->count(), chartPoints);
    QCOMPARE(bars->barSets().first()->at(pointAt), pointValue);
    QCOMPARE(prompts.shown().size(), command == C::Bills || command == C::CustomerGroup ? 1 : 0);
}

void TestSalesReportWindow::cancelledBuildKeepsResult()
{
    QFETCH(QString, engine);
    // Bills are built first so that there is a result the cancelled products build must leave
    // untouched.
    WindowOnSmallShop opened(engine);
    QVERIFY2(opened.window, qPrintable(opened.error));
    ReportFixture &fixture = opened.fixture;
    ScriptedPrompts &prompts = opened.prompts;
    SalesReportWindow &window = *opened.window;
    window.action(C::Bills)->trigger();
    QCOMPARE(window.billRows().rowCount(), 2);
    // Records the InvReports rows the bill build wrote, so the test can show that the cancelled
    // build leaves them as they were.
    const QStringList rows = fixture.workColumn(u"SELECT RefferenceId FROM InvReports ORDER BY SerialNo"_s);
    // Clears the record so that the empty check below covers only the cancelled build.
    prompts.clear();

    // the cancel comes in while the products build, as a click on the progress panel would
    QMetaObject::invokeMethod(window.action(C::CancelBuild), &QAction::trigger, Qt::QueuedConnection);
    // The queued cancel arrives only if the build hands control to the event loop while it runs;
    // the checks below rely on it arriving before any product rows are written.
    window.action(C::Products)->trigger();
    // After the cancel, the bill rows stay, no product rows appear, no SalesReportDetails rows are
    // written and no message is shown.
    QCOMPARE(window.billRows().rowCount(), 2);
    QCOMPARE(window.productRows().rowCount(), 0);
    QCOMPARE(fixture.workColumn(u"SELECT RefferenceId FROM InvReports ORDER BY SerialNo"_s), rows);
    QCOMPARE(fixture.work().rowCount(u"SalesReportDetails"_s).value_or(-1), 0);
    QVERIFY(prompts.shown().isEmpty());
    // The progress panel is hidden, the build commands are enabled again and cancel is disabled.
    // BuildDetail stays enabled, as it was for the kept bill result.
    QVERIFY(window.form().progressPanel->isHidden());
    QVERIFY(window.action(C::Products)->isEnabled());
    QVERIFY(!window.action(C::CancelBuild)->isEnabled());
    QVERIFY(window.action(C::BuildDetail)->isEnabled());
}

// On a till's 1024-pixel screen every column opens in view, none cut, with Thai captions.
void TestSalesReportWindow::billListInThaiAndInView()
{
    QFETCH(QString, engine);
    WindowOnSmallShop opened(engine);
    QVERIFY2(opened.window, qPrintable(opened.error));
    SalesReportWindow &window = *opened.window;
    window.resize(1024, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.action(C::Bills)->trigger();
    // Lets pending layout and resize events run so that column widths are final before they are
    // measured.
    QCoreApplication::processEvents();

    const SalesReportTableModel &rows = window.billRows();
    QStringList captions;
    for (int column = 0; column < rows.columnCount(); ++column)
        captions << rows.headerData(column, Qt::Horizontal).toString();
    // Eleven captions in this order; index 10 is the last one, the column read on the next line.
    QCOMPARE(captions, (QStringList{u"ลำดับ"_s, u"เลขที่บิล"_s, u"ลงวันที่"_s, u"ครบกำหนด"_s, u"รหัสลูกค้า"_s,
                                    u"ลูกค้า"_s, u"รวมเงินสุทธิ"_s, u"ยอดชำระ"_s, u"ค้างชำระ"_s, u"เวลา"_s,
                                    u"ชำระโดย"_s}));
    QCOMPARE(rows.data(rows.index(0, 10)).toString(), u"เงินสด"_s);
    const QTableView *grid = window.form().grdDataGrid;
    const QAbstractItemView *view = grid;
    // A scroll-bar maximum of 0 means all columns fit the 1024-pixel width.
    QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
    for (int column = 0; column < rows.columnCount(); ++column) {
        // Each column must be at least as wide as both its widest cell and its header caption; a
        // failure prints the caption of the column that was cut.
        const int wanted = std::max(view->sizeHintForColumn(column), grid->horizontalHeader()->sectionSizeHint(column));
        QVERIFY2(grid->columnWidth(column) >= wanted, qPrintable(captions.at(column)));
    }
}

// One day's chart on an 800-pixel screen shows each of its 24 hour labels whole, none as "…".
void TestSalesReportWindow::chartShowsEachHour()
{
    // Runs on the first engine only.
    WindowOnSmallShop opened(TestDatabase::engines().first());
    QVERIFY2(opened.window, qPrintable(opened.error));
    SalesReportWindow &window = *opened.window;
    // Ending on 1 March makes the chart show the 24 hours of one day.
    window.form().dateEnd->setDate(QDate(2024, 3, 1));
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.action(C::Bills)->trigger();
    // Lets the chart lay out its labels before the scene is read.
    QCoreApplication::processEvents();

    QStringList shown;
    // Collects the text of every visible text item in the chart scene. A label drawn shortened
    // would not equal its category, so each category must appear among these texts in full.
    for (const QGraphicsItem *item : window.form().chart->scene()->items()) {
        if (const auto *text = qgraphicsitem_cast<const QGraphicsTextItem *>(item); text && text->isVisible())
            shown << text->toPlainText();
    }
    // value(0) gives null when the chart has no horizontal axis, and the next check catches that.
    auto *hours = qobject_cast<QBarCategoryAxis *>(window.form().chart->chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(hours);
    QCOMPARE(hours->count(), 24);
    for (const QString &label : hours->categories())
        QVERIFY2(shown.contains(label), qPrintable(label + u" not in "_s + shown.join(u' ')));
}

// The first export's dialog opens in the documents folder, the next where the last one went.
void TestSalesReportWindow::exportOpensInDocumentsThenLastFolder()
{
    QFETCH(QString, engine);
    WindowOnSmallShop opened(engine);
    QVERIFY2(opened.window, qPrintable(opened.error));
    SalesReportWindow &window = *opened.window;
    ScriptedPrompts &prompts = opened.prompts;
    window.action(C::Bills)->trigger();
    const QString exports = opened.fixture.folder() + u"/exports"_s;
    QVERIFY(QDir().mkpath(exports));
    // Returns the folder of the latest prompt only when it was a save-file dialog. Otherwise it
    // returns a fixed text that never equals a folder, so a missing dialog fails the comparison
    // with a readable value.
    const auto lastFolder = [&prompts] {
        const QList<ShownPrompt> &shown = prompts.shown();
        return shown.isEmpty() || shown.last().kind != ShownPrompt::Kind::SaveFile ? u"(no file dialog)"_s
                                                                                   : shown.last().folder;
    };

    // The queued answer is the file the first export writes.
    prompts.answerFile(exports + u"/bills.csv"_s);
    window.action(C::ExportCsv)->trigger();
    QCOMPARE(lastFolder(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QVERIFY(QFile::exists(exports + u"/bills.csv"_s));

    // No answer is queued for this second dialog; only the folder it opened in is checked.
    window.action(C::ExportXlsx)->trigger();
    QCOMPARE(lastFolder(), exports);
    // The folder of the last export is kept under Settings/ExportFolder in the fixture's settings
    // file.
    QCOMPARE(opened.state->settings().text(u"Settings"_s, u"ExportFolder"_s), exports);
}

void TestSalesReportWindow::showsBillLines()
{
    QFETCH(QString, engine);
    WindowOnSmallShop opened(engine);
    QVERIFY2(opened.window, qPrintable(opened.error));
    SalesReportWindow &window = *opened.window;
    window.action(C::Bills)->trigger();
    window.action(C::BillLines)->trigger();
    // Bill 2 is the bill selected once the bill list is built.
    QCOMPARE(window.selectedBillNo(), 2);
    QCOMPARE(window.billLineRows().rowCount(), 0);   // no lines before the bill detail report

    // After the detail build, BillLines opens the sale panel, whose caption holds the bill number
    // in brackets.
    window.action(C::BuildDetail)->trigger();
    window.action(C::BillLines)->trigger();
    QVERIFY(window.form().salePanel->isVisibleTo(&window));
    QCOMPARE(window.form().saleCaption->text(), u"บิลเลขที่ :  [2]  เงินสด/หน้าร้าน"_s);
    QCOMPARE(window.billLineRows().rowCount(), 1);

    // Row 0 of the bill grid is bill 1. Changing the current row hides the sale panel until
    // BillLines runs again.
    window.form().grdDataGrid->setCurrentIndex(window.billRows().index(0, 0));
    QVERIFY(!window.form().salePanel->isVisibleTo(&window));
    window.action(C::BillLines)->trigger();
    QCOMPARE(window.selectedBillNo(), 1);
    QCOMPARE(window.form().saleCaption->text(), u"บิลเลขที่ :  [1]  ร้านหนึ่ง"_s);
    const SalesReportTableModel &lines = window.billLineRows();
    // Bill 1 has two lines. Its cells come back as text, with amounts at two decimals and column 2
    // holding the product name.
    QCOMPARE(lines.rowCount(), 2);
    QCOMPARE(lines.headerData(5, Qt::Horizontal).toString(), u"ส่วนลด%"_s);
    QCOMPARE(lines.data(lines.index(0, 1)).toString(), u"2.00"_s);
    QCOMPARE(lines.data(lines.index(1, 2)).toString(), u"น้ำดื่ม เย็น"_s);
    QCOMPARE(lines.data(lines.index(1, 6)).toString(), u"12.00"_s);
}

// Five cases. Choosing the file already in the template folder stores it with no question and no
// copy. A name new to the folder is copied in and stored. An existing name raises the overwrite
// question: a refusal keeps the old file and stores nothing, while a yes copies and stores. A
// cancelled dialog changes nothing.
void TestSalesReportWindow::choosesBillListTemplate_data()
{
    QTest::addColumn<QString>("chosen");      // "folder", "elsewhere" or "" (the dialog cancelled)
    QTest::addColumn<bool>("alreadyThere");   // a template of that name lies in the template folder
    QTest::addColumn<bool>("overwrite");      // the answer to the overwrite question
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("stored");
    QTest::newRow("from the template folder itself") << u"folder"_s << true << false << false << false << true;
    QTest::newRow("new to the folder") << u"elsewhere"_s << false << false << false << true << true;
    QTest::newRow("same name, overwrite refused") << u"elsewhere"_s << true << false << true << false << false;
    QTest::newRow("same name, overwritten") << u"elsewhere"_s << true << true << true << true << true;
    QTest::newRow("dialog cancelled") << QString() << true << false << false << false << false;
}

void TestSalesReportWindow::choosesBillListTemplate()
{
    QFETCH(QString, chosen);
    QFETCH(bool, alreadyThere);
    QFETCH(bool, overwrite);
    QFETCH(bool, asked);
    QFETCH(bool, replaced);
    QFETCH(bool, stored);
    // Runs on sqlite only, without addSmallShop or start(); choosing a template needs neither.
    ReportFixture fixture(u"sqlite"_s);
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    QString error;
    auto state = appStateFor(fixture, &error);
    QVERIFY2(state, qPrintable(error));
    const QDir root(fixture.folder());
    // program stands for the template folder and other for a folder outside it; both can hold a
    // file of the same name.
    QVERIFY(root.mkpath(u"program"_s) && root.mkpath(u"other"_s));
    const QString target = root.filePath(u"program/invmine.rpt"_s);
    const QString source = root.filePath(u"other/invmine.rpt"_s);
    if (alreadyThere)
        QVERIFY(writeFile(target, "old"));
    // The contents old and new show which file the target ends up as.
    QVERIFY(writeFile(source, "new"));

    ScriptedPrompts prompts;
    if (!chosen.isEmpty())
        prompts.answerFile(chosen == u"folder"_s ? target : source);
    // The confirm answer is queued in every case; the count of shown prompts tells whether it was
    // used.
    prompts.answerConfirm(overwrite);
    SalesReportWindow window(setupOf(*state), prompts, fixedChoices());
    window.setTemplateFolder(root.filePath(u"program"_s));
    QWidget *print = window.form().toolBar->widgetForAction(window.action(C::Print));
    QVERIFY(print);
    // Emitting the Print button's context-menu signal stands for a right click on it, which opens
    // the template chooser.
    Q_EMIT print->customContextMenuRequested(QPoint(1, 1));

    QCOMPARE(prompts.shown().first().kind, ShownPrompt::Kind::OpenFile);
    QCOMPARE(prompts.shown().first().title, u"เลือกรูปแบบรายงาน"_s);
    QCOMPARE(prompts.shown().size(), asked ? 2 : 1);
    if (asked)
        QVERIFY(prompts.shown().last().text.contains(u"invmine.rpt\nมีอยู่ใน Folder ของโปรแกรมแล้ว"_s));
    // The target holds new when it was replaced, else old when it was already there, else nothing,
    // because no file exists.
    QCOMPARE(contentOf(target), replaced ? QByteArray("new") : alreadyThere ? QByteArray("old") : QByteArray());
    // When a template is stored, the stored path is the one inside the template folder, even if
    // the file was chosen elsewhere.
    QCOMPARE(state->settings().text(u"Settings"_s, u"InvReport"_s), stored ? target : QString());
}

void TestSalesReportWindow::buildsSalesTax()
{
    QFETCH(QString, engine);
    WindowOnSmallShop shop(engine);
    QVERIFY2(shop.window, qPrintable(shop.error));
    SalesReportWindow &window = *shop.window;
    // Bills are built first; the checks below show that the sales tax report then disables the
    // BuildDetail that bills had enabled.
    window.action(C::Bills)->trigger();
    QVERIFY(window.action(C::BuildDetail)->isEnabled());
    // Counts the messages shown so far, so the final check proves the sales tax build adds none.
    const qsizetype messagesBefore = shop.prompts.messageTexts().size();

    window.action(C::SalesTax)->trigger();
    // bills 1 and 2 of 1 March: one line, bill 2 unpaid
    QCOMPARE(window.billRows().rowCount(), 1);
    // Column 2 of the single row gives the range of bill numbers covered.
    QCOMPARE(window.billRows().table().cell(0, 2).toString(), u"0001–0002"_s);
    // The caption names the month and the Buddhist-era year 2567, which is 2024 + 543, followed by
    // the branch text.
    QCOMPARE(window.form().caption->text(), u"รายงานภาษีขาย เดือน มีนาคม พ.ศ. 2567 สำนักงานใหญ่"_s);
    QCOMPARE(window.form().panels[2]->text(), u"ภาษีขาย : 1.00   "_s);
    QVERIFY(window.action(C::Preview)->isEnabled());
    QVERIFY(!window.action(C::BuildDetail)->isEnabled());
    QVERIFY(!window.action(C::BillLines)->isEnabled());
    const auto *bars = qobject_cast<QAbstractBarSeries *>(window.form().chart->chart()->series().value(0));
    QVERIFY(bars);
    // There are 31 points, one per day of March; day 1 holds the tax of 1.00.
    QCOMPARE(bars->barSets().first()->count(), 31);
    QCOMPARE(bars->barSets().first()->at(0), 1.0);
    // The work database's SalesReport table keeps the month heading as its only row.
    QCOMPARE(shop.fixture.workColumn(u"SELECT Header FROM SalesReport"_s), QStringList{u"มีนาคม พ.ศ. 2567"_s});
    QCOMPARE(shop.prompts.messageTexts().size(), messagesBefore);
}

void TestSalesReportWindow::salesTaxNeedsRightOneOrThree()
{
    QFETCH(QString, engine);
    ReportFixture fixture(engine);
    QVERIFY2(fixture.isReady() && fixture.addSmallShop(), qPrintable(fixture.error()));
    QString error;
    auto state = appStateFor(fixture, &error);
    QVERIFY2(state, qPrintable(error));
    // Right 2 is the only change from the usual setup, and the test name says sales tax needs
    // right 1 or 3.
    state->employee.right = 2;
    ScriptedPrompts prompts;
    SalesReportWindow window(setupOf(*state), prompts, fixedChoices());
    QVERIFY(window.start());
    setPeriod(window);
    QVERIFY(!window.action(C::SalesTax)->isEnabled());
    // Calling runSalesTax directly, past the disabled action, still builds nothing.
    window.runSalesTax();
    QCOMPARE(window.billRows().rowCount(), 0);
}

// QTEST_MAIN creates the application object and runs each private slot. The moc output must be
// included because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestSalesReportWindow)
#include "tst_sales_report_window.moc"
