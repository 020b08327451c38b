/*
 * Builds the sales screen's widgets into a main window and its two toolbars, then fills them from
 * bill headers, bill totals and customer records. The constructor lays out the order box, the
 * entry toolbar, a header section, the line grid over the caller's model, a totals section holding
 * the card panel, and a hidden status bar. Header and totals boxes all come from one indexed set
 * created up front, so any box index up to LastBox has a widget. Boxes that no section places stay
 * hidden but still receive text. Credit figures go to both the header boxes and the status bar
 * panels.
 */
#include "till/ui/sales_screen_form.h"

#include "core/number_format.h"
#include "core/thai_dates.h"
#include "sale/bill_totals.h"
#include "session/display_font.h"
#include "till/bill_header.h"
#include "till/customer_record.h"
#include "till/sales_screen_rules.h"
#include "widgets/thai_date_edit.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Every money box in the form goes through this one pattern so amounts read alike.
QString money(Money value)
{
    return NumberFormat::withPattern(value, u"##,##0.00"_s);
}

} // namespace

SalesScreenForm::SalesScreenForm(QMainWindow *window, QToolBar *toolbar, QToolBar *toolbar2,
                                 QAbstractItemModel *model)
    : toolbar(toolbar)
{
    invNo = new QLineEdit(toolbar);
    invNo->setObjectName(u"txtInvNo"_s);
    invNo->setReadOnly(true);
    toolbar->addWidget(invNo);
    buildToolbarBoxes(toolbar2);

    // The detail section is added with stretch 1 so the grid takes any spare height, while the
    // header and totals keep their natural size.
    auto *central = new QWidget(window);
    auto *layout = new QVBoxLayout(central);
    auto *header = new QWidget(central);
    header->setObjectName(u"PictSection1"_s);
    buildHeader(header);
    layout->addWidget(header);
    auto *detail = new QWidget(central);
    detail->setObjectName(u"PicDetail"_s);
    buildGrid(detail, model);
    layout->addWidget(detail, 1);
    totalsPanel = new QWidget(central);
    totalsPanel->setObjectName(u"PicChild"_s);
    buildTotals(totalsPanel);
    layout->addWidget(totalsPanel);
    window->setCentralWidget(central);
    buildStatusBar(window);
}

void SalesScreenForm::buildToolbarBoxes(QToolBar *toolbar2)
{
    // The code box is capped at 20 characters. The quantity box starts at "* 1" and, like the hint
    // and car boxes, is read-only.
    code = new QLineEdit(toolbar2);
    code->setObjectName(u"txtCode"_s);
    code->setMaxLength(20);
    toolbar2->addWidget(code);
    auto *hint = new QLineEdit(u"<= ป้อนรหัสสินค้า"_s, toolbar2);
    hint->setObjectName(u"txtStaff"_s);
    hint->setReadOnly(true);
    toolbar2->addWidget(hint);
    qty = new QLineEdit(u"* 1"_s, toolbar2);
    qty->setObjectName(u"txtQty"_s);
    qty->setReadOnly(true);
    toolbar2->addWidget(qty);
    salesman = new QPushButton(u"พนักงาน"_s, toolbar2);
    salesman->setObjectName(u"CmdCar"_s);
    salesman->setToolTip(u"คลิก เพื่อเลือกพนักงานขาย"_s);
    toolbar2->addWidget(salesman);
    car = new QLineEdit(toolbar2);
    car->setObjectName(u"txtCar"_s);
    car->setReadOnly(true);
    toolbar2->addWidget(car);
}

void SalesScreenForm::buildHeader(QWidget *area)
{
    // Every box from 0 to LastBox is created hidden here, before any layout uses field(). Later
    // sections only place and show the ones they need.
    for (int index = 0; index <= LastBox; ++index) {
        auto *box = new QLineEdit(area);
        box->setObjectName(u"txtFields%1"_s.arg(index));
        box->setVisible(false);
        m_fields.insert(index, box);
    }
    auto *grid = new QGridLayout(area);
    grid->addWidget(new QLabel(u"เลขที่บิล"_s, area), 0, 0);
    grid->addWidget(field(BillNoBox), 0, 1);
    saleDate = new ThaiDateEdit(area);
    saleDate->setObjectName(u"DateIssue"_s);
    saleDate->setCalendarPopup(true);
    grid->addWidget(saleDate, 0, 2);
    customerName = new QLineEdit(area);
    customerName->setObjectName(u"txtCustomer0"_s);
    customerName->setMaxLength(50);
    grid->addWidget(customerName, 1, 1, 1, 2);
    customerAddress = new QLineEdit(area);
    customerAddress->setObjectName(u"txtCustomer1"_s);
    grid->addWidget(customerAddress, 2, 1, 1, 2);
    // The three credit captions go in row 1 and their boxes in row 2, at columns 4, 5 and 6. Each
    // object name takes the list size before the append, giving txtCredit0 to txtCredit2.
    int column = 3;
    for (const QString &caption : {u"วงเงินเครดิต"_s, u"ใช้ไป"_s, u"วงเงินคงเหลือ"_s}) {
        auto *box = new QLineEdit(u"0.00"_s, area);
        box->setObjectName(u"txtCredit%1"_s.arg(m_creditBoxes.size()));
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
        grid->addWidget(new QLabel(caption, area), 1, column + 1);
        grid->addWidget(box, 2, column + 1);
        m_creditBoxes.append(box);
        ++column;
    }
    field(CustomerIdBox)->setToolTip(u" 999 = ลูกค้าทั่วไป"_s);
    grid->addWidget(field(CustomerIdBox), 1, 0);
    // The due date label and editor share row 0 with the bill number. They start hidden and only
    // toggleDueDate() shows them.
    m_dueLabel = new QLabel(u"กำหนดชำระเงิน >"_s, area);
    dueDate = new ThaiDateEdit(area);
    dueDate->setObjectName(u"DateRequire"_s);
    dueDate->setCalendarPopup(true);
    grid->addWidget(m_dueLabel, 0, 3);
    grid->addWidget(dueDate, 0, 4);
    m_dueLabel->hide();
    dueDate->hide();
    grid->addWidget(field(AtTimeBox), 1, 3);
    // These three header boxes only display bill data; the cashier cannot type into them.
    for (Box index : {BillNoBox, CustomerIdBox, AtTimeBox}) {
        field(index)->setVisible(true);
        field(index)->setReadOnly(true);
    }
}

void SalesScreenForm::buildGrid(QWidget *area, QAbstractItemModel *model)
{
    auto *layout = new QVBoxLayout(area);
    m_gridCaption = new QLabel(u"จำนวนรายการ"_s, area);
    layout->addWidget(m_gridCaption);
    grid = new QTableView(area);
    grid->setObjectName(u"grdDataGrid"_s);
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::AnyKeyPressed);
    grid->verticalHeader()->hide();
    layout->addWidget(grid);
}

void SalesScreenForm::buildTotals(QWidget *area)
{
    auto *grid = new QGridLayout(area);
    // Each box goes in row 1 under its caption in row 0, at one column per entry, so column ends
    // at 7. The discount amount box has no caption of its own and sits beside the discount rate
    // heading.
    const QList<std::pair<Box, QString>> boxes = {
        {SumTotalBox, u"ราคาก่อนหักส่วนลด"_s}, {DiscountRateBox, u"ส่วนลด (%)"_s}, {DiscountAmountBox, QString()},
        {AfterDiscountBox, u"ราคาหลังหักส่วนลด"_s}, {VatRateBox, u"อัตราภาษี... [%]"_s}, {VatBox, u"ภาษี"_s},
        {RemarksBox, u"หมายเหตุ "_s},
    };
    int column = 0;
    for (const auto &[index, caption] : boxes) {
        grid->addWidget(new QLabel(caption, area), 0, column);
        grid->addWidget(field(index), 1, column);
        field(index)->setVisible(true);
        ++column;
    }
    field(VatRateBox)->setToolTip(u"อัตราภาษีมูลค่าเพิ่ม [%]"_s);
    // These four are computed figures and are read-only. The discount boxes and remarks stay
    // editable here, though applyAccess() may change that for some of them.
    for (Box index : {AfterDiscountBox, VatBox, VatRateBox, SumTotalBox})
        field(index)->setReadOnly(true);
    field(RemarksBox)->setMaxLength(60);
    grand = new QLineEdit(u"0.00"_s, area);
    grand->setObjectName(u"txtGrand"_s);
    grand->setReadOnly(true);
    grand->setAlignment(Qt::AlignRight);
    QFont big = grand->font();
    big.setPointSize(28);
    grand->setFont(big);
    // The grand total spans both rows in the column after the last box. The card panel below spans
    // columns 0 to 6.
    grid->addWidget(grand, 0, column, 2, 1);
    cardPanel = new QWidget(area);
    cardPanel->setObjectName(u"PicCredit"_s);
    buildCardPanel(cardPanel);
    grid->addWidget(cardPanel, 2, 0, 1, column);
}

void SalesScreenForm::buildCardPanel(QWidget *area)
{
    auto *grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    const QList<std::pair<Box, QString>> boxes = {
        {CardNumberBox, u"Card No. :"_s}, {CardNameBox, u"Card Name :"_s}, {CardExpiryBox, u"Expiry :"_s}};
    int column = 0;
    for (const auto &[index, caption] : boxes) {
        // Captions and boxes alternate, so the three pairs fill columns 0 to 5.
        grid->addWidget(new QLabel(caption, area), 0, column++);
        field(index)->setVisible(true);
        grid->addWidget(field(index), 0, column++);
    }
    // The card panel starts hidden; applyAccess() shows it when access.cardPanel is set.
    area->hide();
}

void SalesScreenForm::buildStatusBar(QMainWindow *window)
{
    QStatusBar *bar = window->statusBar();
    bar->setObjectName(u"sbBar"_s);
    // panels 2, 3 and 4: credit limit, credit used and credit remaining
    for (const QString &tip : {u"วงเงินเครดิต"_s, u"ใช้ไป"_s, u"วงเงินคงเหลือ"_s}) {
        auto *panel = new QLabel(u"0.00"_s, bar);
        // The names take the list size plus 2 before the append, giving sbBarPanel2 to
        // sbBarPanel4.
        panel->setObjectName(u"sbBarPanel%1"_s.arg(m_creditPanels.size() + 2));
        panel->setToolTip(tip);
        panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        bar->addPermanentWidget(panel);
        m_creditPanels.append(panel);
    }
    // The bar stays hidden, but showCredit() keeps its panels filled.
    bar->hide();
}

void SalesScreenForm::applyFonts(const DisplayFont &font)
{
    // The customer name and customer id boxes take the family and boldness from DisplayFont at 16
    // points. The six boxes below keep their own family and only grow to 14 points.
    QFont customerFont = customerName->font();
    customerFont.setFamily(font.name);
    customerFont.setBold(font.bold);
    customerFont.setPointSize(16);
    customerName->setFont(customerFont);
    field(CustomerIdBox)->setFont(customerFont);
    for (int index : {2, 3, 4, 6, 8, 9}) {
        QFont totalsFont = field(index)->font();
        totalsFont.setPointSize(14);
        field(index)->setFont(totalsFont);
    }
}

void SalesScreenForm::showHeader(const BillHeader &header, bool billShown)
{
    // With no bill shown, the bill number box is blanked rather than showing the header's id.
    field(BillNoBox)->setText(billShown ? QString::number(header.refferenceId) : QString());
    field(CustomerIdBox)->setText(header.customerId);
    field(AtTimeBox)->setText(header.atTime);
    field(RemarksBox)->setText(header.remarks);
    field(CardNumberBox)->setText(header.spare1);
    field(CardNameBox)->setText(header.spare2);
    field(CardExpiryBox)->setText(header.spare3);
    // The date changes only when a bill is shown and its date key parses; otherwise the editor
    // keeps its previous date. The blocker stops saleDate from signalling a change while it is
    // only displaying the stored date.
    if (const std::optional<QDate> date = ThaiDates::fromDateKey(header.saleDate); billShown && date) {
        const QSignalBlocker blocker(saleDate);
        saleDate->setDate(*date);
    }
}

void SalesScreenForm::showTotals(const BillHeader &header, const BillTotals &totals)
{
    field(SumTotalBox)->setText(money(header.sumTotal));
    // Some figures go through money() and others are written with their own toString(), so their
    // text formats can differ.
    field(LineDiscountsBox)->setText(totals.lineDiscounts.toString());
    field(DiscountAmountBox)->setText(money(header.discount));
    field(DiscountRateBox)->setText(header.discountRate.toString());
    field(AfterDiscountBox)->setText(money(totals.afterDiscount));
    field(VatBox)->setText(money(header.vatTotal));
    field(VatableBox)->setText(header.vatable.toString());
    field(NetAmountBox)->setText(header.netAmount.toString());
    field(BeforeVatBox)->setText(money(totals.beforeVat));
    field(VatRateBox)->setText(QString::number(header.vatRate));
    field(AtTimeBox)->setText(header.atTime);
    // The large grand total box shows the net amount in money format.
    grand->setText(money(header.netAmount));
}

void SalesScreenForm::showCustomer(const CustomerRecord &customer)
{
    customerName->setText(customer.customerName);
    customerAddress->setText(customer.shortAddress());
    showCredit(customer.credit);
}

void SalesScreenForm::showCredit(const CustomerCredit &credit)
{
    // The order limit, used, remaining matches the caption order both lists were built in. Each
    // list holds exactly three widgets, matching the three texts.
    const QStringList texts = {credit.limitText(), credit.usedText(), credit.remainingText()};
    for (int index = 0; index < texts.size(); ++index) {
        m_creditPanels.at(index)->setText(texts.at(index));
        m_creditBoxes.at(index)->setText(texts.at(index));
    }
}

void SalesScreenForm::showLineCount(int lines, const QString &employeeNote)
{
    // For example, 3 lines with note "N" gives "3 Items N".
    m_gridCaption->setText(QString::number(lines) + u" Items "_s + employeeNote);
}

void SalesScreenForm::applyAccess(const SalesScreenRules::BoxAccess &access)
{
    // One entry flag governs the code box, the customer name and two boxes picked by raw index.
    code->setReadOnly(!access.entry);
    saleDate->setEnabled(access.saleDate);
    field(VatRateBox)->setReadOnly(!access.vatRate);
    for (int index : {6, 9})
        field(index)->setReadOnly(!access.entry);
    customerName->setReadOnly(!access.entry);
    cardPanel->setVisible(access.cardPanel);
}

void SalesScreenForm::toggleDueDate()
{
    // The label and editor always switch together, based on whether the editor is hidden now.
    const bool show = dueDate->isHidden();
    dueDate->setVisible(show);
    m_dueLabel->setVisible(show);
}

bool SalesScreenForm::moveFromCustomerBox(QLineEdit *box, int key)
{
    // Down moves on from any box, but Return or Enter moves on only from the address box. So
    // Return in the name box returns false and is left to the caller.
    const bool onward =
        key == Qt::Key_Down || (box == customerAddress && (key == Qt::Key_Return || key == Qt::Key_Enter));
    if (onward) {
        // Moving on goes from the name box to the address box, and from any other box to the code
        // box.
        if (box == customerName)
            customerAddress->setFocus();
        else
            code->setFocus();
        // True tells the caller the key was handled here.
        return true;
    }
    if (key == Qt::Key_Up && box == customerAddress) {
        customerName->setFocus();
        return true;
    }
    return false;
}
