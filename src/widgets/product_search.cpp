#include "widgets/product_search.h"

#include "data/database.h"
#include "data/like_pattern.h"
#include "session/app_state.h"
#include "widgets/picked_values.h"
#include "widgets/prompts.h"
#include "widgets/query_rows.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

constexpr int MaxNameWords = 4;
constexpr int AllCategories = 0;
constexpr int NarrowNameTwips = 3500;
constexpr int WidenedNameTwips = 4500;
const QString FullListFields = u"ProductCode, ProductName, UnitPrice, UnitPrice2, UnitPrice3, StockQuantity, "
                               "Units, VatStatus, Model, CategoryId"_s;
const QString CategoryListFields = u"ProductCode, ProductName, UnitPrice, UnitPrice2, UnitPrice3, UnitPrice4, "
                                   "StockQuantity, Units, Model, UnitPrice5, UnitPrice6, UnitPrice7, UnitPrice8"_s;

SearchWindowTexts productSearchTexts()
{
    return {u"ปฏิบัติการ"_s, u"ตกลง"_s, u"สืบค้น"_s, u"สืบค้นต่อไปตามเงื่อนไขเดิม"_s, u"เลิกงาน/ยกเลิก"_s, u"สืบ..ต่อ"_s};
}

// Up to four words; words beyond the fourth stay part of the fourth.
QStringList nameWords(const QString &text)
{
    QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    while (words.size() > MaxNameWords) {
        const QString last = words.takeLast();
        words.last() += u' ' + last;
    }
    return words;
}

constexpr Qt::Alignment Centred = Qt::AlignCenter;

} // namespace

ProductSearchWindow::ProductSearchWindow(AppState &state, Prompts &prompts, Database &shop, const QString &caption,
                                         QWidget *parent)
    : SearchWindow(state, prompts, productSearchTexts(), parent)
    , m_shop(shop)
{
    if (!caption.isEmpty())
        setWindowTitle(caption);
    QAction *okAll = operationsMenu().addAction(u"เลือกสินค้าทุกรายการ OK All"_s);
    okAll->setShortcut(Qt::Key_F5);
    okAll->setEnabled(false);
    headingLayout().addWidget(new QLabel(u"ประเภท"_s, this));
    m_category = new QComboBox(this);
    m_category->setObjectName(u"CboCategory"_s);
    headingLayout().addWidget(m_category, 2);
    fillCategories();
    connect(m_category, &QComboBox::activated, this, &ProductSearchWindow::categoryChosen);
    showRows(u"SELECT "_s + FullListFields + u" FROM Products ORDER BY ProductCode"_s, {}, fullListColumns());
}

bool ProductSearchWindow::showStock() const
{
    return state().config.showStockInSearch != 0;
}

QList<SearchColumn> ProductSearchWindow::fullListColumns() const
{
    const auto price = [](const QString &caption) { return SearchColumn{caption, 1000, Qt::AlignRight | Qt::AlignVCenter}; };
    return {
        {u"รหัสสินค้า"_s, 2150, Centred},
        {u"ชื่อสินค้า"_s, 4299},
        price(u"ราคา #1"_s),
        price(u"ราคา #2"_s),
        price(u"ราคา #3"_s),
        {u"Balance"_s, 1000, Qt::AlignRight | Qt::AlignVCenter, !showStock()},
        {u"UNIT"_s, 950, Centred},
        {u" VAT "_s, 700, Centred},
        {u" Model "_s, 1200, Centred},
        {u"CAT"_s, 650, Centred},
    };
}

QList<SearchColumn> ProductSearchWindow::categoryColumns() const
{
    QList<SearchColumn> columns = {{u"รหัสสินค้า"_s, 1700}, {u"ชื่อสินค้า"_s, 4200}};
    for (int price = 1; price <= 4; ++price)
        columns.append({u"ราคา #%1"_s.arg(price), 1000, Qt::AlignRight | Qt::AlignVCenter});
    columns.append({u"Balance"_s, 1000, Qt::AlignRight | Qt::AlignVCenter, !showStock()});
    columns.append({u"UNIT"_s, 999});
    for (int hidden = 8; hidden <= 12; ++hidden)
        columns.append({QString(), 0, Qt::AlignLeft, true});
    return columns;
}

void ProductSearchWindow::fillCategories()
{
    m_category->addItem(u"All : แสดงรายชื่อสินค้าทุกประเภท"_s, AllCategories);
    auto rows = m_shop.query(u"SELECT CategoryId, CategoryName FROM ProductCategory ORDER BY CategoryId"_s);
    while (rows && rows->next())
        m_category->addItem(rows->value(1).toString() + u' ' + rows->value(0).toString(), rows->value(0).toInt());
}

void ProductSearchWindow::showRows(const QString &sql, const QVariantList &values,
                                   const QList<SearchColumn> &columns)
{
    QString error;
    if (!QueryRows::load(m_rows, m_shop, sql, values, &error)) {
        prompts().message(Prompts::Icon::Critical, windowTitle(), error);
        return;
    }
    setRows(m_rows, columns);
}

void ProductSearchWindow::categoryChosen(int index)
{
    const int category = m_category->itemData(index).toInt();
    if (category == AllCategories) {
        showRows(u"SELECT "_s + CategoryListFields + u" FROM Products ORDER BY ProductCode"_s, {},
                 categoryColumns());
        return;
    }
    showRows(u"SELECT "_s + CategoryListFields + u" FROM Products WHERE CategoryId = ? ORDER BY ProductCode"_s,
             {category}, categoryColumns());
}

void ProductSearchWindow::searchNameWords(const QString &text)
{
    const QStringList words = nameWords(text);
    if (words.isEmpty())
        return;
    const LikePattern::AllWords all = LikePattern::containingAll(u"ProductName"_s, words);
    showRows(u"SELECT "_s + FullListFields + u" FROM Products WHERE "_s + all.sql
                 + u" ORDER BY ProductName, ProductCode"_s,
             all.values, fullListColumns());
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
    const int width = SearchWindow::openingWidth(column, setupWidth);
    // a name column narrowed too far is widened again
    if (column == 1 && width < NarrowNameTwips)
        return WidenedNameTwips;
    return width;
}

void ProductSearchWindow::codeEntered()
{
    const QString text = codeBox().text().trimmed();
    if (!text.startsWith(u'/') && !text.startsWith(u'\\')) {
        pick();
        return;
    }
    searchNameWords(text.mid(1));
}

void ProductSearchWindow::pick()
{
    const PickedValues picked = PickedValues::fromRow(CodeSearch, list(), currentRow());
    m_picked = picked.text;
    accept();
}

void ProductSearchWindow::findByName()
{
    const std::optional<QString> name =
        prompts().inputText(u"สืบค้นสินค้าโดยระบุชื่อ"_s, u"ระบุชื่อสินค้าในฃ่องข้างล่างนี้..."_s);
    if (!name || name->trimmed().isEmpty())
        return;
    findFirst(1, name->trimmed());
}

namespace ProductSearch {

QString pick(QWidget *parent, AppState &state, Prompts &prompts, Database &shop, const QString &caption)
{
    state.searchMode = CodeSearch;
    ProductSearchWindow window(state, prompts, shop, caption, parent);
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    if (window.exec() != QDialog::Accepted) {
        state.searchMode = 0;
        return {};
    }
    return window.pickedCode();
}

} // namespace ProductSearch
