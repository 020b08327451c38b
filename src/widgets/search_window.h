#pragma once

#include "search/search_list.h"
#include "search/search_window_rules.h"
#include "session/search_setup.h"
#include "widgets/command_actions.h"
#include "widgets/search_column.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class CaptionedRowsModel;
class Prompts;
class QAction;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QSqlQueryModel;
class QTableView;
class QToolBar;

// Menu and toolbar captions of a pick window.
struct SearchWindowTexts
{
    QString menu;
    QString ok;
    QString find;
    QString findNext;
    QString cancel;
    QString continueCaption;
};

// What both pick windows share: the code box that jumps in the list as a code is typed,
// the read-only name box, the grid, the record navigator, pick, find, find next and cancel.
class SearchWindow : public QDialog
{
    Q_OBJECT

public:
    int currentRow() const { return m_row; }
    // The text shown when find next finds nothing more.
    static QString endOfSearchText();
    SearchWindowRules::State currentState() const;

Q_SIGNALS:
    void currentRowChanged(int row);

protected:
    SearchWindow(const SearchSetup &setup, Prompts &prompts, const SearchWindowTexts &texts, QWidget *parent);
    ~SearchWindow() override;

    // Shows `rows` (borrowed) with the given column set-up and goes to the last row.
    void setRows(QSqlQueryModel &rows, const QList<SearchColumn> &columns);
    SearchList &list() { return *m_list; }
    const SearchList &list() const { return *m_list; }
    void goToRow(int row);
    QHBoxLayout &headingLayout() { return *m_heading; }
    QMenu &operationsMenu() { return *m_menu; }
    QLineEdit &codeBox() { return *m_code; }
    Prompts &prompts() { return m_prompts; }
    const SearchSetup &setup() const { return m_setup; }
    // Starts a find by `text` in `column` and shows its first match.
    void findFirst(int column, const QString &text);
    // Registers a command of a window's own; its handler runs only while the rules allow it.
    void addCommand(SearchWindowRules::Command command, QAction *action, const std::function<void()> &run);
    void refreshCommands();

    virtual QString prefixField() const = 0;
    virtual QString nameText(int row, bool typing) const = 0;
    virtual QString clickedKey(int row) const = 0;
    // Hands back the current row and closes.
    virtual void pick() = 0;
    virtual void findByName() = 0;
    // Enter in the code box.
    virtual void codeEntered() { pick(); }
    // The settings key that keeps the width of `column`; empty for none.
    virtual QString widthKey(int column) const;
    // The width of `column` at opening, in twips: the kept width, else the set-up's.
    virtual int openingWidth(int column, int setupWidth) const;
    // Closes without handing anything back.
    void cancel() { reject(); }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow(const SearchWindowTexts &texts);
    void buildCommands(const SearchWindowTexts &texts, QToolBar &toolBar);
    void applyFonts();
    void codeEdited(const QString &text);
    void gridClicked(const QModelIndex &index);
    void findNext();
    void columnResized(int column, int oldWidth, int newWidth);
    // The pixels the widest value of `column` takes in the grid.
    int widestValue(int column) const;

    const SearchSetup m_setup;
    Prompts &m_prompts;
    CommandActions<SearchWindowRules::Command> m_actions;
    std::unique_ptr<SearchList> m_list;
    CaptionedRowsModel *m_captioned = nullptr;
    QLineEdit *m_code = nullptr;
    QLineEdit *m_name = nullptr;
    QTableView *m_grid = nullptr;
    QLabel *m_navigator = nullptr;
    QHBoxLayout *m_heading = nullptr;
    QMenu *m_menu = nullptr;
    int m_row = -1;
    bool m_findContinues = false;
    bool m_applyingColumns = false;
};
