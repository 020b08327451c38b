/*
 * Builds the full tax invoice window's widgets in one vertical layout: the main toolbar, a header
 * grid, a row of currency and print options, the line toolbar with its caption, the line grid, and
 * a totals grid. The widgets stay public and unwired: the window adds actions to the toolbars,
 * connects signals and fills in the text. setBoxOpen locks or opens a box by setting its read-only
 * state and its background colour together.
 */
#include "invoice/ui/invoice_form.h"

#include "widgets/thai_date_edit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The grey of a locked header box.
const QColor LockedBackground(0xE0, 0xE0, 0xE0);

} // namespace

InvoiceForm::InvoiceForm(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    toolBar = new QToolBar(this);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(toolBar);

    auto *header = new QGridLayout;
    layout->addLayout(header);
    // addBox puts the caption in the given column and the box in the next, so each header entry
    // takes a pair of columns.
    invoiceNumber = addBox(header, 0, 0, u"เลขที่ใบกำกับภาษี"_s);
    invoiceNumber->setReadOnly(true);
    header->addWidget(new QLabel(u"วันที่ออกใบกำกับฯ"_s, this), 0, 2);
    issueDate = new ThaiDateEdit(this);
    header->addWidget(issueDate, 0, 3);
    customerId = addBox(header, 1, 0, u"รหัสลูกค้า"_s);
    customerLabel = new QLabel(this);
    header->addWidget(customerLabel, 1, 2, 1, 2);
    chooseCustomer = new QPushButton(u"เลือกลูกค้า"_s, this);
    header->addWidget(chooseCustomer, 1, 4);
    billNumber = addBox(header, 2, 0, u"ใบกำกับฯ อย่างย่อ เลขที่"_s);
    billDate = new QLabel(this);
    header->addWidget(billDate, 2, 2);
    chooseBill = new QPushButton(u"ใบกำกับฯ อย่างย่อ"_s, this);
    chooseBill->setToolTip(u"อ้างถึงใบกำกับภาษีอย่างย่อ เลขที่..."_s);
    header->addWidget(chooseBill, 2, 4);
    saleman = addBox(header, 3, 0, u"พนักงานขาย"_s);
    terms = addBox(header, 3, 2, u"เงื่อนไขการชำระเงิน"_s);
    remarks = addBox(header, 4, 0, u"หมายเหตุ"_s);
    header->addWidget(remarks, 4, 1, 1, 4);

    auto *options = new QHBoxLayout;
    layout->addLayout(options);
    baht = new QRadioButton(u"เงินบาท"_s, this);
    dollar = new QRadioButton(u"US$"_s, this);
    // The group makes the two currency buttons exclusive. Their ids 0 and 1 mirror the curUnit
    // values the window writes for baht and dollars.
    auto *currency = new QButtonGroup(this);
    currency->addButton(baht, 0);
    currency->addButton(dollar, 1);
    // Baht is checked from the start, so one currency is always chosen.
    baht->setChecked(true);
    printDate = new QCheckBox(u"พิมพ์วันที่"_s, this);
    copy = new QCheckBox(u"พิมพ์สำเนา"_s, this);
    english = new QCheckBox(u"อังกฤษ/English"_s, this);
    english->setToolTip(u"พิมพ์ข้อความบางส่วนเป็นภาษาอังกฤษ"_s);
    vatButton = new QPushButton(this);
    // The order of this list is the left-to-right order of the options row.
    for (QWidget *widget : std::initializer_list<QWidget *>{baht, dollar, printDate, copy, english, vatButton})
        options->addWidget(widget);
    options->addStretch();

    lineToolBar = new QToolBar(this);
    lineToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(lineToolBar);
    gridCaption = new QLabel(this);
    layout->addWidget(gridCaption);
    grid = new QTableView(this);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Stretch factor 1 gives the grid all the height the other rows leave over.
    layout->addWidget(grid, 1);

    auto *totals = new QGridLayout;
    layout->addLayout(totals);
    // Passing true right-aligns the amount boxes so their figures line up.
    discountRate = addBox(totals, 0, 0, u"ส่วนลด %"_s, true);
    vatRate = addBox(totals, 1, 0, u"อัตราภาษี %"_s, true);
    sumTotal = addBox(totals, 0, 2, u"รวมราคาสินค้า"_s, true);
    discount = addBox(totals, 1, 2, u"ส่วนลด"_s, true);
    afterDiscount = addBox(totals, 2, 2, u"ราคาสินค้าหลังหักส่วนลด "_s, true);
    vatAmount = addBox(totals, 3, 2, u"ภาษีมูลค่าเพิ่ม"_s, true);
    withVat = addBox(totals, 4, 2, u"ราคาสินค้ารวมภาษีมูลค่าเพิ่ม"_s, true);
    // The computed totals can never be typed into. discountRate, vatRate and discount stay
    // typeable here, and the window locks or opens them with setBoxOpen.
    for (QLineEdit *box : {sumTotal, afterDiscount, vatAmount, withVat})
        box->setReadOnly(true);
}

QLineEdit *InvoiceForm::addBox(QGridLayout *layout, int row, int column, const QString &caption, bool amount)
{
    layout->addWidget(new QLabel(caption, this), row, column);
    auto *box = new QLineEdit(this);
    if (amount)
        box->setAlignment(Qt::AlignRight);
    layout->addWidget(box, row, column + 1);
    return box;
}

void InvoiceForm::setBoxOpen(QLineEdit *box, bool open)
{
    box->setReadOnly(!open);
    QPalette palette = box->palette();
    // An open box takes the style's standard base colour rather than its previous one, so
    // reopening a box fully undoes the grey.
    palette.setColor(QPalette::Base, open ? box->style()->standardPalette().color(QPalette::Base) : LockedBackground);
    box->setPalette(palette);
}
