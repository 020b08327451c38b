/*
 * Runs the coded-list register. open prepares the shop database, fills the drop-down and chooses
 * an entry. Choosing an entry prepares that category, loads its rows into ItemRowsModel and leaves
 * editing. Every toolbar action and drop-down pick goes through run, which checks ItemListRules
 * against currentState. So m_category, m_editing, m_cellChanged and the grid's current index
 * decide what is enabled, and refreshCommands must follow any change to them. Saving and deleting
 * go through ItemListStore and then reload or trim the model; printing fills the work database and
 * passes it to ReportJob.
 */
#include "itemlists/ui/item_list_window.h"

#include "itemlists/category_preparation.h"
#include "itemlists/item_file_upgrade.h"
#include "itemlists/item_list_print.h"
#include "itemlists/item_list_store.h"
#include "itemlists/ui/item_cell_delegate.h"
#include "itemlists/ui/item_list_form.h"
#include "itemlists/ui/item_rows_model.h"
#include "printing/template_finder.h"
#include "printing/ui/report_job.h"
#include "widgets/prompts.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QStyle>
#include <QTableView>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace {

using C = ItemListRules::Command;

// Used as the window title's prefix and as the title of every error, confirmation and printer
// prompt.
const QString Caption = u"หัวข้อรายการต่างๆ "_s;
const QString DatabaseFilter = u"Database Files (*.db *.sqlite *.mdb)"_s;

QString unsavedQuestion()
{
    return u"ข้อมูลถูกแก้ไขเปลี่ยนแปลง แต่คุณยังไม่ได้บันทึกข้อมูล \n คุณต้องการบันทึกข้อมูลหรือไม่..."_s;
}

} // namespace

ItemListWindow::ItemListWindow(Setup setup, Prompts &prompts, QWidget *parent)
    : QMainWindow(parent)
    , m_setup(std::move(setup))
    , m_prompts(prompts)
    , m_form(new ItemListForm(this))
    , m_rows(new ItemRowsModel(this))
    , m_cells(new ItemCellDelegate(this))
{
    setObjectName(u"frmItemList"_s);
    setWindowTitle(Caption + u" ["_s + m_setup.employeeName + u']');
    setCentralWidget(m_form);
    m_form->grid()->setModel(m_rows);
    m_form->grid()->setItemDelegate(m_cells);
    buildCommands();
    // activated fires only when the user picks an entry. The setCurrentIndex call in chooseEntry
    // therefore does not run categoryChosen a second time.
    connect(m_form->titles(), &QComboBox::activated, this, [this] { run(C::ChooseCategory); });
    // The rules see cellChanged, so each real change to a cell must re-evaluate the commands.
    connect(m_rows, &ItemRowsModel::cellEdited, this, [this] {
        m_cellChanged = true;
        refreshCommands();
    });
    // The selection model exists only after setModel above, so this connection has to come after
    // it.
    connect(m_form->grid()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ItemListWindow::currentRowChanged);
    refreshCommands();
}

ItemListWindow::~ItemListWindow() = default;

void ItemListWindow::buildCommands()
{
    QToolBar *bar = m_form->toolBar();
    // Each action is registered under its command so that m_actions.apply can enable it, and its
    // click goes through run like every other command.
    const auto button = [&](C command, const QString &key, const QString &caption, QStyle::StandardPixmap icon) {
        auto *action = new QAction(style()->standardIcon(icon), caption, this);
        action->setObjectName(key);
        connect(action, &QAction::triggered, this, [this, command] { run(command); });
        bar->addAction(m_actions.add(command, action));
    };
    button(C::AddNew, u"AddNew"_s, u"เพิ่ม"_s, QStyle::SP_FileIcon);
    button(C::Edit, u"Edit"_s, u"แก้ไข"_s, QStyle::SP_FileDialogDetailedView);
    button(C::Save, u"Save"_s, u"บันทึก"_s, QStyle::SP_DialogSaveButton);
    button(C::Delete, u"Delete"_s, u"ลบ"_s, QStyle::SP_TrashIcon);
    button(C::Prints, u"Prints"_s, u"พิมพ์"_s, QStyle::SP_FileDialogContentsView);
    button(C::Close, u"Close"_s, u"ปิด"_s, QStyle::SP_DialogCloseButton);
}

ItemListWindow::State ItemListWindow::currentState() const
{
    State state;
    state.category = m_category;
    state.editing = m_editing;
    state.cellChanged = m_cellChanged;
    state.hasCurrentRow = m_form->grid()->currentIndex().isValid();
    return state;
}

void ItemListWindow::refreshCommands()
{
    const CommandStates<C> states = ItemListRules::rules(currentState());
    m_actions.apply(states);
    // The drop-down is not a QAction, so it is enabled separately from the same rule set.
    m_form->titles()->setEnabled(states.isEnabled(C::ChooseCategory));
}

bool ItemListWindow::open()
{
    if (!m_setup.shop) {
        showError(u"ยังไม่ได้เปิดฐานข้อมูลร้านค้า\nThe shop database is not open."_s);
        return false;
    }
    Database &shop = *m_setup.shop;
    QString error;
    // a step that fails is reported and the register opens without it; it is tried again next time
    const auto reportFailure = [&](bool done) {
        if (!done)
            showError(error);
        error.clear();
    };
    // This step reports failure only through a non-empty error. Its optional result is a message
    // to show, not a success flag.
    const std::optional<QString> upgraded = ItemFileUpgrade::run(shop, &error);
    reportFailure(error.isEmpty());
    if (upgraded)
        m_prompts.message(Prompts::Icon::Plain, m_setup.appTitle, *upgraded);
    reportFailure(CategoryPreparation::deleteScratchRows(shop, &error));
    reportFailure(ItemCategories::writeTitles(shop, &error));
    const auto entries = ItemCategories::entries(shop, &error);
    // Failing to read the entries is the only failure that stops open, because without them there
    // is nothing to choose.
    if (!entries) {
        showError(error);
        return false;
    }
    m_entries = *entries;
    m_form->titles()->clear();
    for (const ItemCategories::Entry &entry : m_entries)
        m_form->titles()->addItem(entry.text, entry.category);
    // Picks position 1 where it exists. For example, 5 entries give min(1, 4) = 1, 1 entry gives
    // 0, and no entries give -1, which chooseEntry ignores.
    chooseEntry(std::min<int>(1, int(m_entries.size()) - 1));
    return true;
}

void ItemListWindow::chooseEntry(int position)
{
    // Also refuses while the rules disable ChooseCategory, just as they would refuse a user's
    // pick.
    if (position < 0 || position >= m_entries.size()
        || !ItemListRules::rules(currentState()).isEnabled(C::ChooseCategory))
        return;
    m_form->titles()->setCurrentIndex(position);
    categoryChosen(position);
}

void ItemListWindow::categoryChosen(int position)
{
    // Position 0, and -1 from a drop-down with no current item, both map to the scratch list.
    const int category = position <= 0 ? ItemCategories::Scratch : m_entries.at(position).category;
    m_form->gridCaption()->setText(ItemCategories::caption(m_entries, position));
    const CategoryPreparation::Prepared prepared =
        CategoryPreparation::prepare(*m_setup.shop, category, m_setup.workingDate());
    // A failed preparation is reported, but the category is still loaded and shown.
    if (!prepared.done)
        showError(prepared.error);
    if (prepared.historyCutoff)
        m_prompts.message(Prompts::Icon::Plain, m_setup.appTitle, *prepared.historyCutoff);
    // Set before loadRows, which reads m_category to fetch rows and to choose the cell button
    // handler.
    m_category = category;
    m_editing = false;
    m_cellChanged = false;
    loadRows();
    setEditing(false);
}

bool ItemListWindow::loadRows()
{
    QString error;
    const auto rows = ItemListStore::rows(*m_setup.shop, m_category, &error);
    if (!rows)
        showError(error);
    // On a read failure the grid still switches to the new category's columns, with no rows.
    m_rows->reset(m_category, rows.value_or(QList<ItemRow>()));
    m_form->applyColumns();
    // The delegate checks the handler when an editor opens, so only the branch databases' cells
    // get the button.
    m_cells->setButtonHandler(m_category == ItemCategories::BranchDatabases
                                  ? ItemCellDelegate::ButtonHandler([this](const QModelIndex &cell) {
                                        pickBranchDatabase(cell);
                                    })
                                  : ItemCellDelegate::ButtonHandler());
    goToRow(0);
    return rows.has_value();
}

void ItemListWindow::setEditing(bool editing)
{
    m_editing = editing;
    // Leaving editing drops the unsaved flag; entering editing keeps it as it is.
    if (!editing)
        m_cellChanged = false;
    m_rows->setEditable(editing);
    m_form->setGridEditable(editing);
    refreshCommands();
}

void ItemListWindow::currentRowChanged()
{
    refreshCommands();
}

void ItemListWindow::goToRow(int row)
{
    // Puts the current cell in the code column. If the list has none, columnOf gives -1 and column
    // 0 is used.
    const int column = std::max(0, m_rows->columnOf(ItemField::Code));
    if (row >= 0 && row < m_rows->rowCount())
        m_form->grid()->setCurrentIndex(m_rows->index(row, column));
    else
        m_form->grid()->setCurrentIndex({});
    // Called explicitly because setting the same index again emits no currentRowChanged.
    currentRowChanged();
}

void ItemListWindow::run(Command command)
{
    // Rechecks the rules, so a command that is disabled now does nothing even when it is called
    // directly.
    if (!ItemListRules::rules(currentState()).isEnabled(command))
        return;
    switch (command) {
    case C::ChooseCategory: categoryChosen(m_form->titles()->currentIndex()); break;
    case C::AddNew: addNew(); break;
    case C::Edit: setEditing(true); break;
    case C::Save: save(); break;
    case C::Delete: deleteCurrent(); break;
    case C::Prints: print(); break;
    case C::Close: close(); break;
    }
}

void ItemListWindow::addNew()
{
    // Numbers from the model's rows, including added rows that are not yet saved. For example, a
    // list ending at 5 gets 6, and a second add gets 7.
    const int row = m_rows->appendRow(ItemListStore::nextCode(m_rows->rows()));
    setEditing(true);
    goToRow(row);
}

bool ItemListWindow::save()
{
    QString error;
    // All rows are passed in; the store writes only the added and changed ones.
    if (!ItemListStore::save(*m_setup.shop, m_setup.work, m_category, m_rows->editedRows(), &error)) {
        showError(error);
        return false;
    }
    // The row is read before the reload, because loadRows moves to row 0. It is then clamped: row
    // 7 of a list that now has 5 rows becomes row 4, and an empty list gives -1, which clears the
    // current cell.
    const int row = m_form->grid()->currentIndex().row();
    loadRows();
    goToRow(std::min(row, m_rows->rowCount() - 1));
    setEditing(false);
    return true;
}

void ItemListWindow::deleteCurrent()
{
    const int row = m_form->grid()->currentIndex().row();
    if (row < 0 || row >= m_rows->rowCount())
        return;
    if (!m_prompts.confirm(Prompts::Icon::Question, Caption,
                           u"โปรดยืนยันการลบ\n"_s + m_rows->row(row).name + u"ออกจากตารางนี้..."_s))
        return;
    QString error;
    // Rows never saved exist only in the model. Stored rows are deleted in the shop by the code
    // they were read with, not by the code now in the cell, and are removed from the model only
    // after that delete succeeds.
    if (m_rows->isStored(row)
        && !ItemListStore::remove(*m_setup.shop, m_category, *m_rows->editedRows().at(row).storedCode, &error)) {
        showError(error);
        return;
    }
    m_rows->removeAt(row);
    // Deleting the last row moves the current cell to the new last row.
    goToRow(std::min(row, m_rows->rowCount() - 1));
}

void ItemListWindow::print()
{
    const std::optional<QString> printer = m_prompts.choosePrinter(Caption, QString());
    if (!printer)
        return;
    if (!m_setup.work) {
        showError(u"ยังไม่ได้เปิดฐานข้อมูลชั่วคราว\nThe work database is not open."_s);
        return;
    }
    QString error;
    // The print uses the model's rows, so edits not yet saved are printed too.
    if (!ItemListPrint::fill(*m_setup.work, m_form->titles()->currentText(), m_rows->rows(), &error)) {
        showError(error);
        return;
    }
    const QString templatePath = TemplateFinder::resolve(ItemListPrint::TemplateFile, m_setup.appPath);
    // A failed report is shown as a warning rather than an error.
    if (!ReportJob::run(templatePath, *m_setup.work, ReportJob::Destination::Preview, *printer, this, &error,
                        m_showPreview))
        m_prompts.message(Prompts::Icon::Warning, Caption, error);
}

void ItemListWindow::pickBranchDatabase(const QModelIndex &cell)
{
    // The handler can fire after the state has moved on, so the conditions are checked again here.
    if (!m_editing || m_category != ItemCategories::BranchDatabases || !cell.isValid())
        return;
    const QString path = m_prompts.openFileName(m_setup.appTitle, m_setup.dataFolder, DatabaseFilter).trimmed();
    if (path.isEmpty())
        return;
    const int englishColumn = m_rows->columnOf(ItemField::English);
    // A button in the English column fills that column; a button in any other cell fills the Name
    // column of the same row.
    const int column = cell.column() == englishColumn ? englishColumn : m_rows->columnOf(ItemField::Name);
    // Goes through setData, so the path lands only while the model is editable, and it marks the
    // row changed and the register unsaved.
    m_rows->setData(m_rows->index(cell.row(), column), path);
}

void ItemListWindow::closeEvent(QCloseEvent *event)
{
    // While editing, even with nothing changed, the user is asked whether to save. Answering no
    // closes without saving, and a failed save keeps the window open.
    if (m_editing
        && m_prompts.confirm(Prompts::Icon::Question, u"บันทึกข้อมูล"_s, unsavedQuestion()) && !save()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    // closed is emitted only when the close goes ahead.
    Q_EMIT closed();
}

void ItemListWindow::showError(const QString &text)
{
    m_prompts.message(Prompts::Icon::Critical, Caption, text);
}
