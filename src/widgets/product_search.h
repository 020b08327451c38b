#pragma once

#include "search/product_search_queries.h"
#include "widgets/search_window.h"

#include <QSqlQueryModel>

class Database;
class QComboBox;

// frmSearchProduct: picks a product from the Products register by code prefix, name words or category.
class ProductSearchWindow : public SearchWindow
{
    Q_OBJECT

public:
    ProductSearchWindow(const SearchSetup &setup, Prompts &prompts, Database &shop, const QString &caption,
                        QWidget *parent = nullptr);

    // The picked ProductCode; empty unless the window was closed by a pick.
    QString pickedCode() const { return m_picked; }

    // The product columns as the sales screen shows the full list.
    QList<SearchColumn> fullListColumns() const;
    // The product columns of a list filtered by category.
    QList<SearchColumn> categoryColumns() const;

protected:
    QString prefixField() const override;
    QString nameText(int row, bool typing) const override;
    QString clickedKey(int row) const override;
    void pick() override;
    void findByName() override;
    void codeEntered() override;
    QString widthKey(int column) const override;
    int openingWidth(int column, int setupWidth) const override;

private:
    void fillCategories();
    void categoryChosen(int index);
    void searchNameWords(const QString &words);
    void showRows(const ProductSearchQueries::Query &query, const QList<SearchColumn> &columns);

    Database &m_shop;
    QSqlQueryModel m_rows;
    QComboBox *m_category = nullptr;
    QString m_picked;
};

// Opening the product search with one call.
namespace ProductSearch {

// Shows the window modally; the picked ProductCode, or empty on cancel.
QString pick(QWidget *parent, const SearchSetup &setup, Prompts &prompts, Database &shop, const QString &caption);

} // namespace ProductSearch
