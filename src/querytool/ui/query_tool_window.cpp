/*
 * Runs the query tool window. It builds menu actions and buttons whose handlers check the current
 * command rules before they run, and it keeps those rules in step with the statement text, the
 * table choice and the result. A statement recognised as a SELECT fills the result model. Any
 * other statement is applied, then kept or undone on the user's answer, and after a kept change
 * the table list is reread. Choosing a table lists its fields and writes a starter query; checking
 * a field appends its name. The window's position is stored in twips on close and restored at
 * construction.
 */
#include "querytool/ui/query_tool_window.h"

#include "core/settings_store.h"
#include "data/database.h"
#include "querytool/csv_text.h"
#include "querytool/table_listing.h"
#include "querytool/ui/query_result_model.h"
#include "querytool/ui/query_tool_form.h"
#include "widgets/prompts.h"
#include "widgets/twips.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTableView>
#include <QToolButton>

using namespace Qt::StringLiterals;

using Command = QueryToolRules::Command;

namespace {

// Settings keys for the window's left and top edges, stored in twips.
const QString LeftKey = u"QueryLeft"_s;
const QString TopKey = u"QueryTop"_s;

} // namespace

QueryToolWindow::QueryToolWindow(Database &shopDb, SettingsStore &settings, Prompts &prompts, const QString &title,
                                 QWidget *parent)
    : QMainWindow(parent)
    , m_db(shopDb)
    , m_settings(settings)
    , m_prompts(prompts)
    , m_title(title)
    , m_runner(shopDb)
    , m_form(new QueryToolForm(this))
    , m_model(new QueryResultModel(this))
{
    setObjectName(u"frmQueryTool"_s);
    setWindowTitle(title);
    setCentralWidget(m_form);
    // The minimum size is given in twips and converted to screen pixels.
    setMinimumSize(Twips::toPixels(5220), Twips::toPixels(2784));
    m_form->results()->setModel(m_model);
    // The actions are built before refreshCommands runs, because it enables or disables each
    // registered action by its command.
    buildActions();
    wire();
    restorePlace();
    refreshCommands();
}

QueryToolWindow::~QueryToolWindow() = default;

void QueryToolWindow::buildActions()
{
    QMenu *menu = menuBar()->addMenu(u"(1.) ปฏิบัติการ"_s);
    // Each menu action is registered under its command and checks the rules again when triggered,
    // so the command runs only if the state allows it at that moment, even when reached by
    // shortcut.
    const auto add = [this, menu](Command command, const QString &caption, auto run) {
        QAction *action = m_actions.add(command, menu->addAction(caption));
        connect(action, &QAction::triggered, this, [this, command, run] {
            if (allows(command))
                run();
        });
        return action;
    };
    add(Command::DeleteMonthly, u"1.1 ลบข้อมูล สรุปรายเดือน Delete Monthly Report"_s,
        [this] { deleteSummaries(SummaryDeletion::Period::Monthly); });
    add(Command::DeleteAnnual, u"1.2 ลบข้อมูล สรุปรายปี   Delete Annual Report"_s,
        [this] { deleteSummaries(SummaryDeletion::Period::Annual); });
    add(Command::FieldNames, u"1.3 รับข้อมูลรายชื่อ Field (Get  Field's Name)"_s,
        [this] { m_form->statement()->setPlainText(TableListing::fieldNamesText(fieldNames())); });
    add(Command::DropTemplate, u"1.4 ลบ Field ในตารางข้อมูล"_s, [this] {
        const QString table = TableListing::tableNameOfItem(m_form->tables()->currentItem()->text());
        m_form->statement()->setPlainText(TableListing::dropTemplate(table));
    });
    add(Command::TableNames, u"1.5 รับรายชื่อ ตาราง (Get  Table's Name)"_s,
        [this] { m_form->statement()->setPlainText(TableListing::tableListText(tableItems())); });
    menu->addSeparator();
    // Ctrl+F4 closes the window, which runs closeEvent and stores its position.
    add(Command::Exit, u"X. เลิกงาน Exit"_s, [this] { close(); })->setShortcut(QKeySequence(u"Ctrl+F4"_s));

    // Button actions take a member-function pointer and belong to the window, not to the menu; the
    // tool button takes the action's text and enabled state.
    const auto button = [this](Command command, const QString &caption, QToolButton *button, auto run) {
        QAction *action = m_actions.add(command, new QAction(caption, this));
        connect(action, &QAction::triggered, this, [this, command, run] {
            if (allows(command))
                (this->*run)();
        });
        button->setDefaultAction(action);
    };
    button(Command::Execute, u"&Execute"_s, m_form->executeButton(), &QueryToolWindow::execute);
    button(Command::CopyResult, u"Copy as CSV"_s, m_form->copyButton(), &QueryToolWindow::copyResult);
    button(Command::SaveResult, u"Save as CSV..."_s, m_form->saveButton(), &QueryToolWindow::saveResult);
}

void QueryToolWindow::wire()
{
    connect(m_form->statement(), &QPlainTextEdit::textChanged, this, &QueryToolWindow::refreshCommands);
    // A mouse click and a change of current item both lead to chooseTable, so keyboard moves
    // reload the fields and the starter query too.
    connect(m_form->tables(), &QListWidget::itemClicked, this, &QueryToolWindow::chooseTable);
    connect(m_form->tables(), &QListWidget::currentItemChanged, this, &QueryToolWindow::chooseTable);
    // A double-click runs whatever the statement box holds, which the click before it has just set
    // to the starter query.
    connect(m_form->tables(), &QListWidget::itemDoubleClicked, this, &QueryToolWindow::execute);
    // itemChanged also fires when a check box changes, and that is the only case fieldChanged acts
    // on.
    connect(m_form->fields(), &QListWidget::itemChanged, this, &QueryToolWindow::fieldChanged);
}

QueryToolRules::State QueryToolWindow::currentState() const
{
    QueryToolRules::State state;
    // Text that is only whitespace counts as no statement.
    state.hasStatement = !m_form->statement()->toPlainText().trimmed().isEmpty();
    state.tableChosen = m_form->tables()->currentItem() != nullptr;
    state.hasTables = m_form->tables()->count() > 0;
    // A result counts only when it has columns, so a cleared model reports none.
    state.hasResult = m_model->columnCount() > 0;
    return state;
}

bool QueryToolWindow::allows(Command command) const
{
    // The rules are computed again from the live widgets on each call and are not cached.
    return QueryToolRules::rules(currentState()).isEnabled(command);
}

void QueryToolWindow::refreshCommands()
{
    m_actions.apply(QueryToolRules::rules(currentState()));
}

bool QueryToolWindow::refreshTables()
{
    QListWidget *tables = m_form->tables();
    // The fields are cleared along with the tables, since they belonged to a table that may be
    // gone.
    tables->clear();
    m_form->fields()->clear();
    const auto items = TableListing::tableItems(m_db);
    if (items)
        tables->addItems(*items);
    // The commands are refreshed before any failure message, so the enabled states already match
    // the emptied list.
    refreshCommands();
    if (!items)
        showFailure(m_db.lastError());
    return items.has_value();
}

QStringList QueryToolWindow::tableItems() const
{
    QStringList items;
    for (int row = 0; row < m_form->tables()->count(); ++row)
        items << m_form->tables()->item(row)->text();
    return items;
}

QStringList QueryToolWindow::fieldNames() const
{
    QStringList names;
    for (int row = 0; row < m_form->fields()->count(); ++row)
        names << TableListing::fieldOfItem(m_form->fields()->item(row)->text()).trimmed();
    return names;
}

void QueryToolWindow::chooseTable(QListWidgetItem *item)
{
    // This runs first, even for a null item such as after the list is cleared, so the
    // table-dependent commands follow the selection.
    refreshCommands();
    if (!item)
        return;
    const QString table = TableListing::tableNameOfItem(item->text());
    const auto items = TableListing::fieldItems(m_db, table);
    if (!items) {
        showFailure(m_db.lastError());
        return;
    }
    QListWidget *fields = m_form->fields();
    // Signals are blocked while the items are added and their check states set, so fieldChanged
    // does not fire during setup.
    const QSignalBlocker blocker(fields);
    fields->clear();
    for (const QString &text : *items) {
        auto *field = new QListWidgetItem(text, fields);
        field->setFlags(field->flags() | Qt::ItemIsUserCheckable);
        field->setCheckState(Qt::Unchecked);
    }
    // A table with no fields gives the starter query an empty first field.
    const QString firstField = items->isEmpty() ? QString() : TableListing::fieldOfItem(items->first()).trimmed();
    m_form->statement()->setPlainText(TableListing::starterQuery(table, firstField));
}

void QueryToolWindow::fieldChanged(QListWidgetItem *item)
{
    // Unchecking does nothing: names are only appended, never removed from the statement.
    if (item->checkState() != Qt::Checked)
        return;
    QPlainTextEdit *statement = m_form->statement();
    // The field name goes untrimmed, after two spaces, onto the end of the current text.
    statement->setPlainText(statement->toPlainText() + u"  "_s + TableListing::fieldOfItem(item->text()));
}

void QueryToolWindow::execute()
{
    // The rules are checked here as well, because the double-click on a table calls this directly
    // and not through the action.
    if (!allows(Command::Execute))
        return;
    const QString statement = m_form->statement()->toPlainText();
    // The notice is updated before the run, so it still shows when the run fails.
    showTranslation(m_runner.translate(statement));
    if (StatementRunner::isSelect(statement))
        runSelect(statement);
    else
        runChange(statement);
    refreshCommands();
}

void QueryToolWindow::runSelect(const QString &statement)
{
    QString error;
    auto result = m_runner.select(statement, &error);
    if (!result) {
        showFailure(error);
        return;
    }
    // The count and the time are read before the result is moved into the model.
    const qsizetype rows = result->rows.size();
    const qint64 elapsed = result->elapsedMs;
    m_model->setResult(std::move(*result));
    // the newest rows are usually the last ones, so the list opens there
    if (rows > 0)
        m_form->results()->setCurrentIndex(m_model->index(int(rows) - 1, 0));
    // %L formats with the locale's digit grouping, so in an English locale 1234 rows shows as
    // 1,234.
    m_form->resultInfo()->setText(u"%L1 rows, %L2 ms"_s.arg(rows).arg(elapsed));
}

void QueryToolWindow::runChange(const QString &statement)
{
    QString error;
    auto change = m_runner.change(statement, &error);
    if (!change) {
        showFailure(error);
        return;
    }
    const int rows = change->changedRows();
    const bool keep = m_prompts.confirm(Prompts::Icon::Question, m_title,
                                        u"The statement changed %L1 rows.\nKeep the change?"_s.arg(rows));
    if (!keep) {
        // An undone change leaves the result list and the table list as they were.
        change->undo();
        m_form->resultInfo()->setText(u"%L1 rows changed, undone."_s.arg(rows));
        return;
    }
    if (!change->keep(&error)) {
        showFailure(error);
        return;
    }
    // A kept change may have altered tables, so the old result is dropped and the table list with
    // its row counts is read again.
    m_model->clear();
    m_form->resultInfo()->setText(u"%L1 rows changed, kept."_s.arg(rows));
    refreshTables();
}

void QueryToolWindow::showTranslation(const JetTranslation &translation)
{
    QLabel *notice = m_form->notice();
    // The notice shows only when the statement could not be translated, and then it starts with
    // the problem.
    notice->setText(translation.translated ? QString() : u"Run as typed: "_s + translation.problem);
    notice->setVisible(!translation.translated);
}

void QueryToolWindow::showFailure(const QString &error)
{
    m_prompts.message(Prompts::Icon::Information, m_title, error);
}

void QueryToolWindow::deleteSummaries(SummaryDeletion::Period kind)
{
    // The prompt opens with 0; a cancelled prompt returns nothing and the command ends silently.
    const auto answer = m_prompts.inputText(SummaryDeletion::yearPromptTitle(),
                                            SummaryDeletion::yearPromptText(kind), u"0"_s);
    if (!answer)
        return;
    // acceptedYear decides which answers count as a year; any refused answer gets a critical
    // message.
    const auto year = SummaryDeletion::acceptedYear(*answer);
    if (!year) {
        m_prompts.message(Prompts::Icon::Critical, m_title, SummaryDeletion::yearRefusedText());
        return;
    }
    if (!m_prompts.confirm(Prompts::Icon::Question, SummaryDeletion::confirmTitle(kind),
                           SummaryDeletion::confirmText(kind, *year)))
        return;
    if (!SummaryDeletion::deleteSummaries(m_db, kind, *year)) {
        showFailure(m_db.lastError());
        return;
    }
    // The summary tables have lost rows, so the listed row counts are read again.
    refreshTables();
}

void QueryToolWindow::copyResult()
{
    QGuiApplication::clipboard()->setText(CsvText::toText(m_model->result()));
}

void QueryToolWindow::saveResult()
{
    // An empty path means the dialog was cancelled.
    const QString path = m_prompts.saveFileName(m_title, QString(), u"CSV (*.csv);;All Files (*)"_s);
    if (path.isEmpty())
        return;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        showFailure(file.errorString());
        return;
    }
    // the byte-order mark lets spreadsheet programs read the Thai text as UTF-8
    file.write("\xEF\xBB\xBF");
    file.write(CsvText::toText(m_model->result()).toUtf8());
    // commit() also reports errors from the earlier write calls.
    if (!file.commit())
        showFailure(file.errorString());
}

void QueryToolWindow::restorePlace()
{
    // With nothing stored, the position defaults to 0 twips, the top-left of the screen.
    move(Twips::toPixels(m_settings.number(SettingsStore::SettingsSection, LeftKey, 0)),
         Twips::toPixels(m_settings.number(SettingsStore::SettingsSection, TopKey, 0)));
}

void QueryToolWindow::storePlace()
{
    // A minimized window's coordinates are not its normal place, so they are not stored.
    if (isMinimized())
        return;
    m_settings.setNumber(SettingsStore::SettingsSection, LeftKey, Twips::fromPixels(x()));
    m_settings.setNumber(SettingsStore::SettingsSection, TopKey, Twips::fromPixels(y()));
}

void QueryToolWindow::closeEvent(QCloseEvent *event)
{
    // The place is stored before the base handler runs; closed is emitted after it for whoever
    // owns the window.
    storePlace();
    QMainWindow::closeEvent(event);
    Q_EMIT closed();
}
