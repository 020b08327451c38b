/*
 * Specializes the shared pick window for register lookups. Each mode-specific answer (prefix
 * field, name text, clicked key, width key and picked values) is delegated to SearchModes or
 * PickedValues with the request's mode. It also adds a delete command that works on the window's
 * own rows. TableSearch::pick runs the window modally and returns the picked values, or empty ones
 * on cancel; its second form first loads the rows from SQL.
 */
#include "widgets/table_search.h"

#include "core/failure_log.h"
#include "search/search_modes.h"
#include "widgets/prompts.h"
#include "widgets/query_rows.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSqlError>
#include <QSqlTableModel>

using namespace Qt::StringLiterals;

namespace {

SearchWindowTexts tableSearchTexts()
{
    // The captions, in SearchWindowTexts order: menu, ok, find, find next, cancel, and the
    // continue key.
    return {u"(1.) ปฏิบัติการ"_s, u"1.1 ตกลง"_s, u"1.2 สืบค้น"_s, u"1.3 สืบค้นต่อไปตามเงื่อนไขเดิม"_s,
            u"X. เลิกงาน/ยกเลิก"_s, u"สืบค้นต่อ"_s};
}

struct NameQuestion
{
    QString label;
    QString title;
};

// The modes that ask for a name; the others only copy the current key.
std::optional<NameQuestion> nameQuestion(int mode)
{
    if (mode == CustomerSearch)
        return NameQuestion{u"ระบุชื่อลูกค้าในฃ่องข้างล่างนี้..."_s, u"สืบค้นลูกค้าโดยระบุชื่อ"_s};
    if (mode == CodeSearch)
        return NameQuestion{u"ระบุชื่อสินค้าในฃ่องข้างล่างนี้..."_s, u"สืบค้นสินค้าโดยระบุชื่อ"_s};
    return std::nullopt;
}

} // namespace

TableSearchWindow::TableSearchWindow(const SearchSetup &setup, Prompts &prompts, QSqlQueryModel &rows,
                                     const TableSearchRequest &request, QWidget *parent)
    : SearchWindow(setup, prompts, tableSearchTexts(), parent)
    , m_rows(rows)
    , m_mode(request.mode)
{
    if (!request.caption.isEmpty())
        setWindowTitle(request.caption);
    QAction *remove = operationsMenu().addAction(u"1.4 ลบข้อมูลระเบียนปัจจุบัน"_s);
    remove->setObjectName(u"mnuDelete"_s);
    remove->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    // Added to the window as well as to the menu, so Shift+Delete is also one of the dialog's own
    // actions.
    addAction(remove);
    addCommand(SearchWindowRules::Command::Delete, remove, [this] { deleteCurrentRow(); });
    // Refreshed after the delete command is registered, so its enabled state follows the rules
    // from the start.
    refreshCommands();
    // setRows runs here and not in the base constructor because it calls the virtual nameText and
    // widthKey, which reach these overrides only once the derived constructor is running.
    setRows(rows, request.columns);
}

QString TableSearchWindow::prefixField() const
{
    return SearchModes::prefixField(m_mode);
}

QString TableSearchWindow::nameText(int row, bool typing) const
{
    return SearchModes::nameText(m_mode, list(), row, typing);
}

QString TableSearchWindow::clickedKey(int row) const
{
    return SearchModes::clickedKey(m_mode, list(), row);
}

QString TableSearchWindow::widthKey(int column) const
{
    return SearchModes::widthKey(m_mode, column);
}

void TableSearchWindow::pick()
{
    m_picked = PickedValues::fromRow(m_mode, list(), currentRow());
    accept();
}

void TableSearchWindow::codeEntered()
{
    // In EmployeeRegisterSearch, Enter in the code box does not pick.
    if (m_mode != EmployeeRegisterSearch)
        pick();
}

void TableSearchWindow::findByName()
{
    const std::optional<NameQuestion> question = nameQuestion(m_mode);
    if (!question) {
        // Modes without a name question copy the current row's code into the code box instead.
        codeBox().setText(list().value(currentRow(), 0).toString());
        return;
    }
    const std::optional<QString> name = prompts().inputText(question->title, question->label);
    // Cancel or a blank name ends the search without moving; names are then searched in column 1.
    if (!name || name->trimmed().isEmpty())
        return;
    findFirst(1, name->trimmed());
}

void TableSearchWindow::deleteCurrentRow()
{
    const int row = currentRow();
    // With no current row, or a declined confirmation, nothing is deleted.
    if (row < 0 || !prompts().confirm(Prompts::Icon::Critical, u"ลบข้อมูล"_s, u"โปรดยืนยันการลบข้อมูลรายการนี้ ?"_s))
        return;
    auto *table = qobject_cast<QSqlTableModel *>(&m_rows);
    // Only a QSqlTableModel can remove rows; under manual submit the removal must also be
    // submitted. Any failure is logged with the model's error text.
    if (!table || !table->removeRow(row)
        || (table->editStrategy() == QSqlTableModel::OnManualSubmit && !table->submitAll())) {
        FailureLog::record(u"Deleting a row in the search window"_s,
                           table ? table->lastError().text() : u"the rows are read-only"_s);
        return;
    }
    // After the list is read again, the same index is shown or else the new last row. Deleting
    // index 4 of 5 rows lands on index 3; deleting the only row gives -1 and 0/0.
    list().fetchAll();
    goToRow(std::min(row, list().rowCount() - 1));
}

namespace TableSearch {

PickedValues pick(QWidget *parent, const SearchSetup &setup, Prompts &prompts, QSqlQueryModel &rows,
                  const TableSearchRequest &request)
{
    TableSearchWindow window(setup, prompts, rows, request, parent);
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    // Any close other than accept, including Escape and Cancel, returns empty values.
    if (window.exec() != QDialog::Accepted)
        return {};
    return window.picked();
}

PickedValues pick(QWidget *parent, const SearchSetup &setup, Prompts &prompts, Database &db, const QString &sql,
                  const QVariantList &values, const TableSearchRequest &request)
{
    // The rows live in this stack frame, which outlasts the modal window that borrows them.
    QSqlQueryModel rows;
    QString error;
    if (!QueryRows::load(rows, db, sql, values, &error)) {
        // A failed load shows its error under the request caption, and nothing is picked.
        prompts.message(Prompts::Icon::Critical, request.caption, error);
        return {};
    }
    return pick(parent, setup, prompts, rows, request);
}

} // namespace TableSearch
