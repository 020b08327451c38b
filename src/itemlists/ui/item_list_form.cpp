/*
 * Builds the register's widgets in one vertical layout: the toolbar, a row holding the label and
 * the category drop-down, a bold centred caption, and the grid, which takes all the spare height.
 * setGridEditable switches the grid between locked grey and open white. applyColumns hides and
 * sizes the grid's columns from the ItemRowsModel set on it, so it must run after that model has
 * been reset for a new list.
 */
#include "itemlists/ui/item_list_form.h"

#include "itemlists/ui/item_rows_model.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Code columns and columns with a number format get the narrow width, and every other column the
// wide one. For example, a Code column and a Rate1 column with a pattern get 110, and a Name
// column gets 320.
constexpr int CodeWidth = 110;
constexpr int TextWidth = 320;

} // namespace

ItemListForm::ItemListForm(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(u"tbToolBar"_s);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    layout->addWidget(m_toolBar);

    auto *choice = new QHBoxLayout;
    auto *label = new QLabel(u"โปรดเลือก... หัวข้อรายการที่ต้องการปรับปรุง แก้ไข"_s, this);
    m_titles = new QComboBox(this);
    m_titles->setObjectName(u"ComboTitle"_s);
    m_titles->setPlaceholderText(u"เลือกรายการ"_s);
    // Reserves room for at least 40 characters, so the drop-down does not shrink to fit its
    // shortest title.
    m_titles->setMinimumContentsLength(40);
    label->setBuddy(m_titles);
    choice->addWidget(label);
    choice->addWidget(m_titles, 1);
    layout->addLayout(choice);

    m_caption = new QLabel(this);
    m_caption->setObjectName(u"lblGridCaption"_s);
    m_caption->setAlignment(Qt::AlignCenter);
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    layout->addWidget(m_caption);

    m_grid = new QTableView(this);
    m_grid->setObjectName(u"grdDataGrid"_s);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The last column fills whatever width is left over, whatever applyColumns gave it.
    m_grid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_grid, 1);
    // The grid starts locked; it opens only when the window enters editing.
    setGridEditable(false);
}

void ItemListForm::setGridEditable(bool editable)
{
    QPalette palette = m_grid->palette();
    palette.setColor(QPalette::Base, editable ? QColor(Qt::white) : QColor(0xE0, 0xE0, 0xE0));
    m_grid->setPalette(palette);
    // AnyKeyPressed lets typing on the current cell start editing it directly.
    m_grid->setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                           | QAbstractItemView::AnyKeyPressed
                                     : QAbstractItemView::NoEditTriggers);
}

void ItemListForm::applyColumns()
{
    const auto *model = qobject_cast<const ItemRowsModel *>(m_grid->model());
    // Without an ItemRowsModel on the grid, the columns are left as they are.
    if (!model)
        return;
    const QList<ItemColumn> &columns = model->columns();
    for (int column = 0; column < columns.size(); ++column) {
        m_grid->setColumnHidden(column, columns.at(column).hidden);
        const bool narrow = columns.at(column).field == ItemField::Code || !columns.at(column).format.isEmpty();
        m_grid->setColumnWidth(column, narrow ? CodeWidth : TextWidth);
    }
}
