#pragma once

#include "search/picked_values.h"
#include "widgets/search_window.h"
#include "widgets/table_search_request.h"

#include <QVariantList>

class Database;

// frmSearchTable: the list picker of the registers; hands back the picked row's key by search mode.
class TableSearchWindow : public SearchWindow
{
    Q_OBJECT

public:
    // `rows` is borrowed: the caller's own rows (mode 19) or a snapshot made for this pick.
    TableSearchWindow(const SearchSetup &setup, Prompts &prompts, QSqlQueryModel &rows,
                      const TableSearchRequest &request, QWidget *parent = nullptr);

    // Empty unless the window was closed by a pick.
    PickedValues picked() const { return m_picked; }

protected:
    QString prefixField() const override;
    QString nameText(int row, bool typing) const override;
    QString clickedKey(int row) const override;
    void pick() override;
    void findByName() override;
    void codeEntered() override;
    QString widthKey(int column) const override;

private:
    void deleteCurrentRow();

    QSqlQueryModel &m_rows;
    int m_mode;
    PickedValues m_picked;
};

// Opening the table search window with one call.
namespace TableSearch {

// Shows the window modally over `rows` and returns what was picked (empty on cancel).
PickedValues pick(QWidget *parent, const SearchSetup &setup, Prompts &prompts, QSqlQueryModel &rows,
                  const TableSearchRequest &request);
// The same over a read-only snapshot of `sql` with its bound values; a failing query
// is shown as a message and nothing is picked.
PickedValues pick(QWidget *parent, const SearchSetup &setup, Prompts &prompts, Database &db, const QString &sql,
                  const QVariantList &values, const TableSearchRequest &request);

} // namespace TableSearch
