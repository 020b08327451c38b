/*
 * Builds the product register's widgets: a search line, the product list, a grid with one editor
 * per product field, and tables for the current product's set components and serial numbers. The
 * window reads and writes fields through text and setText, switches between browsing and editing
 * with setEditing, and learns of user edits through fieldEdited, which is raised only for changes
 * the user makes.
 */
#include "products/ui/product_register_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Fields are laid out three to a row, each taking a label column and an editor column.
constexpr int FieldColumns = 3;

QTableView *makeTable(QWidget *parent, const QString &name)
{
    // Every table is read-only with single whole-row selection, so a table's current index always
    // points at one row whose first column the window reads as its key.
    auto *table = new QTableView(parent);
    table->setObjectName(name);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

} // namespace

ProductRegisterForm::ProductRegisterForm(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *searchRow = new QHBoxLayout;
    m_search = new QLineEdit(this);
    m_search->setObjectName(u"txtSearch"_s);
    m_search->setPlaceholderText(u"รหัสสินค้า / รหัสที่สอง / ชื่อสินค้า   ( / ตามด้วยคำในชื่อ )"_s);
    searchRow->addWidget(new QLabel(u"ค้นหา"_s, this));
    searchRow->addWidget(m_search, 1);
    layout->addLayout(searchRow);

    // The vertical splitter stacks the list, the field grid and the components and serials side by
    // side, letting the user resize them against each other.
    auto *splitter = new QSplitter(Qt::Vertical, this);
    m_list = makeTable(splitter, u"grdProducts"_s);
    splitter->addWidget(m_list);
    splitter->addWidget(buildFields());
    auto *parts = new QWidget(splitter);
    auto *partsLayout = new QHBoxLayout(parts);
    auto *setBox = new QGroupBox(u"ส่วนประกอบของสินค้าชุด"_s, parts);
    m_components = makeTable(setBox, u"grdComponents"_s);
    (new QVBoxLayout(setBox))->addWidget(m_components);
    auto *serialBox = new QGroupBox(u"เลขประจำสินค้า (Serial No.)"_s, parts);
    m_serials = makeTable(serialBox, u"grdSerials"_s);
    (new QVBoxLayout(serialBox))->addWidget(m_serials);
    partsLayout->addWidget(setBox);
    partsLayout->addWidget(serialBox);
    splitter->addWidget(parts);
    layout->addWidget(splitter, 1);
}

QWidget *ProductRegisterForm::buildFields()
{
    auto *box = new QGroupBox(u"ข้อมูลสินค้า"_s, this);
    auto *grid = new QGridLayout(box);
    int index = 0;
    for (const ProductFieldInfo &info : ProductFields::all()) {
        QWidget *editor = nullptr;
        // The VAT field is a combo box whose item data is "0", "1" or "2", the same texts
        // ProductValues::fromText accepts; every other field gets a line edit.
        if (info.kind == FieldKind::Vat) {
            m_vat = new QComboBox(box);
            m_vat->addItem(u"0 ไม่มีภาษี"_s, u"0"_s);
            m_vat->addItem(u"1 ภาษีแยกนอก"_s, u"1"_s);
            m_vat->addItem(u"2 ภาษีรวมใน"_s, u"2"_s);
            // activated and textEdited fire only on user action, so filling the boxes through
            // setText or clearFields does not mark the product as changed.
            connect(m_vat, &QComboBox::activated, this, &ProductRegisterForm::fieldEdited);
            editor = m_vat;
        } else {
            auto *line = new QLineEdit(box);
            // A maxLength of 0 or less leaves the line edit's own limit in place.
            if (info.maxLength > 0)
                line->setMaxLength(info.maxLength);
            connect(line, &QLineEdit::textEdited, this, &ProductRegisterForm::fieldEdited);
            m_boxes.insert(info.field, line);
            editor = line;
        }
        editor->setObjectName(u"txt"_s + info.column);
        // Worked case: the fifth field, index 4, lands on row 1 with its label in grid column 2
        // and its editor in column 3.
        const int row = index / FieldColumns;
        const int column = (index % FieldColumns) * 2;
        grid->addWidget(new QLabel(info.thaiHeader, box), row, column);
        grid->addWidget(editor, row, column + 1);
        ++index;
    }
    return box;
}

QString ProductRegisterForm::text(ProductField field) const
{
    if (ProductFields::info(field).kind == FieldKind::Vat)
        return m_vat->currentData().toString();
    return m_boxes.value(field)->text();
}

void ProductRegisterForm::setText(ProductField field, const QString &text)
{
    if (ProductFields::info(field).kind == FieldKind::Vat) {
        // Text matching no item gives findData -1, which std::max turns into the first item, "0".
        m_vat->setCurrentIndex(std::max(0, m_vat->findData(text)));
        return;
    }
    m_boxes.value(field)->setText(text);
}

void ProductRegisterForm::clearFields()
{
    for (QLineEdit *box : std::as_const(m_boxes))
        box->clear();
    m_vat->setCurrentIndex(0);
}

void ProductRegisterForm::setEditing(bool editing, bool adding)
{
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        // The code, and the fields ProductFields marks as set only when a product is added, can be
        // typed only while adding.
        const bool keyOrStock = it.key() == ProductField::Code || ProductFields::isSetOnlyWhenAdded(it.key());
        it.value()->setReadOnly(!editing || (keyOrStock && !adding));
    }
    m_vat->setEnabled(editing);
    // While editing the list and search box are disabled, so the current product cannot change
    // under unsaved edits.
    m_list->setEnabled(!editing);
    m_search->setEnabled(!editing);
}
