/*
 * Builds the system-defaults editor. Three tabs hold the option boxes with number, date and
 * decimal settings, the document numbering grid, and the PromptPay receiver, with a font row and
 * OK and Cancel buttons below them. bind() reads a SystemConfig held by reference and connects
 * each option widget to write back into it at once, so that config must outlive the form, and each
 * call adds another set of connections. showRows() keeps a copy of the numbering rows and fills
 * the grid, cleanCell() normalises dividers and starts as they are typed, and rows() lays the
 * grid's text back over the kept copy.
 */
#include "shopsetup/ui/system_setup_form.h"

#include "core/thai_dates.h"
#include "shopsetup/system_options.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// ColumnCount is the number of columns (five) and sizes the grid.
enum Column { CodeColumn, NameColumn, PrefixColumn, DividerColumn, StartColumn, ColumnCount };

// Each button's id is its position in `texts`, so a checked id is the stored style value itself,
// and bind can look a button up by config.idStyle or config.dateStyle.
QButtonGroup *radioGroup(QWidget *parent, QVBoxLayout *layout, const QStringList &texts, const QString &name)
{
    auto *group = new QButtonGroup(parent);
    for (int index = 0; index < texts.size(); ++index) {
        auto *option = new QRadioButton(texts.at(index), parent);
        option->setObjectName(u"%1_%2"_s.arg(name).arg(index));
        group->addButton(option, index);
        layout->addWidget(option);
    }
    return group;
}

// Items run from 0 to `highest`, so an item's index equals its value; for example, highest 4 gives
// five items, 0 to 4. bind stores the index directly as the number of decimals.
QComboBox *decimalList(QWidget *parent, int highest, const QString &name)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    for (int value = 0; value <= highest; ++value)
        list->addItem(QString::number(value));
    return list;
}

QTableWidgetItem *cell(const QString &text, bool editable)
{
    auto *item = new QTableWidgetItem(text);
    // Only the code column is made read-only; the other cells stay editable.
    if (!editable)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

SystemSetupForm::SystemSetupForm(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *tabs = new QTabWidget(this);
    tabs->addTab(buildOptionsPage(), u"ค่าเริ่มต้นของระบบ"_s);
    tabs->addTab(buildNumberingPage(), u"เลขที่เอกสาร"_s);
    tabs->addTab(buildPromptPayPage(), u"พร้อมเพย์ / PromptPay"_s);
    layout->addWidget(tabs, 1);
    auto *fontRow = new QHBoxLayout;
    m_font = new QLabel(this);
    m_font->setObjectName(u"Label3"_s);
    fontButton = new QToolButton(this);
    fontButton->setText(u"เลือก Font"_s);
    fontButton->setObjectName(u"cmdFont"_s);
    fontRow->addWidget(m_font, 1);
    fontRow->addWidget(fontButton);
    layout->addLayout(fontRow);
    auto *buttons = new QHBoxLayout;
    okButton = new QToolButton(this);
    okButton->setText(u"ตกลง / OK"_s);
    okButton->setObjectName(u"cmdOK"_s);
    cancelButton = new QToolButton(this);
    cancelButton->setText(u"ยกเลิก/Cancel"_s);
    cancelButton->setObjectName(u"cmdCancel"_s);
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
}

QWidget *SystemSetupForm::buildPromptPayPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QFormLayout(page);
    promptPayKind = new QComboBox(page);
    promptPayKind->setObjectName(u"cboPromptPayKind"_s);
    promptPayKind->addItems({u"รหัสพร้อมเพย์: เบอร์มือถือ เลขประจำตัวประชาชน/ผู้เสียภาษี หรือ e-Wallet"_s,
                             u"Biller ID ของบริการรับชำระบิล (เลขที่บิลเป็นเลขอ้างอิง 1)"_s});
    promptPayId = new QLineEdit(page);
    promptPayId->setObjectName(u"txtPromptPayId"_s);
    // The PromptPay id box accepts at most 20 characters.
    promptPayId->setMaxLength(20);
    promptPayMessage = new QLabel(page);
    promptPayMessage->setObjectName(u"lblPromptPayMessage"_s);
    promptPayMessage->setStyleSheet(u"color: #b00000"_s);
    promptPayMessage->setWordWrap(true);
    layout->addRow(u"รับเงินเข้า"_s, promptPayKind);
    layout->addRow(u"รหัส"_s, promptPayId);
    layout->addRow(QString(), promptPayMessage);
    layout->addRow(QString(), new QLabel(u"เว้นว่างไว้ถ้าไม่รับชำระด้วย PromptPay QR"_s, page));
    return page;
}

QWidget *SystemSetupForm::buildOptionsPage()
{
    auto *page = new QWidget(this);
    auto *columns = new QHBoxLayout(page);
    auto *boxes = new QVBoxLayout;
    // Boxes are appended in the order of SystemOptions::boxes(), which bind relies on when it
    // pairs each index with its config member. Hidden boxes stay in the list, and boxes with no
    // config member are disabled.
    for (const SystemOptions::OptionBox &box : SystemOptions::boxes()) {
        auto *check = new QCheckBox(box.caption, page);
        check->setObjectName(u"ChkSystem_%1"_s.arg(box.index));
        check->setVisible(!box.hidden);
        check->setEnabled(box.value != nullptr);
        boxes->addWidget(check);
        m_boxes << check;
    }
    // The sale-detail option has no visible box but is still bound to config.saleDetailEntry.
    m_saleDetail = new QCheckBox(page);
    m_saleDetail->setObjectName(u"ChkSaleDetail"_s);
    m_saleDetail->hide();
    boxes->addStretch(1);
    columns->addLayout(boxes, 2);

    auto *styles = new QVBoxLayout;
    auto *idFrame = new QGroupBox(u"รูปแบบเลขที่เอกสาร"_s, page);
    auto *idLayout = new QVBoxLayout(idFrame);
    idStyles = radioGroup(idFrame, idLayout, SystemOptions::idStyleTexts(), u"OptionIdStyle"_s);
    styles->addWidget(idFrame);
    auto *dateFrame = new QGroupBox(u"รูปแบบวันที่ / Date Style"_s, page);
    auto *dateLayout = new QVBoxLayout(dateFrame);
    dateStyles = radioGroup(dateFrame, dateLayout, SystemOptions::dateStyleTexts(), u"OptDateStyle"_s);
    // Each date style's tooltip shows today's date formatted in that style, using the button's id
    // as the style number.
    for (QAbstractButton *option : dateStyles->buttons())
        option->setToolTip(u"เช่น "_s + ThaiDates::formatDateByStyle(QDate::currentDate(), dateStyles->id(option)));
    styles->addWidget(dateFrame);
    auto *decimals = new QFormLayout;
    qtyDecimals = decimalList(page, 4, u"cboQTY"_s);
    priceDecimals = decimalList(page, 6, u"cboPrice"_s);
    decimals->addRow(u"จุดทศนิยม จำนวนสินค้า"_s, qtyDecimals);
    decimals->addRow(u"จุดทศนิยม จำนวนเงิน"_s, priceDecimals);
    styles->addLayout(decimals);
    styles->addStretch(1);
    columns->addLayout(styles, 1);
    return page;
}

QWidget *SystemSetupForm::buildNumberingPage()
{
    grid = new QTableWidget(0, ColumnCount, this);
    grid->setObjectName(u"grdDocNumber"_s);
    grid->setHorizontalHeaderLabels({u"DocCode"_s, u"DocName"_s, u"DocPreChar"_s, u"DivChar"_s, u"NumStart"_s});
    grid->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    // Edits are cleaned as soon as a cell changes; showRows blocks this while it fills the grid.
    connect(grid, &QTableWidget::cellChanged, this, &SystemSetupForm::cleanCell);
    return grid;
}

void SystemSetupForm::bind(SystemConfig &config)
{
    const QList<SystemOptions::OptionBox> &boxes = SystemOptions::boxes();
    for (int index = 0; index < boxes.size(); ++index) {
        // A null member means the option has no config value; its box stays unchecked and
        // disabled.
        int SystemConfig::*value = boxes.at(index).value;
        if (!value)
            continue;
        m_boxes.at(index)->setChecked(config.*value != 0);
        connect(m_boxes.at(index), &QCheckBox::toggled, this, [&config, value](bool on) { config.*value = on ? 1 : 0; });
    }
    m_saleDetail->setChecked(config.saleDetailEntry != 0);
    connect(m_saleDetail, &QCheckBox::toggled, this, [&config](bool on) { config.saleDetailEntry = on ? 1 : 0; });
    // A stored style with no matching button leaves every radio unchecked. idClicked fires only on
    // user clicks, so setting the check here writes nothing back.
    if (QAbstractButton *style = idStyles->button(config.idStyle))
        style->setChecked(true);
    connect(idStyles, &QButtonGroup::idClicked, this, [&config](int id) { config.idStyle = id; });
    if (QAbstractButton *style = dateStyles->button(config.dateStyle))
        style->setChecked(true);
    connect(dateStyles, &QButtonGroup::idClicked, this, [&config](int id) { config.dateStyle = id; });
    // Each value is shown before its list is connected, so showing the stored value does not
    // itself write to config.
    qtyDecimals->setCurrentIndex(config.qtyDecimals);
    connect(qtyDecimals, &QComboBox::currentIndexChanged, this, [&config](int index) { config.qtyDecimals = index; });
    priceDecimals->setCurrentIndex(config.priceDecimals);
    connect(priceDecimals, &QComboBox::currentIndexChanged, this,
            [&config](int index) { config.priceDecimals = index; });
}

void SystemSetupForm::showRows(const QList<DocNumberRow> &rows)
{
    m_rows = rows;
    // Blocks cellChanged so filling every cell does not run cleanCell on each one.
    const QSignalBlocker blocker(grid);
    grid->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const DocNumberRow &entry = rows.at(row);
        grid->setItem(row, CodeColumn, cell(QString::number(entry.docCode), false));
        grid->setItem(row, NameColumn, cell(entry.docName, true));
        grid->setItem(row, PrefixColumn, cell(entry.prefix, true));
        grid->setItem(row, DividerColumn, cell(entry.divider, true));
        grid->setItem(row, StartColumn, cell(QString::number(entry.numStart), true));
    }
}

void SystemSetupForm::cleanCell(int row, int column)
{
    QTableWidgetItem *item = grid->item(row, column);
    if (!item)
        return;
    // Only the divider and start columns are cleaned. A start is cleaned to a number and turned
    // back into text, so the cell always shows the value that rows() will return.
    const QString cleaned = column == DividerColumn ? DocNumberRows::cleanDivider(item->text())
                            : column == StartColumn ? QString::number(DocNumberRows::cleanNumStart(item->text()))
                                                    : item->text();
    // Text is written only when cleaning changed it, and with signals blocked, so setText does not
    // run cleanCell again.
    if (cleaned != item->text()) {
        const QSignalBlocker blocker(grid);
        item->setText(cleaned);
    }
}

QList<DocNumberRow> SystemSetupForm::rows() const
{
    // Starting from the kept copy preserves docCode and any members the grid does not show. This
    // assumes the grid still has the rows and items that showRows made.
    QList<DocNumberRow> rows = m_rows;
    for (int row = 0; row < rows.size(); ++row) {
        rows[row].docName = grid->item(row, NameColumn)->text();
        rows[row].prefix = grid->item(row, PrefixColumn)->text();
        // Cleaned again here because values loaded by showRows never passed through cleanCell.
        rows[row].divider = DocNumberRows::cleanDivider(grid->item(row, DividerColumn)->text());
        rows[row].numStart = DocNumberRows::cleanNumStart(grid->item(row, StartColumn)->text());
    }
    return rows;
}

void SystemSetupForm::showFont(const QString &name, int size)
{
    m_font->setText(u"Font Name ขณะนี้คือ : "_s + name + u"  ขนาด/Size : "_s + QString::number(size));
}
