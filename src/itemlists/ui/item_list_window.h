#pragma once

#include "itemlists/item_categories.h"
#include "itemlists/item_list_rules.h"
#include "widgets/command_actions.h"
#include "widgets/dialog_runner.h"

#include <QDate>
#include <QMainWindow>

#include <functional>

class Database;
class ItemCellDelegate;
class ItemListForm;
class ItemRowsModel;
class Prompts;

// frmItemList: the register of the shop's coded lists (banks, zones, price steps, branches
// and the others), one list at a time in a grid.
class ItemListWindow : public QMainWindow
{
    Q_OBJECT

public:
    using Command = ItemListRules::Command;
    using State = ItemListRules::State;

    // What the register works with, lent by the shell for the window's life.
    struct Setup
    {
        Database *shop = nullptr;   // open() refuses to open without it
        Database *work = nullptr;   // printing refuses without it
        QString appTitle;           // the title of its notices and file dialog
        QString appPath;            // where the list template lies
        QString dataFolder;         // where the branch databases' file dialog starts
        QString employeeName;       // shown in the caption
        std::function<QDate()> workingDate;
    };

    ItemListWindow(Setup setup, Prompts &prompts, QWidget *parent = nullptr);
    ~ItemListWindow() override;

    // Upgrades ItemFile, clears list 0, writes the list titles, fills the drop-down and chooses
    // its second entry. False with a message when the shop cannot be read.
    bool open();

    ItemListForm &form() const { return *m_form; }
    ItemRowsModel &rows() const { return *m_rows; }
    QAction *action(Command command) const { return m_actions.action(command); }
    // What the enabling rules see now.
    State currentState() const;
    const QList<ItemCategories::Entry> &entries() const { return m_entries; }

    // Chooses the drop-down entry at position, as a click on it does.
    void chooseEntry(int position);
    void run(Command command);
    // The cell button of the branch databases' grid: a database file chosen for the row of
    // cell goes to its own-computer column when cell is there, else to its server column.
    void pickBranchDatabase(const QModelIndex &cell);
    // How the print preview is shown; tests look at it instead of showing it modally.
    void setPreviewRunner(DialogRunner runner) { m_showPreview = std::move(runner); }

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildCommands();
    void refreshCommands();
    void categoryChosen(int position);
    bool loadRows();
    void setEditing(bool editing);
    void currentRowChanged();
    void goToRow(int row);
    void addNew();
    bool save();
    void deleteCurrent();
    void print();
    void showError(const QString &text);

    Setup m_setup;
    Prompts &m_prompts;
    ItemListForm *m_form = nullptr;
    ItemRowsModel *m_rows = nullptr;
    ItemCellDelegate *m_cells = nullptr;
    CommandActions<Command> m_actions;
    int m_category = 0;
    bool m_editing = false;
    bool m_cellChanged = false; // since the last save, while editing
    QList<ItemCategories::Entry> m_entries;
    DialogRunner m_showPreview = DialogRunners::modal();
};
