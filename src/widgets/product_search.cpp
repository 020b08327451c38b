/*
 * Product pick window on top of SearchWindow. It loads rows from ProductSearchQueries into its own
 * QSqlQueryModel and hands them to setRows with a column layout. The category combo reloads rows
 * by category with categoryColumns. A code starting with a slash or backslash searches name words
 * with fullListColumns, and any other code picks the current row. A pick stores the row's text and
 * accepts the dialog, and ProductSearch::pick returns that text after exec.
 */
#include "widgets/product_search.h"

#include "core/failure_log.h"
#include "data/database.h"
#include "search/picked_values.h"
#include "widgets/prompts.h"
#include "widgets/query_rows.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace {

// Name column widths in twips: an opening width below NarrowNameTwips becomes WidenedNameTwips, so
// 3000 opens as 4500 while 3600 stays 3600.
constexpr int NarrowNameTwips = 3500;
constexpr int WidenedNameTwips = 4500;

// Captions for SearchWindow's menu and buttons, in the order SearchWindowTexts takes them.
SearchWindowTexts productSearchTexts()
{
    return {u"ปฏิบัติการ"_s, u"ตกลง"_s, u"สืบค้น"_s, u"สืบค้นต่อไปตามเงื่อนไขเดิม"_s, u"เลิกงาน/ยกเลิก"_s, u"สืบ..ต่อ"_s};
}

constexpr Qt::Alignment Centred = Qt::AlignCenter;

} // namespace

ProductSearchWindow::ProductSearchWindow(const SearchSetup &setup, Prompts &prompts, Database &shop,
                                         const QString &caption, QWidget *parent)
    : SearchWindow(setup, prompts, productSearchTexts(), parent)
    , m_shop(shop)
{
    if (!caption.isEmpty())
        setWindowTitle(caption);
    QAction *okAll = operationsMenu().addAction(u"เลือกสินค้าทุกรายการ OK All"_s);
    okAll->setShortcut(Qt::Key_F5);
    // no supplier can be chosen, so choosing every product has nothing to act on
    addCommand(SearchWindowRules::Command::OkAll, okAll, [] {});
    // Called after addCommand, so the refresh also covers the new OkAll item.
    refreshCommands();
    headingLayout().addWidget(new QLabel(u"ประเภท"_s, this));
    m_category = new QComboBox(this);
    m_category->setObjectName(u"CboCategory"_s);
    headingLayout().addWidget(m_category, 2);
    // Items are added before connecting; activated fires only on a user's choice, so filling the
    // combo does not reload the rows.
    fillCategories();
    connect(m_category, &QComboBox::activated, this, &ProductSearchWindow::categoryChosen);
    // The window opens on the full product list.
    showRows(ProductSearchQueries::fullList(), fullListColumns());
}

QList<SearchColumn> ProductSearchWindow::fullListColumns() const
{
    // Each price column is 1000 twips wide and right-aligned.
    const auto price = [](const QString &caption) { return SearchColumn{caption, 1000, Qt::AlignRight | Qt::AlignVCenter}; };
    return {
        {.caption = u"รหัสสินค้า"_s, .widthTwips = 2150, .alignment = Centred, .fitsValues = true},
        {u"ชื่อสินค้า"_s, 4299},
        price(u"ราคา #1"_s),
        price(u"ราคา #2"_s),
        price(u"ราคา #3"_s),
        {u"Balance"_s, 1000, Qt::AlignRight | Qt::AlignVCenter, !setup().showStock},
        {u"UNIT"_s, 950, Centred},
        {u" VAT "_s, 700, Centred},
        {u" Model "_s, 1200, Centred},
        {u"CAT"_s, 650, Centred},
    };
}

// Category lists show four price columns instead of three and end with five captionless zero-width
// columns, making 13 columns in all.
QList<SearchColumn> ProductSearchWindow::categoryColumns() const
{
    QList<SearchColumn> columns = {{.caption = u"รหัสสินค้า"_s, .widthTwips = 1700, .fitsValues = true},
                                   {u"ชื่อสินค้า"_s, 4200}};
    for (int price = 1; price <= 4; ++price)
        columns.append({u"ราคา #%1"_s.arg(price), 1000, Qt::AlignRight | Qt::AlignVCenter});
    columns.append({u"Balance"_s, 1000, Qt::AlignRight | Qt::AlignVCenter, !setup().showStock});
    columns.append({u"UNIT"_s, 999});
    for (int hidden = 8; hidden <= 12; ++hidden)
        columns.append({QString(), 0, Qt::AlignLeft, true});
    return columns;
}

void ProductSearchWindow::fillCategories()
{
    // The All item comes first and is added even when reading the categories fails.
    m_category->addItem(u"All : แสดงรายชื่อสินค้าทุกประเภท"_s, ProductSearchQueries::AllCategories);
    const auto categories = ProductSearchQueries::categories(m_shop);
    // A failed read is logged, and the combo keeps only the All item.
    if (!categories) {
        FailureLog::record(u"Reading the product categories of the product search"_s, m_shop.lastError());
        return;
    }
    for (const ProductSearchQueries::Category &category : *categories)
        m_category->addItem(category.name + u' ' + QString::number(category.id), category.id);
}

void ProductSearchWindow::showRows(const ProductSearchQueries::Query &query, const QList<SearchColumn> &columns)
{
    QString error;
    // On failure the error is shown under the window title, setRows is skipped and the previous
    // rows stay.
    if (!QueryRows::load(m_rows, m_shop, query.sql, query.values, &error)) {
        prompts().message(Prompts::Icon::Critical, windowTitle(), error);
        return;
    }
    setRows(m_rows, columns);
}

void ProductSearchWindow::categoryChosen(int index)
{
    // The category comes from the item's data, not from its position in the combo.
    showRows(ProductSearchQueries::byCategory(m_category->itemData(index).toInt()), categoryColumns());
}

void ProductSearchWindow::searchNameWords(const QString &text)
{
    // When byNameWords gives no query, the rows shown stay as they are.
    if (const auto query = ProductSearchQueries::byNameWords(text))
        showRows(*query, fullListColumns());
}

QString ProductSearchWindow::prefixField() const
{
    return u"ProductCode"_s;
}

QString ProductSearchWindow::nameText(int row, bool) const
{
    return list().value(row, u"ProductName"_s).toString();
}

QString ProductSearchWindow::clickedKey(int row) const
{
    return list().value(row, u"ProductCode"_s).toString();
}

QString ProductSearchWindow::widthKey(int column) const
{
    if (column == 0)
        return u"gCol0Prod"_s;
    if (column == 1)
        return u"gCol1Prod"_s;
    return {};
}

int ProductSearchWindow::openingWidth(int column, int setupWidth) const
{
    // The base class decides the width first; only the name column is adjusted afterwards.
    const int width = SearchWindow::openingWidth(column, setupWidth);
    // a name column narrowed too far is widened again
    if (column == 1 && width < NarrowNameTwips)
        return WidenedNameTwips;
    return width;
}

void ProductSearchWindow::codeEntered()
{
    const QString text = codeBox().text().trimmed();
    // The text is trimmed first, so "/cola", " /cola" and "\cola" all search names for "cola",
    // while "A12" picks the current row.
    if (!text.startsWith(u'/') && !text.startsWith(u'\\')) {
        pick();
        return;
    }
    searchNameWords(text.mid(1));
}

void ProductSearchWindow::pick()
{
    // The picked text is read from the current row of the list for CodeSearch.
    const PickedValues picked = PickedValues::fromRow(CodeSearch, list(), currentRow());
    m_picked = picked.text;
    accept();
}

void ProductSearchWindow::findByName()
{
    const std::optional<QString> name =
        prompts().inputText(u"สืบค้นสินค้าโดยระบุชื่อ"_s, u"ระบุชื่อสินค้าในฃ่องข้างล่างนี้..."_s);
    // Cancel or a blank name ends the search without moving.
    if (!name || name->trimmed().isEmpty())
        return;
    // Searches column 1, the product name.
    findFirst(1, name->trimmed());
}

namespace ProductSearch {

QString pick(QWidget *parent, const SearchSetup &setup, Prompts &prompts, Database &shop, const QString &caption)
{
    ProductSearchWindow window(setup, prompts, shop, caption, parent);
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    // A cancelled window gives an empty string; otherwise the stored code.
    if (window.exec() != QDialog::Accepted)
        return {};
    return window.pickedCode();
}

} // namespace ProductSearch
