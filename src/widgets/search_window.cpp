/*
 * Builds the shared pick dialog: a menu and a toolbar whose actions run only while
 * SearchWindowRules allows them, a code box, a read-only name box, a grid over a
 * CaptionedRowsModel, and a position label. A subclass constructor must call setRows. setRows
 * loads the SearchList, applies the opening column widths and goes to the last row. Every later
 * move passes through goToRow, which keeps the grid selection, the name box, the label and the
 * currentRowChanged signal in step. Typing in the code box jumps to the first row starting with
 * that prefix, clicking a row fills the code box, and find and find next walk the list's matches.
 */
#include "widgets/search_window.h"

#include "core/settings_store.h"
#include "widgets/captioned_rows_model.h"
#include "widgets/fonts.h"
#include "widgets/prompts.h"
#include "widgets/twips.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSqlQueryModel>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

using Command = SearchWindowRules::Command;

namespace {

// Longest code, in characters, that the code box accepts.
constexpr int CodeBoxLength = 20;
// Display fonts above this point size leave the grid at GridFontForLargeDisplay points, so a large
// code box and name box do not enlarge the grid rows with them.
constexpr int LargeDisplayFont = 19;
constexpr int GridFontForLargeDisplay = 17;
// Lowest grid row height in twips; at 15 twips per pixel this is 22 pixels.
constexpr int MinimumRowTwips = 340;

} // namespace

SearchWindow::SearchWindow(const SearchSetup &setup, Prompts &prompts, const SearchWindowTexts &texts,
                           QWidget *parent)
    : QDialog(parent)
    , m_setup(setup)
    , m_prompts(prompts)
{
    // Default title; a subclass constructor may replace it afterwards, as the table search does
    // with its request's caption.
    setWindowTitle(u"สืบค้นทะเบียน"_s);
    setModal(true);
    buildWindow(texts);
    applyFonts();
}

SearchWindow::~SearchWindow() = default;

QString SearchWindow::endOfSearchText()
{
    return u"สิ้นสุดการสืบค้น"_s;
}

void SearchWindow::buildWindow(const SearchWindowTexts &texts)
{
    auto *layout = new QVBoxLayout(this);
    auto *menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    m_menu = menuBar->addMenu(texts.menu);
    auto *toolBar = new QToolBar(this);
    toolBar->setObjectName(u"tbToolBar"_s);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    buildCommands(texts, *toolBar);
    layout->addWidget(toolBar);

    m_heading = new QHBoxLayout;
    m_code = new QLineEdit(this);
    m_code->setObjectName(u"Text1"_s);
    m_code->setMaxLength(CodeBoxLength);
    m_code->setAlignment(Qt::AlignCenter);
    // The filter sees the code box's keys first: Down or Page Down moves focus to the grid, and
    // Enter runs codeEntered.
    m_code->installEventFilter(this);
    // textEdited fires only for user typing, so setText calls from clicks and finds fill the box
    // without a prefix jump. textChanged fires for both, which keeps the commands that depend on a
    // non-empty code up to date.
    connect(m_code, &QLineEdit::textEdited, this, &SearchWindow::codeEdited);
    connect(m_code, &QLineEdit::textChanged, this, &SearchWindow::refreshCommands);
    m_name = new QLineEdit(this);
    m_name->setObjectName(u"Text2"_s);
    m_name->setReadOnly(true);
    m_heading->addWidget(m_code, 1);
    m_heading->addWidget(m_name, 3);
    layout->addLayout(m_heading);

    m_grid = new QTableView(this);
    m_grid->setObjectName(u"grdDataGrid"_s);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->installEventFilter(this);
    connect(m_grid, &QTableView::clicked, this, &SearchWindow::gridClicked);
    // Width changes are stored in settings by columnResized, except while setRows is applying the
    // opening widths.
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionResized, this, &SearchWindow::columnResized);
    layout->addWidget(m_grid, 1);

    m_navigator = new QLabel(this);
    m_navigator->setObjectName(u"datPrimaryRS"_s);
    layout->addWidget(m_navigator);

    m_captioned = new CaptionedRowsModel(this);
    m_grid->setModel(m_captioned);
    // Keyboard moves in the grid change its current row, and this lambda routes them through
    // goToRow. goToRow sets m_row before it moves the selection, so the signal it causes meets row
    // == m_row and does not recurse.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid() && current.row() != m_row)
                    goToRow(current.row());
            });
    refreshCommands();
}

// The menu items and the toolbar keys; the keys' captions are the same in both windows.
void SearchWindow::buildCommands(const SearchWindowTexts &texts, QToolBar &toolBar)
{
    const auto item = [this](Command command, const QString &caption, const QKeySequence &shortcut,
                             const std::function<void()> &run) {
        QAction *action = m_menu->addAction(caption);
        action->setShortcut(shortcut);
        addCommand(command, action, run);
    };
    const auto key = [this, &toolBar](Command command, const QString &caption, const QString &name,
                                      const std::function<void()> &run) {
        QAction *action = toolBar.addAction(caption);
        action->setObjectName(name);
        addCommand(command, action, run);
    };
    const auto pickRow = [this] { pick(); };
    const auto find = [this] { findByName(); };
    const auto next = [this] { findNext(); };
    const auto quit = [this] { cancel(); };
    item(Command::Ok, texts.ok, Qt::Key_F1, pickRow);
    item(Command::Find, texts.find, Qt::Key_F2, find);
    item(Command::FindNext, texts.findNext, Qt::Key_F3, next);
    item(Command::Cancel, texts.cancel, QKeySequence(Qt::CTRL | Qt::Key_F4), quit);
    // The toolbar OK key has its own OkKey command, so the rules can enable it apart from the
    // menu's Ok; it still runs the same pick.
    key(Command::OkKey, u"ตกลง"_s, u"ok"_s, pickRow);
    key(Command::Find, u"สืบค้น"_s, u"Search"_s, find);
    key(Command::FindNext, texts.continueCaption, u"Continue"_s, next);
    key(Command::Cancel, u"ยกเลิก"_s, u"Cancel"_s, quit);
}

void SearchWindow::addCommand(Command command, QAction *action, const std::function<void()> &run)
{
    // The rules are checked again when the action fires, against the state of that moment, so a
    // shortcut reached while the state forbids its command runs nothing.
    connect(action, &QAction::triggered, this, [this, command, run] {
        if (SearchWindowRules::rules(currentState()).isEnabled(command))
            run();
    });
    m_actions.add(command, action);
}

SearchWindowRules::State SearchWindow::currentState() const
{
    // The rules state is built from three facts: whether a code is typed, whether a find is under
    // way, and whether the set-up allows deleting rows.
    return {!m_code->text().isEmpty(), m_findContinues, m_setup.mayDeleteRows};
}

void SearchWindow::refreshCommands()
{
    m_actions.apply(SearchWindowRules::rules(currentState()));
}

void SearchWindow::applyFonts()
{
    const QFont display = Fonts::displayFont(DisplayFont::read(m_setup.settings));
    m_code->setFont(display);
    m_name->setFont(display);
    QFont gridFont = display;
    // Example: a 20 point display font gives a 17 point grid, while a 12 point font stays 12.
    if (display.pointSize() > LargeDisplayFont)
        gridFont.setPointSize(GridFontForLargeDisplay);
    m_grid->setFont(gridFont);
    // 23 twips per point, but at least 340. A 17 point font gives 391 twips, or 26 pixels; a 12
    // point font gives 276, which is raised to 340, or 22 pixels.
    const int rowTwips = std::max(23 * gridFont.pointSize(), MinimumRowTwips);
    m_grid->verticalHeader()->setDefaultSectionSize(Twips::toPixels(rowTwips));
}

void SearchWindow::setRows(QSqlQueryModel &rows, const QList<SearchColumn> &columns)
{
    m_list = std::make_unique<SearchList>(rows);
    m_list->fetchAll();
    m_captioned->setSourceModel(&rows);
    m_captioned->setColumns(columns);
    // Set while the opening widths are applied, so the resizeSection calls below are not written
    // back to settings through columnResized.
    m_applyingColumns = true;
    QHeaderView *header = m_grid->horizontalHeader();
    for (int column = 0; column < rows.columnCount(); ++column) {
        // Columns beyond the given set-up get a default SearchColumn: shown, at the grid's own
        // width, and resizable.
        const SearchColumn setup = column < columns.size() ? columns.at(column) : SearchColumn();
        m_grid->setColumnHidden(column, setup.hidden);
        // A width of 0 keeps the grid's own width. fitsValues then widens the column to its widest
        // value but never narrows it: 1500 twips opens at 100 pixels, and if the longest value
        // needs 130 pixels the column becomes 130.
        const int width = openingWidth(column, setup.widthTwips);
        if (width > 0)
            header->resizeSection(column, Twips::toPixels(width));
        if (setup.fitsValues)
            header->resizeSection(column, std::max(header->sectionSize(column), widestValue(column)));
        header->setSectionResizeMode(column, setup.resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
    }
    m_applyingColumns = false;
    // With an empty list goToRow returns early, so this reset leaves currentRow at -1 instead of a
    // stale row from an earlier list.
    m_row = -1;
    // Opens on the last row; an empty list passes -1 here and the label shows 0/0.
    goToRow(m_list->rowCount() - 1);
}

void SearchWindow::goToRow(int row)
{
    // Out-of-range rows, including -1, leave m_row and the selection unchanged and only show 0
    // over the row count.
    if (!m_list || row < 0 || row >= m_list->rowCount()) {
        m_navigator->setText(u"0/%1"_s.arg(m_list ? m_list->rowCount() : 0));
        return;
    }
    m_row = row;
    const QModelIndex index = m_captioned->index(row, 0);
    m_grid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_grid->scrollTo(index);
    // Passing false gives the name for a row moved to; codeEdited overwrites it with the typing
    // form.
    m_name->setText(nameText(row, false));
    // Positions are shown one-based: row 0 of 25 reads 1/25.
    const QString position = u"%1/%2"_s.arg(row + 1).arg(m_list->rowCount());
    m_navigator->setText(position);
    m_grid->setToolTip(position);
    Q_EMIT currentRowChanged(row);
}

void SearchWindow::codeEdited(const QString &text)
{
    const QString typed = text.trimmed();
    const QString field = prefixField();
    // Nothing happens for blank text, for a mode without a prefix field, or for a field the list
    // does not have.
    if (typed.isEmpty() || field.isEmpty() || !m_list)
        return;
    if (m_list->fieldIndex(field) < 0)
        return;
    // When no row starts with the typed text, the grid goes to the first row.
    goToRow(m_list->firstStartingWith(field, typed).value_or(0));
    m_name->setText(nameText(m_row, true));
}

void SearchWindow::gridClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    goToRow(index.row());
    // The code box gets the subclass's key for the clicked row. setText does not fire textEdited,
    // so this causes no prefix jump.
    m_code->setText(clickedKey(index.row()));
}

void SearchWindow::findFirst(int column, const QString &text)
{
    const std::optional<int> row = m_list ? m_list->findFirst(column, text) : std::nullopt;
    if (!row)
        return;
    goToRow(*row);
    // Column 0 of the found row is copied to the code box as its code.
    m_code->setText(m_list->value(*row, 0).toString());
    // Marks a find as under way; the rules read this flag through currentState.
    m_findContinues = true;
    refreshCommands();
}

void SearchWindow::findNext()
{
    // Searches onward from the current row. When nothing more matches, the find ends, the commands
    // are refreshed and the end-of-search message is shown under the window title.
    const std::optional<int> row = m_list ? m_list->findNext(m_row) : std::nullopt;
    if (row) {
        goToRow(*row);
        m_code->setText(m_list->value(*row, 0).toString());
        return;
    }
    m_findContinues = false;
    refreshCommands();
    m_prompts.message(Prompts::Icon::Information, windowTitle(), endOfSearchText());
}

int SearchWindow::widestValue(int column) const
{
    // sizeHintForColumn is public in QAbstractItemView but protected in QTableView, so it is
    // called through the base pointer; the virtual call still runs QTableView's measurement.
    const QAbstractItemView *view = m_grid;
    return view->sizeHintForColumn(column);
}

QString SearchWindow::widthKey(int) const
{
    // No key means no kept widths: openingWidth uses the set-up width and columnResized stores
    // nothing.
    return {};
}

int SearchWindow::openingWidth(int column, int setupWidth) const
{
    const QString key = widthKey(column);
    return key.isEmpty() ? setupWidth : m_setup.settings.number(SettingsStore::SettingsSection, key, setupWidth);
}

void SearchWindow::columnResized(int column, int, int newWidth)
{
    if (m_applyingColumns)
        return;
    if (const QString key = widthKey(column); !key.isEmpty())
        m_setup.settings.setNumber(SettingsStore::SettingsSection, key, Twips::fromPixels(newWidth));
}

bool SearchWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses are handled here; every other event, and every key not listed below, goes
    // on to QDialog.
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == m_code) {
        if (key == Qt::Key_Down || key == Qt::Key_PageDown) {
            m_grid->setFocus();
            return true;
        }
        if (enter) {
            codeEntered();
            return true;
        }
    } else if (watched == m_grid) {
        // In the grid, Enter picks the current row and Escape cancels; returning true consumes the
        // key.
        if (enter) {
            pick();
            return true;
        }
        if (key == Qt::Key_Escape) {
            cancel();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
