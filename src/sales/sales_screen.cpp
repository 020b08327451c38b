/*
 * Main sales window of the till: menus, two toolbars, a header with bill number, date and customer
 * boxes, the bill grid and a totals panel, each command wired to a slot. The bill itself lives in
 * m_session; the window shows it with showBill, refreshLines and showTotals, and refreshCommands
 * enables commands from whether the bill is open, unlocked by a supervisor or paid on screen.
 * Payment runs through m_paymentFlow, printing through m_printing and the drawer and customer
 * display through m_devices. The setters run after construction, start() before use, and
 * closeEvent offers a save, restores the date style and emits closed().
 */
#include "sales_screen.h"

#include "app_state.h"
#include "bill_grid_columns.h"
#include "bill_grid_model.h"
#include "bill_housekeeping.h"
#include "change_window.h"
#include "customer_lists.h"
#include "customer_credit.h"
#include "customer_display.h"
#include "cash_drawer.h"
#include "device_commands.h"
#include "display_messages.h"
#include "doc_number.h"
#include "failure_log.h"
#include "number_format.h"
#include "customer_choice.h"
#include "number_keypad.h"
#include "payment_flow.h"
#include "price_pick.h"
#include "product_catalog.h"
#include "product_search.h"
#include "prompts.h"
#include "purchase_history_window.h"
#include "serial_number_panel.h"
#include "shop_bank_directory.h"
#include "shop_lookups.h"
#include "stock_notice.h"
#include "table_search.h"
#include "thai_date_edit.h"
#include "thai_dates.h"
#include "twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace BillGridColumns;

namespace {

// Grouped thousands with two decimals; every amount shown in a box or on the customer display goes
// through money() with this pattern.
const QString MoneyPattern = u"##,##0.00"_s;
// The settings section every key read or written on this screen belongs to.
const QString Settings = SettingsStore::SettingsSection;
// Row height floor in twips, applied both to the font-based height in readSettings and to a typed
// height in setRowHeight.
constexpr int MinimumRowHeight = 340;
// Job codes given to the approval request: the unlock one with the shown bill's number and total,
// the search one with bill 0 and an empty amount.
constexpr int SupervisorUnlockJob = 7;
constexpr int SupervisorSearchJob = 9;

QString money(Money value)
{
    return NumberFormat::withPattern(value, MoneyPattern);
}

// Built once in the constructor; m_session and the payment flow work from this context, with the
// posRight1 right passed on as 1 or 0.
SalesContext contextOf(AppState &state)
{
    return SalesContext{*state.shopDb, *state.workDb, state.config, state.employee.id, state.employee.name,
                        state.employee.right, state.employee.rights.posRight1 ? 1 : 0, state.shop.branch};
}

} // namespace

// m_context is built before m_session, which takes it. The payment flow shares m_session,
// m_context and m_payment with the window, and finishPayment later reads m_payment's received and
// change.
SalesScreenWindow::SalesScreenWindow(AppState &state, Prompts &prompts, DeviceCommands &devices,
                                     ApprovalRequest approve, QWidget *parent)
    : QMainWindow(parent)
    , m_state(state)
    , m_prompts(prompts)
    , m_devices(devices)
    , m_approve(std::move(approve))
    , m_context(contextOf(state))
    , m_session(m_context)
{
    setObjectName(u"frmRIDEvi23T"_s);
    setWindowTitle(u"ขายหน้าร้าน "_s + state.appTitle);
    buildMenus();
    buildToolbars();
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    auto *header = new QWidget(central);
    header->setObjectName(u"PictSection1"_s);
    // buildHeader creates all 25 field boxes, which buildTotals and buildCardPanel then place, so
    // the header is built before the totals.
    buildHeader(header);
    layout->addWidget(header);
    auto *detail = new QWidget(central);
    detail->setObjectName(u"PicDetail"_s);
    buildGrid(detail);
    layout->addWidget(detail, 1);
    m_totalsPanel = new QWidget(central);
    m_totalsPanel->setObjectName(u"PicChild"_s);
    buildTotals(m_totalsPanel);
    layout->addWidget(m_totalsPanel);
    setCentralWidget(central);
    buildStatusBar();
    // The keypad stays hidden until the quantity box is clicked, as eventFilter arranges.
    m_keypad = new NumberKeypad(this);
    m_keypad->hide();
    connect(m_keypad, &NumberKeypad::keyPressed, this, &SalesScreenWindow::keypadKey);
    m_notice = new StockNoticeWindow(state.settings(), this);
    m_banks = std::make_unique<ShopBankDirectory>(*state.shopDb, state, prompts, this);
    m_paymentFlow = std::make_unique<PaymentFlow>(m_session, m_context, m_payment, prompts, *m_banks,
                                                  state.settings(), this);
    m_printing = std::make_unique<BillPrinting>(*state.workDb, *state.shopDb, state.settings(), state.appPath,
                                                prompts, this);
    m_pickHeldBill = HeldBillCommands::pickerInTableSearch(this, state, prompts, m_context);
    m_pickBill = BillListPick::inTableSearch(this, state, prompts, *state.shopDb);
    // Built last because CustomerChoice's row-count callback reads m_model, which buildGrid
    // creates.
    buildPanels();
}

SalesScreenWindow::~SalesScreenWindow() = default;

// These forward to objects made in the constructor, so they may be called any time after it.
void SalesScreenWindow::setDialogRunner(DialogRunner runner)
{
    m_paymentFlow->setDialogRunner(std::move(runner));
}

void SalesScreenWindow::setCustomerPicker(CustomerPicker picker)
{
    m_customers->setPicker(std::move(picker));
}

void SalesScreenWindow::setReportRunner(BillPrinting::ReportRunner runner)
{
    m_printing->setReportRunner(std::move(runner));
}

// Each menu command is kept in m_commands under its object name, which command(), enable() and the
// settings code use to find it. A command with no slot stays disabled.
QAction *SalesScreenWindow::addCommand(QMenu *menu, const QString &name, const QString &caption,
                                       const QKeySequence &shortcut, void (SalesScreenWindow::*slot)())
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    if (slot)
        connect(action, &QAction::triggered, this, slot);
    else
        action->setEnabled(false); // its window comes with a register still to be built
    m_commands.insert(name, action);
    return action;
}

// Toolbar actions are kept in m_buttons by key the same way, for button() and enable().
QAction *SalesScreenWindow::addButton(QToolBar *toolbar, const QString &key, const QString &text,
                                      void (SalesScreenWindow::*slot)())
{
    QAction *action = toolbar->addAction(text, this, slot);
    action->setObjectName(key);
    m_buttons.insert(key, action);
    return action;
}

// The button must already be on m_toolbar, since its widget is found there. A right click opens
// the layout file choice for that layout, while a left click still runs the button's own slot.
void SalesScreenWindow::chooseLayoutOnRightClick(const QString &key, BillLayout layout)
{
    QWidget *buttonWidget = m_toolbar->widgetForAction(button(key));
    buttonWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(buttonWidget, &QWidget::customContextMenuRequested, this, [this, layout] { m_printing->chooseLayout(layout); });
}

void SalesScreenWindow::buildMenus()
{
    QMenu *operate = menuBar()->addMenu(u"(1) ปฏิบัติการขาย"_s);
    operate->setObjectName(u"mnuOperate"_s);
    addCommand(operate, u"mnuFileNew"_s, u"1.1 เปิดบิลใหม่ Add New"_s, Qt::Key_F1, &SalesScreenWindow::openNewBill);
    addCommand(operate, u"mnuSytemHome"_s, u"1.2 กลับสู่ช่องป้อนรหัสสินค้า"_s, Qt::Key_F2,
               &SalesScreenWindow::backToCodeBox);
    addCommand(operate, u"mnuOperatePrice"_s, u"1.3 แสดง=>เลือกราคาสินค้า"_s, Qt::Key_F3,
               &SalesScreenWindow::choosePrice);
    addCommand(operate, u"mnuFileSerial"_s, u"1.4 ป้อน Serial No. ของสินค้า"_s, Qt::Key_F4,
               &SalesScreenWindow::toggleSerialPanel);
    operate->addSeparator();
    addCommand(operate, u"mnuMember"_s, u"1.5 ระบุสมาชิก / ลูกค้า"_s, Qt::Key_F8, &SalesScreenWindow::toggleMemberPanel);
    addCommand(operate, u"mnuFileCustomerNew"_s, u"1.6 เพิ่มลูกค้ารายใหม่"_s, {}, nullptr);
    addCommand(operate, u"mnuFileCustomer1"_s, u"1.7 เลือกลูกค้า/สมาชิก (ระบุรหัส)"_s, {},
               &SalesScreenWindow::chooseCustomerByCode);
    addCommand(operate, u"mnuFileCustomer2"_s, u"1.8 เลือกลูกค้า/สมาชิก (ระบุชื่อ)"_s, {},
               &SalesScreenWindow::chooseCustomerByName);
    operate->addSeparator();
    addCommand(operate, u"mnuOperateSave"_s, u"1.9 บันทึกข้อมูล Save Data"_s, Qt::CTRL | Qt::Key_S,
               &SalesScreenWindow::saveWithQuestion);
    addCommand(operate, u"mnuFindAll"_s, u"1.10 สืบค้นบิลทั้งหมด Find All"_s, Qt::CTRL | Qt::Key_A,
               &SalesScreenWindow::findAllBills);
    addCommand(operate, u"mnuOperateFind"_s, u"1.11 สืบค้นบิลขาย Find A Bill"_s, Qt::CTRL | Qt::Key_F,
               &SalesScreenWindow::findBill);
    addCommand(operate, u"mnuPromotion"_s, u"1.12 Special Mission (Especially)"_s, {}, nullptr);
    operate->addSeparator();
    addCommand(operate, u"mnuOperateExit"_s, u"X. เลิกงาน / Exit"_s, Qt::CTRL | Qt::Key_F4,
               &SalesScreenWindow::closeCommand);

    QMenu *print = menuBar()->addMenu(u"(2) แสดงและพิมพ์เอกสาร"_s);
    print->setObjectName(u"mnuPrint"_s);
    addCommand(print, u"mnuOperateChange"_s, u"2.1 รับเงินสด=>คิดเงินทอน"_s, Qt::Key_F5, &SalesScreenWindow::payInCash);
    addCommand(print, u"mnuOperateCredit"_s, u"2.2 ชำระด้วย บัตรเครดิต"_s, Qt::Key_F6, &SalesScreenWindow::payByCard);
    addCommand(print, u"mnuTF"_s, u"2.3 ชำระด้วย เงินโอน T/F"_s, Qt::Key_F7, &SalesScreenWindow::payByTransfer);
    addCommand(print, u"mnuOperateReceipt"_s, u"2.4 พิมพ์ใบเสร็จรับเงิน"_s, Qt::CTRL | Qt::Key_P,
               &SalesScreenWindow::printReceipt);
    print->addSeparator();
    addCommand(print, u"mnuOperatePause"_s, u"2.5 หยุดพักบิล  Pause"_s, Qt::Key_F11, &SalesScreenWindow::holdBill);
    addCommand(print, u"mnuOperateReBill"_s, u"2.6 เปิดบิลที่หยุดพักไว้"_s, Qt::Key_F12, &SalesScreenWindow::recallBill);
    addCommand(print, u"mnuOperateThank"_s, u"2.7 Thank Message"_s, Qt::CTRL | Qt::Key_F11,
               &SalesScreenWindow::showThanks);
    addCommand(print, u"mnuOperateStandby"_s, u"2.8 Stand by Message"_s, Qt::CTRL | Qt::Key_F12,
               &SalesScreenWindow::showStandby);
    print->addSeparator();
    addCommand(print, u"mnuOperatePreview"_s, u"2.9 ดูใบกำกับภาษี (Preview)"_s, Qt::CTRL | Qt::Key_I,
               &SalesScreenWindow::previewInvoice);
    addCommand(print, u"mnuOperateInvPre"_s, u"2.10 ดูใบเสร็จรับเงิน (Preview)"_s, Qt::CTRL | Qt::Key_R,
               &SalesScreenWindow::previewReceipt);
    addCommand(print, u"mnuOperatePrinter"_s, u"2.11 เลือกเครื่องพิมพ์สำเนา"_s, {}, &SalesScreenWindow::chooseCopyPrinter);
    addCommand(print, u"mnuSupervisor"_s, u"2.12 สำหรับผู้ดูแลระบบ"_s, Qt::CTRL | Qt::Key_Z,
               &SalesScreenWindow::supervisorUnlock);

    QMenu *system = menuBar()->addMenu(u"(3) กำหนดค่าเริ่มต้นของระบบ"_s);
    system->setObjectName(u"mnuSystem"_s);
    addCommand(system, u"mnuOperateDisCount"_s, u"3.0 กำหนดส่วนลดเฉพาะกิจ (%)"_s, {},
               &SalesScreenWindow::setDefaultDiscount)
        ->setVisible(false);
    addCommand(system, u"mnuSytemDrawer"_s, u"3.1 กำหนดค่าพอร์ตของลิ้นชัก [Cash Drawer]"_s, {},
               &SalesScreenWindow::editDrawerPort);
    addCommand(system, u"mnuSytemDoor1"_s, u"3.2 ไม่เปิดลิ้นชัก"_s, {}, &SalesScreenWindow::drawerMode1);
    addCommand(system, u"mnuSytemDoor2"_s, u"3.3 เปิดลิ้นชักเมื่อรับชำระเงิน"_s, {}, &SalesScreenWindow::drawerMode2);
    addCommand(system, u"mnuSytemDoor3"_s, u"3.4 เปิดลิ้นชักผ่านเครื่องพิมพ์ (โดยตรง)"_s, {},
               &SalesScreenWindow::drawerMode3);
    addCommand(system, u"mnuSytemDoor4"_s, u"3.5 เปิดลิ้นชักผ่านเครื่องพิมพ์ (ผ่านฟอร์ม)"_s, {},
               &SalesScreenWindow::drawerMode4);
    addCommand(system, u"mnuSystemOpenDrawer"_s, u"3.6 เปิดลิ้นชัก Open Drawer"_s, Qt::CTRL | Qt::Key_O,
               &SalesScreenWindow::openDrawer);
    system->addSeparator();
    addCommand(system, u"mnuSytemPrinter"_s, u"3.7 เลือกกำหนดเครื่องพิมพ์"_s, {}, &SalesScreenWindow::chooseReceiptPrinter);
    addCommand(system, u"mnuSytemPrintChange"_s, u"3.8 พิมพ์ใบกำกับฯ เมื่อรับชำระเงิน"_s, {},
               &SalesScreenWindow::togglePrintTime);
    addCommand(system, u"mnuPrint2C"_s, u"3.9 พิมพ์บิล 2 ชุด  Print 2 Copies of Each Bill"_s, {},
               &SalesScreenWindow::togglePrint2Copies);
    system->addSeparator();
    addCommand(system, u"mnuSytemPortDSP"_s, u"3.10 กำหนดค่าพอร์ตของ Customer Display"_s, {},
               &SalesScreenWindow::editDisplayPort);
    addCommand(system, u"mnuSytemDSP"_s, u"3.11 แสดง Customer Display"_s, {}, &SalesScreenWindow::toggleDisplay);
    system->addSeparator();
    addCommand(system, u"mnuSytemEdit"_s, u"3.12 อนุญาตให้แก้ไขราคาหน้าบิล"_s, {},
               &SalesScreenWindow::toggleFrontEdit);
    addCommand(system, u"mnuSytemToolbar"_s, u"3.13 แสดงแถบคำสั่ง (Tool bar)"_s, {},
               &SalesScreenWindow::toggleToolbar);
    addCommand(system, u"mnuSytemDue"_s, u"3.14 กำหนดวันครบกำหนดชำระเงิน Due Date"_s, Qt::SHIFT | Qt::Key_F11,
               &SalesScreenWindow::toggleDueDate);
    addCommand(system, u"mnuPerPage"_s, u"3.15 กำหนด จำนวนรายการ / 1 หน้าดาษ (เฉพาะบางรายเท่านั้น)"_s, {},
               &SalesScreenWindow::setPerPage);
    addCommand(system, u"mnuRowHeigh"_s, u"3.16 Set Heigh of Row in Table"_s, {}, &SalesScreenWindow::setRowHeight);
    // These toggle: Qt flips the check before triggered is sent, so each toggle slot reads the new
    // state from isChecked().
    for (const QString &name : {u"mnuSytemDoor1"_s, u"mnuSytemDoor2"_s, u"mnuSytemDoor3"_s, u"mnuSytemDoor4"_s,
                                u"mnuSytemPrintChange"_s, u"mnuPrint2C"_s, u"mnuSytemDSP"_s, u"mnuSytemEdit"_s,
                                u"mnuSytemToolbar"_s})
        command(name)->setCheckable(true);
}

// The Invoice button takes payment in cash as F5 does; its right click chooses the invoice layout.
// m_toolbar can be hidden through setting FToolbar, while m_toolbar2 holds the code box and stays
// shown.
void SalesScreenWindow::buildToolbars()
{
    m_toolbar = addToolBar(u"tbToolBar"_s);
    m_toolbar->setObjectName(u"tbToolBar"_s);
    addButton(m_toolbar, u"AddNew"_s, u"Add A New Bill"_s, &SalesScreenWindow::openNewBill);
    addButton(m_toolbar, u"Member"_s, u"Select Customers"_s, &SalesScreenWindow::chooseFromAllCustomers);
    addButton(m_toolbar, u"Invoice"_s, u"Print Tax Invoice (ABB.)"_s, &SalesScreenWindow::payInCash);
    addButton(m_toolbar, u"Receipt"_s, u"Print Receipt"_s, &SalesScreenWindow::printReceipt);
    addButton(m_toolbar, u"Search"_s, u"Search Bills"_s, &SalesScreenWindow::searchRecentBills);
    addButton(m_toolbar, u"Close"_s, u"Close"_s, &SalesScreenWindow::closeCommand);
    chooseLayoutOnRightClick(u"Invoice"_s, BillLayout::AbbreviatedInvoice);
    chooseLayoutOnRightClick(u"Receipt"_s, BillLayout::Receipt);
    m_invNo = new QLineEdit(m_toolbar);
    m_invNo->setObjectName(u"txtInvNo"_s);
    m_invNo->setReadOnly(true);
    m_toolbar->addWidget(m_invNo);

    // The break puts the second toolbar on its own row below the first.
    addToolBarBreak();
    m_toolbar2 = addToolBar(u"tbToolbar2"_s);
    m_toolbar2->setObjectName(u"tbToolbar2"_s);
    addButton(m_toolbar2, u"Cash"_s, u"Cash"_s, &SalesScreenWindow::payInCash);
    addButton(m_toolbar2, u"Credit"_s, u"Credit"_s, &SalesScreenWindow::payByCard);
    addButton(m_toolbar2, u"TF"_s, u"Transfer Money"_s, &SalesScreenWindow::payByTransfer);
    addButton(m_toolbar2, u"Delete"_s, u"Delete"_s, &SalesScreenWindow::deleteLineAsked);
    addButton(m_toolbar2, u"Save"_s, u"Save"_s, &SalesScreenWindow::saveAndLeave);
    m_code = new QLineEdit(m_toolbar2);
    m_code->setObjectName(u"txtCode"_s);
    m_code->setMaxLength(20);
    // The filter turns a double click in the code box into an entry of "."; the one on m_qty opens
    // the keypad on a click.
    m_code->installEventFilter(this);
    connect(m_code, &QLineEdit::returnPressed, this, &SalesScreenWindow::codeEntered);
    m_toolbar2->addWidget(m_code);
    auto *hint = new QLineEdit(u"<= ป้อนรหัสสินค้า"_s, m_toolbar2);
    hint->setObjectName(u"txtStaff"_s);
    hint->setReadOnly(true);
    m_toolbar2->addWidget(hint);
    m_qty = new QLineEdit(u"* 1"_s, m_toolbar2);
    m_qty->setObjectName(u"txtQty"_s);
    m_qty->setReadOnly(true);
    m_qty->installEventFilter(this);
    m_toolbar2->addWidget(m_qty);
    auto *salesman = new QPushButton(u"พนักงาน"_s, m_toolbar2);
    salesman->setObjectName(u"CmdCar"_s);
    salesman->setToolTip(u"คลิก เพื่อเลือกพนักงานขาย"_s);
    connect(salesman, &QPushButton::clicked, this, &SalesScreenWindow::chooseSalesman);
    m_toolbar2->addWidget(salesman);
    m_car = new QLineEdit(m_toolbar2);
    m_car->setObjectName(u"txtCar"_s);
    m_car->setReadOnly(true);
    m_toolbar2->addWidget(m_car);
}

// Twenty-five boxes txtFields0 to txtFields24 are made and hidden. Boxes 0, 1 and 17 show here,
// seven more in the totals and 13 to 15 on the card panel; the rest stay hidden but showTotals
// still writes some of them.
void SalesScreenWindow::buildHeader(QWidget *area)
{
    for (int index = 0; index <= 24; ++index) {
        auto *box = new QLineEdit(area);
        box->setObjectName(u"txtFields%1"_s.arg(index));
        box->setVisible(false);
        m_fields.insert(index, box);
    }
    auto *grid = new QGridLayout(area);
    grid->addWidget(new QLabel(u"เลขที่บิล"_s, area), 0, 0);
    grid->addWidget(field(0), 0, 1);
    m_saleDate = new ThaiDateEdit(area);
    m_saleDate->setObjectName(u"DateIssue"_s);
    m_saleDate->setCalendarPopup(true);
    grid->addWidget(m_saleDate, 0, 2);
    // Any date change not blocked writes the date key into the session's header, including
    // start()'s setDate; showBill blocks it while showing a stored bill's date.
    connect(m_saleDate, &QDateEdit::dateChanged, this,
            [this](QDate date) { m_session.editableHeader().saleDate = ThaiDates::dateKey(date); });
    m_customerName = new QLineEdit(area);
    m_customerName->setObjectName(u"txtCustomer0"_s);
    m_customerName->setMaxLength(50);
    m_customerName->installEventFilter(this);
    connect(m_customerName, &QLineEdit::returnPressed, this, &SalesScreenWindow::buyerNameEntered);
    grid->addWidget(m_customerName, 1, 1, 1, 2);
    m_customerAddress = new QLineEdit(area);
    m_customerAddress->setObjectName(u"txtCustomer1"_s);
    m_customerAddress->installEventFilter(this);
    grid->addWidget(m_customerAddress, 2, 1, 1, 2);
    // The credit boxes take grid columns 4 to 6, under captions in row 1.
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
    field(1)->setToolTip(u" 999 = ลูกค้าทั่วไป"_s);
    grid->addWidget(field(1), 1, 0);
    m_dueLabel = new QLabel(u"กำหนดชำระเงิน >"_s, area);
    m_dueDate = new ThaiDateEdit(area);
    m_dueDate->setObjectName(u"DateRequire"_s);
    m_dueDate->setCalendarPopup(true);
    connect(m_dueDate, &QDateEdit::dateChanged, this,
            [this](QDate date) { m_session.editableHeader().dueDate = ThaiDates::dateKey(date); });
    grid->addWidget(m_dueLabel, 0, 3);
    grid->addWidget(m_dueDate, 0, 4);
    // The due date stays hidden until toggleDueDate shows it.
    m_dueLabel->hide();
    m_dueDate->hide();
    grid->addWidget(field(17), 1, 3);
    for (int index : {0, 1, 17})
        field(index)->setVisible(true);
    field(0)->setReadOnly(true);
    field(1)->setReadOnly(true);
    field(17)->setReadOnly(true);
}

void SalesScreenWindow::buildGrid(QWidget *area)
{
    auto *layout = new QVBoxLayout(area);
    m_gridCaption = new QLabel(u"จำนวนรายการ"_s, area);
    layout->addWidget(m_gridCaption);
    m_grid = new QTableView(area);
    m_grid->setObjectName(u"grdDataGrid"_s);
    // Each cell edit goes through editLine; the model gets its return value, true only when the
    // session changed the line.
    m_model = new BillGridModel(
        m_session.lines(),
        [this](int serialNo, LineField lineField, const QString &text) { return editLine(serialNo, lineField, text); },
        this);
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed);
    m_grid->verticalHeader()->hide();
    m_grid->installEventFilter(this);
    // Widths are stored in twips for column 1 onwards, which readSettings restores; m_closing
    // stops writes once closeEvent has begun.
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (column >= 1 && !m_closing)
            m_state.settings().setNumber(Settings, widthKey(column), Twips::fromPixels(width));
    });
    // Double-clicking a product name lists what the bill's customer bought of that product before;
    // without a customer or a line nothing happens.
    connect(m_grid, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.column() != ProductName)
            return;
        const std::optional<BillLine> line = m_model->lineAt(index.row());
        const QString customer = m_session.header().customerId.trimmed();
        if (!line || customer.isEmpty())
            return;
        const auto rows = PurchaseHistory::rows(m_context.shopDb, customer, line->productCode);
        if (!rows) {
            fail(m_context.shopDb.lastError());
            return;
        }
        PurchaseHistoryWindow history(ShopLookups::customerNameOf(m_context.shopDb, customer), line->productName,
                                      *rows, this);
        history.exec();
    });
    layout->addWidget(m_grid);
}

// Pairs of field index and caption laid out left to right; box 9, the discount amount, has no
// caption and sits beside the percent in box 6.
void SalesScreenWindow::buildTotals(QWidget *area)
{
    auto *grid = new QGridLayout(area);
    const QList<std::pair<int, QString>> boxes = {
        {8, u"ราคาก่อนหักส่วนลด"_s}, {6, u"ส่วนลด (%)"_s}, {9, QString()}, {2, u"ราคาหลังหักส่วนลด"_s},
        {7, u"อัตราภาษี... [%]"_s},   {3, u"ภาษี"_s},       {20, u"หมายเหตุ "_s},
    };
    int column = 0;
    for (const auto &[index, caption] : boxes) {
        grid->addWidget(new QLabel(caption, area), 0, column);
        grid->addWidget(field(index), 1, column);
        field(index)->setVisible(true);
        ++column;
    }
    field(7)->setToolTip(u"อัตราภาษีมูลค่าเพิ่ม [%]"_s);
    for (int index : {2, 3, 7, 8})
        field(index)->setReadOnly(true);
    field(20)->setMaxLength(60);
    connect(field(6), &QLineEdit::returnPressed, this, &SalesScreenWindow::discountRateEntered);
    connect(field(9), &QLineEdit::returnPressed, this, &SalesScreenWindow::discountAmountEntered);
    // textEdited fires only on the cashier's typing, so showBill's setText does not write the
    // remarks back.
    connect(field(20), &QLineEdit::textEdited, this,
            [this](const QString &text) { m_session.editableHeader().remarks = text; });
    m_grand = new QLineEdit(u"0.00"_s, area);
    m_grand->setObjectName(u"txtGrand"_s);
    m_grand->setReadOnly(true);
    m_grand->setAlignment(Qt::AlignRight);
    QFont big = m_grand->font();
    big.setPointSize(28);
    m_grand->setFont(big);
    // The grand total spans both rows at the right; the card panel takes a full row beneath.
    grid->addWidget(m_grand, 0, column, 2, 1);
    m_cardPanel = new QWidget(area);
    m_cardPanel->setObjectName(u"PicCredit"_s);
    buildCardPanel(m_cardPanel);
    grid->addWidget(m_cardPanel, 2, 0, 1, column);
}

// Card number, name and expiry go into the header's three spare fields as typed. The panel is
// hidden here and shown by refreshCommands only while a supervisor edits.
void SalesScreenWindow::buildCardPanel(QWidget *area)
{
    auto *grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    const QList<std::pair<int, QString>> boxes = {
        {13, u"Card No. :"_s}, {14, u"Card Name :"_s}, {15, u"Expiry :"_s}};
    int column = 0;
    for (const auto &[index, caption] : boxes) {
        grid->addWidget(new QLabel(caption, area), 0, column++);
        field(index)->setVisible(true);
        grid->addWidget(field(index), 0, column++);
    }
    connect(field(13), &QLineEdit::textEdited, this,
            [this](const QString &text) { m_session.editableHeader().spare1 = text; });
    connect(field(14), &QLineEdit::textEdited, this,
            [this](const QString &text) { m_session.editableHeader().spare2 = text; });
    connect(field(15), &QLineEdit::textEdited, this,
            [this](const QString &text) { m_session.editableHeader().spare3 = text; });
    area->hide();
}

// Panels are named sbBarPanel2 to sbBarPanel4 and show the same credit texts as the header boxes;
// start() shows the bar only when showCustomerCredit is 1.
void SalesScreenWindow::buildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(u"sbBar"_s);
    // panels 2, 3 and 4: credit limit, credit used and credit remaining
    for (const QString &tip : {u"วงเงินเครดิต"_s, u"ใช้ไป"_s, u"วงเงินคงเหลือ"_s}) {
        auto *panel = new QLabel(u"0.00"_s, bar);
        panel->setObjectName(u"sbBarPanel%1"_s.arg(m_creditPanels.size() + 2));
        panel->setToolTip(tip);
        panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        bar->addPermanentWidget(panel);
        m_creditPanels.append(panel);
    }
    bar->hide();
}

// Choosing a customer calls attachCustomer, which can refuse; closing either panel returns focus
// to the code box. A serial number change marks the bill changed and refreshes commands.
void SalesScreenWindow::buildPanels()
{
    m_customers = new CustomerChoice(
        this, *m_state.shopDb, m_prompts,
        CustomerListPick::inTableSearch(this, m_state, m_prompts, *m_state.shopDb, windowTitle()),
        [this] { return m_model->rowCount(); },
        [this](const CustomerRecord &customer, BillCustomer::ChosenFrom from) { return attachCustomer(customer, from); });
    connect(m_customers, &CustomerChoice::finished, this, &SalesScreenWindow::backToCodeBox);
    m_serialPanel = new SerialNumberPanel(*m_state.shopDb, *m_state.workDb, m_prompts, this);
    connect(m_serialPanel, &SerialNumberPanel::billChanged, this, [this] {
        m_session.markDirty();
        refreshCommands();
    });
    connect(m_serialPanel, &SerialNumberPanel::closed, this, &SalesScreenWindow::backToCodeBox);
}

// The buyer name and customer code take the display font at 16 points; the main totals boxes,
// including hidden box 4, go to 14 points.
void SalesScreenWindow::applyFonts()
{
    QFont customerFont = m_customerName->font();
    customerFont.setFamily(m_state.displayFont.name);
    customerFont.setBold(m_state.displayFont.bold);
    customerFont.setPointSize(16);
    m_customerName->setFont(customerFont);
    field(1)->setFont(customerFont);
    for (int index : {2, 3, 4, 6, 8, 9}) {
        QFont totalsFont = field(index)->font();
        totalsFont.setPointSize(14);
        field(index)->setFont(totalsFont);
    }
}

// Must run once before the window is used; false when the session cannot start, and the screen
// then should not be shown.
bool SalesScreenWindow::start()
{
    // A date style of 0 is replaced by 1 while the screen is open, and closeEvent puts the saved
    // value back.
    m_savedDateStyle = m_state.config.dateStyle;
    if (m_state.config.dateStyle == 0)
        m_state.config.dateStyle = 1;
    // The rate holds until openBill takes it from the new bill's outcome.
    m_state.vatRate = 7;
    QString error;
    if (!m_session.start(&error)) {
        fail(error);
        return false;
    }
    m_saleDate->setDate(m_state.workingDate());
    m_dueDate->setDate(m_state.workingDate());
    readSettings();
    applyRights();
    m_devices.salesScreenOpened();
    command(u"mnuSytemDSP"_s)->setChecked(m_devices.display().isOn());
    showDrawerChecks();
    // The open-drawer command works only when the shop allows opening the drawer at any time.
    command(u"mnuSystemOpenDrawer"_s)->setEnabled(m_state.config.drawerOpenAnyTime == 1);
    applyFonts();
    statusBar()->setVisible(m_state.config.showCustomerCredit == 1);
    // Old low-numbered bills are dealt with before the bill count is read, so deleted ones are not
    // counted. A failed count leaves m_billCount empty and the number box without a count.
    checkLowBillNumbers();
    m_billCount = BillHousekeeping::billCount(m_context.shopDb);
    showBill();
    return true;
}

void SalesScreenWindow::readSettings()
{
    SettingsStore &settings = m_state.settings();
    // PerPage defaults to 15 and is shown after the menu caption.
    const int perPage = settings.number(Settings, u"PerPage"_s, 15);
    command(u"mnuPerPage"_s)->setText(u"3.15 ระบุจำนวนรายการ / 1 หน้าดาษ (เฉพาะบางรายเท่านั้น)  "_s
                                       + QString::number(perPage));
    const bool toolbar = settings.number(Settings, u"FToolbar"_s, 1) == 1;
    command(u"mnuSytemToolbar"_s)->setChecked(toolbar);
    m_toolbar->setVisible(toolbar);
    command(u"mnuPrint2C"_s)->setChecked(settings.flag(Settings, u"Bill2C"_s, false));
    command(u"mnuSytemEdit"_s)->setChecked(settings.number(Settings, u"FrontEdit"_s, 1) == 1);
    command(u"mnuSytemPrintChange"_s)->setChecked(settings.number(Settings, u"PrintTime"_s, 1) == 1);

    m_model->setDecimals(m_state.config.qtyDecimals, m_state.config.priceDecimals);
    QHeaderView *header = m_grid->horizontalHeader();
    // Column 0 keeps its size, as the resize handler never stores it.
    for (int column = 1; column < Count; ++column)
        header->resizeSection(column, Twips::toPixels(settings.number(Settings, widthKey(column), designWidth(column))));
    m_grid->setColumnHidden(Discount, m_state.config.showDiscountColumn != 1);
    m_grid->setColumnHidden(DiscSum, m_state.config.showDiscountColumn != 1);
    m_grid->setColumnHidden(Model, m_state.config.showRemarkColumn != 1);
    // The row height follows the grid font, in twips: a 10-point font gives 230, raised to the 340
    // floor; a 16-point font gives 368.
    m_rowHeightTwips = std::max(23 * m_grid->font().pointSize(), MinimumRowHeight);
    applyRowHeight();
}

void SalesScreenWindow::applyRights()
{
    // Previews are offered to a supervisor or to someone who used the maintenance code; the copy
    // printer only to the latter.
    const bool supervisor = m_state.employee.right == SupervisorLevel;
    const bool maintenance = m_state.employee.usedMaintenanceCode;
    for (const QString &name : {u"mnuOperatePreview"_s, u"mnuOperateInvPre"_s})
        command(name)->setVisible(supervisor || maintenance);
    command(u"mnuOperatePrinter"_s)->setVisible(maintenance);
    command(u"mnuSytemEdit"_s)->setEnabled(supervisor || maintenance);
}

void SalesScreenWindow::checkLowBillNumbers()
{
    const std::optional<int> count = BillHousekeeping::countLowBillNumbers(m_context.shopDb);
    // A failed count is only logged; the screen still opens.
    if (!count) {
        FailureLog::record(u"Counting bills numbered below 10"_s, m_context.shopDb.lastError());
        return;
    }
    // Deleting needs both the cashier's confirmation and a supervisor's approval; a refusal at
    // either step leaves the bills alone.
    if (!BillHousekeeping::shouldAskAboutLowBillNumbers(*count))
        return;
    const Question question = BillHousekeeping::lowBillNumbersQuestion(*count);
    if (!m_prompts.confirm(Prompts::Icon::Critical, question.title, question.text))
        return;
    if (!m_approve(this, 0, SupervisorSearchJob, Money()))
        return;
    QString error;
    if (!BillHousekeeping::deleteLowBillNumbers(m_context.shopDb, &error))
        fail(error);
}

// ---- commands

void SalesScreenWindow::openNewBill()
{
    m_paymentFlow->changeWindow().close();
    openBill();
}

// Opens the next bill; the change window of a bill just paid stays on show.
void SalesScreenWindow::openBill()
{
    m_notice->close();
    // Remembered so that a Cancel below can put the open flag back as it was before this call.
    const bool wasOpen = m_session.isBillOpen();
    NewBillOutcome outcome = m_session.openNewBill(QDateTime(m_state.workingDate(), QTime::currentTime()),
                                                   m_defaultDiscountRate);
    // Yes reuses the empty bill, No opens a new number, Cancel opens nothing; the second call
    // passes the choice on.
    if (outcome.status == NewBillOutcome::Status::AskReuse) {
        const Question question = BillNumbering::emptyBillQuestion(outcome.billNumber);
        const Prompts::Answer answer = m_prompts.ask(Prompts::Icon::Warning, question.title, question.text);
        if (answer == Prompts::Answer::Cancel) {
            // nothing opens: the bill on screen stays as it was, a paid one locked
            m_session.setBillOpen(wasOpen);
            return;
        }
        outcome = m_session.openNewBill(QDateTime(m_state.workingDate(), QTime::currentTime()),
                                        m_defaultDiscountRate,
                                        answer == Prompts::Answer::Yes ? EmptyBillChoice::Reuse
                                                                       : EmptyBillChoice::OpenNew);
    }
    if (outcome.message)
        showRefusal(*outcome.message);
    // Any other status stops here after its message, leaving the screen as it was.
    if (outcome.status != NewBillOutcome::Status::Opened && outcome.status != NewBillOutcome::Status::Reused)
        return;
    m_supervisorEdit = false;
    m_state.vatRate = outcome.vatRate;
    // Only a newly numbered bill adds to the count; a reused one was already counted.
    if (outcome.status == NewBillOutcome::Status::Opened && m_billCount)
        ++*m_billCount;
    showBill();
    backToCodeBox();
}

void SalesScreenWindow::backToCodeBox()
{
    // Selects the last line so the grid follows the newest entry.
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(m_model->rowCount() - 1, SerialNo));
    m_code->clear();
    m_code->setFocus();
}

void SalesScreenWindow::choosePrice()
{
    const int serialNo = currentSerial();
    const std::optional<BillLine> line = m_session.lines().line(serialNo);
    if (!line)
        return;
    QString error;
    const std::optional<SaleProduct> product = ProductCatalog(m_context.shopDb).findForSale(line->productCode, &error);
    // When the product cannot be read, the dialog still opens, with all eight price levels empty.
    std::array<std::optional<Money>, 8> prices{};
    if (product) {
        for (size_t level = 0; level < prices.size(); ++level)
            prices.at(level) = product->prices.at(level);
    }
    PricePickDialog picker(line->productCode, line->productName, prices, this);
    picker.exec();
    if (!picker.isChosen())
        return;
    // The chosen price goes through the session so the line's discount, total and VAT are
    // recomputed.
    const LineEditOutcome outcome = m_session.chooseLinePrice(serialNo, picker.chosenPrice());
    if (outcome.status == LineEditOutcome::Status::Failed) {
        fail(outcome.error);
        return;
    }
    refreshLines(serialNo);
    showLineOnDisplay(serialNo);
    m_code->setFocus();
}

bool SalesScreenWindow::saveBill()
{
    QString error;
    if (!m_session.saveBill(&error)) {
        fail(error);
        return false;
    }
    // A saved bill ends supervisor editing; refreshLines reloads the grid from what was stored.
    m_supervisorEdit = false;
    refreshLines();
    return true;
}

void SalesScreenWindow::saveWithQuestion()
{
    if (m_prompts.confirm(Prompts::Icon::Question, u"จัดเก็บข้อมูล"_s, u"โปรดยืนยันการบันทึกข้อมูล..."_s))
        saveBill();
    // Supervisor editing ends whether or not the cashier confirms the save.
    m_supervisorEdit = false;
    refreshCommands();
}

void SalesScreenWindow::saveAndLeave()
{
    saveWithQuestion();
    // After the question the bill is no longer open, whatever the answer, so entry is locked until
    // a new bill opens.
    m_session.setBillOpen(false);
    refreshCommands();
}

void SalesScreenWindow::showThanks()
{
    m_devices.display().showThanks();
}

void SalesScreenWindow::showStandby()
{
    m_devices.display().showStandby();
}

void SalesScreenWindow::supervisorUnlock()
{
    // With no bill on screen, approval unlocks bill searching for the rest of the session; a later
    // refusal does not lock it again.
    if (!m_session.hasBill()) {
        m_searchUnlocked = m_approve(this, 0, SupervisorSearchJob, Money()) || m_searchUnlocked;
        refreshCommands();
        return;
    }
    // Approval for a shown bill carries its number and total; only then may the bill be edited.
    if (!m_approve(this, m_session.header().refferenceId, SupervisorUnlockJob, m_session.header().sumTotal))
        return;
    m_supervisorEdit = true;
    refreshCommands();
    m_code->setFocus();
}

void SalesScreenWindow::setDefaultDiscount()
{
    const std::optional<QString> answer = m_prompts.inputText(u"กำหนดส่วนลดเบื้องต้น"_s,
                                                              u"ระบุส่วนลดเป็นร้อยละ (%) ในช่องนี้"_s, u"0"_s);
    if (!answer)
        return;
    // Text that does not parse becomes zero; openBill applies this rate to the bills it opens
    // afterwards.
    m_defaultDiscountRate = Money::fromString(answer->trimmed()).value_or(Money());
}

void SalesScreenWindow::editDrawerPort()
{
    m_devices.editDrawerSettings(this);
}

// Modes 1 to 4 match menu items 3.2 to 3.5.
void SalesScreenWindow::setDrawerMode(int mode)
{
    m_devices.drawer().setMode(DrawerMode(mode));
    showDrawerChecks();
}

void SalesScreenWindow::drawerMode1()
{
    setDrawerMode(1);
}

void SalesScreenWindow::drawerMode2()
{
    setDrawerMode(2);
}

void SalesScreenWindow::drawerMode3()
{
    setDrawerMode(3);
}

void SalesScreenWindow::drawerMode4()
{
    setDrawerMode(4);
}

// Only the current mode is checked, so the four items act as one choice.
void SalesScreenWindow::showDrawerChecks()
{
    const int mode = int(m_devices.drawer().mode());
    for (int door = 1; door <= 4; ++door)
        command(u"mnuSytemDoor%1"_s.arg(door))->setChecked(door == mode);
}

void SalesScreenWindow::openDrawer()
{
    m_devices.drawer().openNow();
}

void SalesScreenWindow::togglePrintTime()
{
    // Stored as 1 or 0; finishPayment reads the menu's check to decide whether to print after
    // payment.
    m_state.settings().setNumber(Settings, u"PrintTime"_s, command(u"mnuSytemPrintChange"_s)->isChecked() ? 1 : 0);
}

void SalesScreenWindow::togglePrint2Copies()
{
    // Stored as text "True" or "False"; readSettings reads it back as a flag.
    m_state.settings().setText(Settings, u"Bill2C"_s, command(u"mnuPrint2C"_s)->isChecked() ? u"True"_s : u"False"_s);
}

void SalesScreenWindow::editDisplayPort()
{
    m_devices.editDisplaySettings(this);
}

void SalesScreenWindow::toggleDisplay()
{
    m_devices.switchDisplay(command(u"mnuSytemDSP"_s)->isChecked());
}

void SalesScreenWindow::toggleFrontEdit()
{
    m_state.settings().setNumber(Settings, u"FrontEdit"_s, command(u"mnuSytemEdit"_s)->isChecked() ? 1 : 0);
    refreshCommands();
}

void SalesScreenWindow::toggleToolbar()
{
    const bool on = command(u"mnuSytemToolbar"_s)->isChecked();
    m_state.settings().setNumber(Settings, u"FToolbar"_s, on ? 1 : 0);
    m_toolbar->setVisible(on);
}

void SalesScreenWindow::toggleDueDate()
{
    // Showing or hiding the due date is not stored and starts hidden on each opening.
    const bool show = m_dueDate->isHidden();
    m_dueDate->setVisible(show);
    m_dueLabel->setVisible(show);
}

void SalesScreenWindow::setPerPage()
{
    const std::optional<QString> answer =
        m_prompts.inputText(u"กำหนดจำนวนรายการ / 1 หน้ากระดาษ"_s, u"ระบุ จำนวนรายการ / 1 หน้ากระดาษ"_s, u"0"_s);
    if (!answer)
        return;
    // Anything below 5, or text that is not a number (read as 0), becomes 5: "3" gives 5, "20"
    // gives 20.
    const int perPage = std::max(answer->trimmed().toInt(), 5);
    m_state.settings().setNumber(Settings, u"PerPage"_s, perPage);
    command(u"mnuPerPage"_s)->setText(u"3.15 ระบุจำนวนรายการ / 1 หน้าดาษ (เฉพาะบางรายเท่านั้น)  "_s
                                       + QString::number(perPage));
}

void SalesScreenWindow::setRowHeight()
{
    const std::optional<QString> answer = m_prompts.inputText(
        u"กำหนดความสูงบรรทัดในตาราง"_s,
        u"ระบุ ตัวเลขความสูงของบรรทัดในตาราง\nNow.. Heigh of Row =  "_s + QString::number(m_rowHeightTwips),
        QString::number(m_rowHeightTwips));
    if (!answer)
        return;
    const int height = answer->trimmed().toInt();
    // Below 100 the answer is ignored; from 100 to 339 it is raised to 340, so 200 gives 340 while
    // 500 stays 500.
    if (height < 100)
        return;
    m_rowHeightTwips = std::max(height, MinimumRowHeight);
    applyRowHeight();
}

void SalesScreenWindow::applyRowHeight()
{
    // A minimum of 1 keeps Qt's default minimum section size from overriding a small twips height.
    m_grid->verticalHeader()->setMinimumSectionSize(1);
    m_grid->verticalHeader()->setDefaultSectionSize(Twips::toPixels(m_rowHeightTwips));
}

void SalesScreenWindow::deleteLineAsked()
{
    const int serialNo = currentSerial();
    // Serial 0 means no line is selected; the Delete button's state, set by refreshCommands,
    // decides whether deleting is allowed.
    if (serialNo == 0 || !button(u"Delete"_s)->isEnabled())
        return;
    if (!m_prompts.confirm(Prompts::Icon::Critical, u"ลบข้อมูล"_s, u"โปรดยืนยันการลบข้อมูลรายการนี้ ?"_s))
        return;
    QString error;
    if (!m_session.deleteLine(serialNo, &error)) {
        fail(error);
        return;
    }
    refreshLines(serialNo);
    backToCodeBox();
}

void SalesScreenWindow::chooseSalesman()
{
    const TableSearchRequest request{9, windowTitle() + u"(รายชื่อพนักงานขาย)"_s,
                                     {SearchColumn{u"รหัส"_s, 1550, Qt::AlignCenter}, SearchColumn{u"ชื่อ / เลขทะเบียน"_s, 2250}}};
    const PickedValues picked =
        TableSearch::pick(this, m_state, m_prompts, m_context.shopDb,
                          u"SELECT EmployeeId, EmployeeName FROM Employees ORDER BY EmployeeId"_s, {}, request);
    // An id of 0 means nothing was picked; the header keeps its salesman.
    if (picked.id == 0)
        return;
    m_session.editableHeader().saleman = picked.id;
    m_car->setText(QString::number(picked.id) + u" : "_s
                   + ShopLookups::employeeNameOf(m_context.shopDb, picked.id));
}

void SalesScreenWindow::closeCommand()
{
    // Closing goes through closeEvent, which may keep the window open if saving fails.
    close();
}

// ---- payment and printing

void SalesScreenWindow::payInCash()
{
    m_devices.display().showTotal(money(m_session.header().netAmount));
    // the change window stands above the totals panel
    m_paymentFlow->setTotalsHeight(m_totalsPanel->height());
    finishPayment(m_paymentFlow->payCash(m_customer.credit));
}

void SalesScreenWindow::payByCard()
{
    m_devices.display().showCardWait(money(m_session.header().netAmount));
    finishPayment(m_paymentFlow->payByCard());
}

void SalesScreenWindow::payByTransfer()
{
    m_devices.display().showCardWait(money(m_session.header().netAmount));
    finishPayment(m_paymentFlow->payByTransfer());
}

// Runs after each payment attempt; an unsettled one only refreshes the screen.
void SalesScreenWindow::finishPayment(const PaymentResult &result)
{
    if (!result.settled()) {
        refreshLines();
        backToCodeBox();
        return;
    }
    // A paid bill lets the next bill open, and a supervisor may pay or print it again.
    m_paidOnScreen = true;
    m_nextBillAllowed = true;
    if (result.credit) {
        m_customer.credit = *result.credit;
        showCredit(*result.credit);
    }
    // The drawer opens for every way except card and transfer, which also get the card result on
    // the display instead of cash and change.
    const bool byBank = result.way == PaymentWay::Card || result.way == PaymentWay::Transfer;
    if (!byBank)
        m_devices.drawer().openAutomatically();
    if (command(u"mnuSytemPrintChange"_s)->isChecked())
        printAfterPayment();
    if (byBank)
        m_devices.display().showCardResult(money(m_session.header().netAmount));
    else
        m_devices.display().showCashResult(money(m_payment.received), money(m_payment.change));
    refreshLines();
    backToCodeBox();
    // openBill keeps the change window on show for the bill just paid.
    if (m_state.autoNewBill)
        openBill();
}

// A snapshot of the screen for printing, including the buyer and address boxes as typed rather
// than the stored customer.
PrintRequest SalesScreenWindow::printRequest() const
{
    PrintRequest request;
    request.bill = m_session.header();
    request.totals = m_session.totals();
    request.customer = m_customer;
    request.payment = m_payment;
    request.employeeId = m_state.employee.id;
    request.employeeName = m_state.employee.name;
    request.buyerName = m_customerName->text();
    request.secondCustomerBox = m_customerAddress->text();
    request.companyNo = m_state.shop.companyNo;
    request.dateStyle = m_state.config.dateStyle;
    request.config = m_state.config;
    request.perPage = m_state.settings().number(Settings, u"PerPage"_s, PrintData::DefaultPerPage);
    return request;
}

void SalesScreenWindow::printAfterPayment()
{
    m_printing->afterPayment(printRequest(), command(u"mnuPrint2C"_s)->isChecked(),
                             m_state.config.creditTwoSlips == 1);
}

void SalesScreenWindow::printReceipt()
{
    // The drawer opens and the next bill is allowed only when the receipt run succeeded.
    if (!m_printing->runCommand(PrintCommand::PrintReceipt, m_session, printRequest()))
        return;
    m_devices.drawer().openAutomatically();
    m_nextBillAllowed = true;
    refreshCommands();
}

void SalesScreenWindow::previewInvoice()
{
    m_printing->runCommand(PrintCommand::PreviewInvoice, m_session, printRequest());
    refreshCommands();
}

void SalesScreenWindow::previewReceipt()
{
    // The receipt preview does not save the bill first, so commands need no refresh.
    m_printing->runCommand(PrintCommand::PreviewReceipt, m_session, printRequest());
}

void SalesScreenWindow::chooseReceiptPrinter()
{
    const std::optional<QString> printer =
        m_prompts.choosePrinter(u"เลือกเครื่องพิมพ์ สำหรับใบกำกับฯ อย่างย่อ"_s, m_printing->printerName());
    if (!printer)
        return;
    // The receipt printer is also handed to the drawer; the font chosen next is stored as gFont,
    // and cancelling it keeps the printer choice.
    m_printing->setPrinterName(*printer);
    m_devices.drawer().setReceiptPrinter(*printer);
    const QFont current(m_state.settings().text(Settings, u"gFont"_s, font().family()));
    if (const std::optional<QFont> chosen = m_prompts.chooseFont(u"เลือกชื่อฟอนท์ (Fontname) เพื่อเปิดลิ้นชัก"_s, current))
        m_state.settings().setText(Settings, u"gFont"_s, chosen->family());
}

void SalesScreenWindow::chooseCopyPrinter()
{
    const std::optional<QString> printer = m_prompts.choosePrinter(
        u"เลือกเครื่องพิมพ์ สำหรับพิมพ์สำเนาใบกำกับฯ"_s, m_state.settings().text(Settings, u"CopyPrint"_s, QString()));
    if (!printer)
        return;
    m_state.settings().setText(Settings, u"CopyPrint"_s, *printer);
    // The menu caption then shows the chosen printer.
    command(u"mnuOperatePrinter"_s)->setText(u"เลือกเครื่องพิมพ์สำเนา ["_s + *printer + u"]"_s);
    m_prompts.message(Prompts::Icon::Information, windowTitle(),
                      u"ท่านเลือก ....\n"_s + *printer + u"\nสำหรับพิมพ์สำเนาเอกสาร"_s);
}

// ---- held and found bills

void SalesScreenWindow::holdBill()
{
    if (!HeldBillCommands::hold(m_session, m_context, m_state.workingDate(), m_prompts))
        return;
    m_nextBillAllowed = true;
    refreshLines();
    backToCodeBox();
}

void SalesScreenWindow::recallBill()
{
    m_paymentFlow->changeWindow().close();
    m_notice->close();
    // Zero means no bill was recalled, and the screen stays as it was.
    if (HeldBillCommands::recall(m_session, m_context, m_prompts, m_pickHeldBill) == 0)
        return;
    m_supervisorEdit = false;
    showBill();
    backToCodeBox();
}

void SalesScreenWindow::findBill()
{
    // A changed bill is saved without asking before searching; if that save fails the search does
    // not start.
    if (m_session.isDirty() && m_session.hasBill() && !saveBill())
        return;
    const std::optional<QString> answer = m_prompts.inputText(
        u"ค้าหาเอกสารโดยระบุเลขที่อ้างอิง"_s, u"ระบุ [เลขที่อ้างอิง] ที่ต้องการค้นหา"_s, u"0"_s);
    if (!answer)
        return;
    const qint64 billNumber = BillSearch::billNumberFromAnswer(*answer);
    const FoundBill found = BillSearch::findByNumber(m_context.shopDb, billNumber, m_state.employee.id,
                                                     m_state.employee.name, m_state.employee.right);
    switch (found.status) {
    case FoundBill::Status::Show:
        showFoundBill(billNumber);
        break;
    case FoundBill::Status::OtherEmployee:
        m_prompts.message(Prompts::Icon::Warning, found.warning->title, found.warning->text);
        break;
    case FoundBill::Status::Failed:
        fail(found.error);
        break;
    case FoundBill::Status::NotFound:
        break;
    }
}

// Lists bills of the sale date's year.
void SalesScreenWindow::findAllBills()
{
    if (m_session.isDirty() && m_session.hasBill() && !saveBill())
        return;
    pickFromBillList(BillSearch::ofYearQuery(m_saleDate->date()));
}

void SalesScreenWindow::searchRecentBills()
{
    // Here the cashier is asked first; declining leaves the changes unsaved and the list still
    // opens, while a failed save stops the search.
    if (m_session.isDirty() && m_session.hasBill()
        && m_prompts.confirm(Prompts::Icon::Question, u"จัดเก็บข้อมูล"_s,
                             u"ข้อมูลถูกเปลี่ยแปลง\nคุณต้องการบันทึกข้อมูล หรือไม่..."_s)
        && !saveBill())
        return;
    pickFromBillList(
        BillSearch::lastThirtyDaysQuery(m_saleDate->date(), m_state.employee.id, m_state.employee.right));
}

void SalesScreenWindow::pickFromBillList(const BillListQuery &query)
{
    const qint64 billNumber = m_pickBill(query, windowTitle() + query.captionSuffix);
    // A number of 0 or below means nothing was picked.
    if (billNumber > 0)
        showFoundBill(billNumber);
}

// A found bill is shown read-only until a supervisor unlocks it.
void SalesScreenWindow::showFoundBill(qint64 billNumber)
{
    QString error;
    if (!m_session.showBill(billNumber, &error)) {
        fail(error);
        return;
    }
    m_session.setBillOpen(false);
    m_supervisorEdit = false;
    showBill();
}

// ---- customer and serial numbers

void SalesScreenWindow::toggleMemberPanel()
{
    m_customers->toggleMemberPanel();
}

void SalesScreenWindow::chooseCustomerByCode()
{
    m_customers->chooseByCodePart();
}

void SalesScreenWindow::chooseCustomerByName()
{
    m_customers->chooseByName();
}

void SalesScreenWindow::chooseFromAllCustomers()
{
    m_customers->chooseFromAll();
}

// Enter in the buyer-name box: "." and "/" entries list customers, other text moves on.
void SalesScreenWindow::buyerNameEntered()
{
    const QString text = m_customerName->text();
    // Focus moves on only when the customer choice did not take the text and the text is not
    // blank.
    if (!m_customers->buyerNameEntered(text) && !text.trimmed().isEmpty())
        m_customerAddress->setFocus();
}

void SalesScreenWindow::toggleSerialPanel()
{
    // The same command hides an open panel; to open it, a line must be selected.
    if (!m_serialPanel->isHidden()) {
        m_serialPanel->hide();
        backToCodeBox();
        return;
    }
    const std::optional<BillLine> line = m_model->lineAt(m_grid->currentIndex().row());
    if (!line) {
        showRefusal(SerialPanel::noProductMessage());
        return;
    }
    m_serialPanel->open(line->productCode, line->productName, line->unitPrice, m_session.header().refferenceId);
}

// ---- entry

void SalesScreenWindow::codeEntered()
{
    // A read-only code box, set by refreshCommands when the bill is neither open nor unlocked,
    // ignores entries.
    if (m_code->isReadOnly() || m_code->text().trimmed().isEmpty())
        return;
    m_notice->close();
    m_paymentFlow->changeWindow().close();
    handleEntry(m_session.enterCode(m_code->text(), QTime::currentTime()));
}

// Outcomes of follow-up calls such as addUnregistered and addPicked come back through here. Every
// path ends by showing the quantity hint and emptying the code box.
void SalesScreenWindow::handleEntry(const EntryOutcome &outcome)
{
    switch (outcome.action) {
    case EntryOutcome::Action::LineAdded:
    case EntryOutcome::Action::LineMerged:
        lineEntered(outcome);
        break;
    case EntryOutcome::Action::AskUnknownCode:
        if (m_prompts.confirm(Prompts::Icon::Warning, outcome.question->title, outcome.question->text))
            handleEntry(m_session.addUnregistered(outcome.code, outcome.quantity, QTime::currentTime()));
        break;
    case EntryOutcome::Action::ShowProductList:
        pickFromList(outcome);
        break;
    case EntryOutcome::Action::AskImportPriceList:
        if (m_prompts.confirm(Prompts::Icon::Question, outcome.question->title, outcome.question->text)) {
            QString error;
            if (!m_session.importPriceList(&error))
                fail(error);
            // The grid is reloaded even when the import fails.
            refreshLines();
        }
        break;
    case EntryOutcome::Action::CreditExceeded:
        showRefusal(creditRefusal(m_context.employeeName, m_session.header().customerId,
                                  m_session.terms().customerName));
        break;
    case EntryOutcome::Action::Failed:
        fail(outcome.error);
        break;
    case EntryOutcome::Action::None:
    case EntryOutcome::Action::QuantitySet:
    case EntryOutcome::Action::FreeGiftSet:
        break;
    }
    m_qty->setText(m_session.entry().quantityHint());
    m_code->clear();
    m_code->setFocus();
}

void SalesScreenWindow::pickFromList(const EntryOutcome &outcome)
{
    const QString caption = u"รายชื่อสินค้า List of Products"_s;
    QString code;
    // The all-products list uses the product search window; other lists run the outcome's own SQL
    // and values with the full list columns. An empty code picks nothing.
    if (outcome.listSource == EntrySource::AllProductsList) {
        code = ProductSearch::pick(this, m_state, m_prompts, m_context.shopDb, caption);
    } else {
        ProductSearchWindow columns(m_state, m_prompts, m_context.shopDb, caption);
        const TableSearchRequest request{8, caption, columns.fullListColumns()};
        code = TableSearch::pick(this, m_state, m_prompts, m_context.shopDb, outcome.list.sql, outcome.list.values,
                                 request)
                   .text;
    }
    if (!code.isEmpty())
        handleEntry(m_session.addPicked(code, outcome.listSource, QTime::currentTime()));
}

void SalesScreenWindow::lineEntered(const EntryOutcome &outcome)
{
    refreshLines(outcome.serialNo);
    showShortage(outcome.shortage);
    showLineOnDisplay(outcome.serialNo);
}

// The line over the bill total, labelled by product name or code as the display is set.
void SalesScreenWindow::showLineOnDisplay(int serialNo)
{
    const std::optional<BillLine> line = m_session.lines().line(serialNo);
    if (!line)
        return;
    const bool byName = m_devices.display().settings().itemField == DisplayItemField::ProductName;
    // The display's item amount is the price times the quantity, before any line discount.
    m_devices.display().showItem(byName ? line->productName : line->productCode,
                                 DisplayMessages::itemText(line->quantity, money(line->unitPrice.times(line->quantity))),
                                 money(m_session.header().netAmount));
}

bool SalesScreenWindow::editLine(int serialNo, LineField lineField, const QString &text)
{
    const LineEditOutcome outcome = m_session.editLine(serialNo, lineField, text);
    if (outcome.message) {
        // A message without a title takes the window title.
        Refusal message = *outcome.message;
        if (message.title.isEmpty())
            message.title = windowTitle();
        showRefusal(message);
    }
    if (outcome.status == LineEditOutcome::Status::Failed)
        fail(outcome.error);
    showShortage(outcome.shortage);
    // Only a changed line updates totals and commands; the model gets false for every other
    // status.
    if (outcome.status != LineEditOutcome::Status::Changed)
        return false;
    showTotals();
    refreshCommands();
    return true;
}

void SalesScreenWindow::keypadKey(const QString &key)
{
    // Each key edits the code box; only the Enter key hides the keypad and submits the code.
    m_code->setText(NumberKeypad::applyKey(m_code->text(), key));
    if (key != NumberKeypad::EnterKey)
        return;
    m_keypad->hide();
    codeEntered();
    m_code->setFocus();
}

void SalesScreenWindow::showShortage(const std::optional<StockShortage> &shortage)
{
    if (shortage)
        m_notice->showShortage(*shortage);
}

void SalesScreenWindow::discountRateEntered()
{
    // Text that does not parse becomes a zero rate; totals are shown again even when the session
    // refuses.
    const Money rate = Money::fromString(field(6)->text().trimmed()).value_or(Money());
    QString error;
    if (!m_session.setDiscountRate(rate, &error))
        fail(error);
    showTotals();
    field(2)->setFocus();
}

void SalesScreenWindow::discountAmountEntered()
{
    // Commas are removed so a grouped amount such as "1,250.00" parses.
    const Money amount = Money::fromString(field(9)->text().remove(u',').trimmed()).value_or(Money());
    QString error;
    if (!m_session.setDiscountAmount(amount, &error))
        fail(error);
    showTotals();
    field(2)->setFocus();
}

// ---- showing

void SalesScreenWindow::showBill()
{
    // Called whenever a different bill appears; it resets the per-bill flags, so a bill shown
    // again no longer counts as paid on screen.
    const BillHeader &header = m_session.header();
    m_employeeNote.clear();
    m_payment = PaymentState::forShownBill(header);
    m_paidOnScreen = false;
    m_nextBillAllowed = false;
    // A closed or found bill drops the change window and stock notice of the previous one.
    if (!m_session.isBillOpen()) {
        m_paymentFlow->changeWindow().close();
        m_notice->close();
    }
    if (m_session.hasBill()) {
        m_invNo->setText(formatDocNumber(header.refferenceId, m_state.workingDate(), 14, m_state.config));
        // When the bill count is known, it follows the number.
        if (m_billCount)
            m_invNo->setText(m_invNo->text() + u"  [of "_s + QString::number(*m_billCount) + u"]"_s);
        m_employeeNote = u" [ผู้ทำรายการ : "_s + QString::number(header.employeeId) + u" : "_s
                         + ShopLookups::employeeNameOf(m_context.shopDb, header.employeeId) + u"]"_s;
        if (const std::optional<QDate> date = ThaiDates::fromDateKey(header.saleDate)) {
            const QSignalBlocker blocker(m_saleDate);
            m_saleDate->setDate(*date);
        }
        if (header.saleman != 0)
            m_car->setText(QString::number(header.saleman) + u" : "_s
                           + ShopLookups::employeeNameOf(m_context.shopDb, header.saleman));
    } else {
        m_invNo->clear();
    }
    field(0)->setText(m_session.hasBill() ? QString::number(header.refferenceId) : QString());
    field(1)->setText(header.customerId);
    field(17)->setText(header.atTime);
    field(20)->setText(header.remarks);
    // setText raises no textEdited, so these boxes do not write back into the header.
    field(13)->setText(header.spare1);
    field(14)->setText(header.spare2);
    field(15)->setText(header.spare3);
    loadShownCustomer();
    // An open bill is edited as a normal bill, not under supervisor unlock.
    if (m_session.isBillOpen())
        m_supervisorEdit = false;
    refreshLines();
    m_qty->setText(m_session.entry().quantityHint());
}

void SalesScreenWindow::loadShownCustomer()
{
    if (!m_session.hasBill()) {
        showCustomer({});
        return;
    }
    QString error;
    const std::optional<CustomerRecord> customer =
        BillCustomer::loadForShownBill(m_context.shopDb, m_session, &error);
    // No customer with no error gives blank boxes without logging; a read error is logged and the
    // boxes are blanked too.
    if (!customer && !error.isEmpty())
        FailureLog::record(u"Reading the customer of bill %1"_s.arg(m_session.header().refferenceId), error);
    showCustomer(customer.value_or(CustomerRecord()));
}

void SalesScreenWindow::showCustomer(const CustomerRecord &customer)
{
    m_customer = customer;
    m_customerName->setText(customer.customerName);
    m_customerAddress->setText(customer.shortAddress());
    showCredit(customer.credit);
}

void SalesScreenWindow::showCredit(const CustomerCredit &credit)
{
    // The same three texts fill the status bar panels and the header boxes, both built with three
    // entries.
    const QStringList texts = {credit.limitText(), credit.usedText(), credit.remainingText()};
    for (int index = 0; index < texts.size(); ++index) {
        m_creditPanels.at(index)->setText(texts.at(index));
        m_creditBoxes.at(index)->setText(texts.at(index));
    }
}

bool SalesScreenWindow::attachCustomer(const CustomerRecord &customer, BillCustomer::ChosenFrom from)
{
    // Whether the customer may change depends on how many lines the bill already has.
    if (const std::optional<Refusal> refusal = BillCustomer::changeRefusal(m_model->rowCount())) {
        showRefusal(*refusal);
        return false;
    }
    QString error;
    const bool attached = BillCustomer::attach(m_session, customer, from, &error);
    if (!attached)
        fail(error);
    // The code box shows whatever customer the session now holds, even after a failed attach.
    field(1)->setText(m_session.header().customerId);
    if (attached)
        showCustomer(customer);
    showTotals();
    refreshCommands();
    return attached;
}

void SalesScreenWindow::showTotals()
{
    const BillHeader &header = m_session.header();
    const BillTotals &totals = m_session.totals();
    field(8)->setText(money(header.sumTotal));
    // Boxes 23, 24, 12 and 4 are hidden; the first three take the raw value without grouping.
    field(23)->setText(totals.lineDiscounts.toString());
    field(9)->setText(money(header.discount));
    field(6)->setText(header.discountRate.toString());
    field(2)->setText(money(totals.afterDiscount));
    field(3)->setText(money(header.vatTotal));
    field(24)->setText(header.vatable.toString());
    field(12)->setText(header.netAmount.toString());
    field(4)->setText(money(totals.beforeVat));
    field(7)->setText(QString::number(header.vatRate));
    field(17)->setText(header.atTime);
    m_grand->setText(money(header.netAmount));
}

void SalesScreenWindow::refreshLines(int serialNo)
{
    QString error;
    if (!m_model->reload(&error))
        fail(error);
    const int rows = m_model->rowCount();
    int row = serialNo > 0 ? m_model->rowOfSerial(serialNo) : -1;
    if (row < 0)
        row = std::min(rows - 1, serialNo > 0 ? serialNo - 1 : rows - 1);
    if (row >= 0)
        m_grid->setCurrentIndex(m_model->index(row, SerialNo));
    showTotals();
    refreshCommands();
}

void SalesScreenWindow::applyPriceLock()
{
    // Editing needs an open bill or a supervisor unlock; unit price needs menu 3.11 checked or the
    // unlock too.
    const bool mayWork = m_session.isBillOpen() || m_supervisorEdit;
    QSet<int> editable;
    if (mayWork) {
        editable = {Quantity, Discount, DiscSum, Model};
        if (command(u"mnuSytemEdit"_s)->isChecked() || m_supervisorEdit)
            editable.insert(UnitPrice);
    }
    m_model->setEditableColumns(editable);
}

void SalesScreenWindow::refreshCommands()
{
    const bool mayWork = m_session.isBillOpen() || m_supervisorEdit;
    const bool supervisor = m_state.employee.right == SupervisorLevel;
    const BillHeader &header = m_session.header();
    const int lines = m_model->rowCount();
    m_gridCaption->setText(QString::number(lines) + u" Items "_s + m_employeeNote);
    // The code box and the quantity, discount and line columns are locked together by the same
    // rule.
    m_code->setReadOnly(!mayWork);
    const bool hasLines = lines > 0 && mayWork;
    enable({u"mnuOperatePrice"_s}, {u"Delete"_s}, hasLines);
    // a supervisor may pay and print a bill again after it was paid
    const bool mayPay = lines > 0 && (mayWork || (m_paidOnScreen && supervisor));
    enable({u"mnuOperateChange"_s, u"mnuOperateCredit"_s, u"mnuTF"_s, u"mnuOperateReceipt"_s},
           {u"Invoice"_s, u"Receipt"_s, u"Cash"_s, u"Credit"_s, u"TF"_s}, mayPay);
    // Serial numbers are entered only before the bill is paid on screen.
    enable({u"mnuFileSerial"_s}, {}, hasLines && !m_paidOnScreen);
    enable({u"mnuMember"_s, u"mnuFileCustomer1"_s, u"mnuFileCustomer2"_s}, {u"Member"_s},
           mayWork && m_session.hasBill() && !m_paidOnScreen);
    // A bill may be held only while its paid amount is below its net amount.
    enable({u"mnuOperatePause"_s}, {}, m_session.hasBill() && header.payAmount < header.netAmount);
    // Searching needs a supervisor, the maintenance code, an unlocked bill or the search unlock
    // from supervisorUnlock.
    enable({u"mnuFindAll"_s, u"mnuOperateFind"_s}, {u"Search"_s},
           supervisor || m_state.employee.usedMaintenanceCode || m_supervisorEdit || m_searchUnlocked);
    enable({u"mnuOperatePreview"_s, u"mnuOperateInvPre"_s}, {}, m_session.hasBill());
    const bool dirty = m_session.isDirty() && m_session.hasBill();
    enable({u"mnuOperateSave"_s}, {u"Save"_s}, dirty);
    // a bill with work on it is paid, held, printed or saved with Save before the next one opens
    enable({u"mnuFileNew"_s}, {u"AddNew"_s}, !(m_session.isBillOpen() && lines > 0) || m_nextBillAllowed);
    // The sale date and VAT rate can be changed only with a supervisor's rights or unlock.
    m_saleDate->setEnabled(m_supervisorEdit || supervisor);
    field(7)->setReadOnly(!m_supervisorEdit);
    for (int index : {6, 9})
        field(index)->setReadOnly(!mayWork);
    m_customerName->setReadOnly(!mayWork);
    m_cardPanel->setVisible(m_supervisorEdit);
    applyPriceLock();
}

void SalesScreenWindow::enable(const QStringList &commands, const QStringList &buttons, bool on)
{
    for (const QString &name : commands)
        command(name)->setEnabled(on);
    for (const QString &key : buttons)
        button(key)->setEnabled(on);
}

// 0 when no line is selected.
int SalesScreenWindow::currentSerial() const
{
    const std::optional<BillLine> line = m_model->lineAt(m_grid->currentIndex().row());
    return line ? line->serialNo : 0;
}

void SalesScreenWindow::fail(const QString &error)
{
    m_prompts.message(Prompts::Icon::Critical, windowTitle(), error);
}

void SalesScreenWindow::showRefusal(const Refusal &refusal)
{
    m_prompts.message(Prompts::Icon::Critical, refusal.title, refusal.text);
}

bool SalesScreenWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A click on the quantity box clears the code box and opens the keypad at the window's top
    // right; it is ignored while entry is locked.
    if (watched == m_qty && event->type() == QEvent::MouseButtonPress && !m_code->isReadOnly()) {
        m_code->clear();
        m_keypad->move(width() - m_keypad->sizeHint().width(), 0);
        m_keypad->show();
        m_keypad->raise();
        return true;
    }
    if (watched == m_code && event->type() == QEvent::MouseButtonDblClick && !m_code->isReadOnly()) {
        m_code->setText(u"."_s);
        codeEntered();
        return true;
    }
    // The customer boxes pass their keys to moveFromCustomerBox, which says whether the key was
    // used.
    if ((watched == m_customerName || watched == m_customerAddress) && event->type() == QEvent::KeyPress)
        return moveFromCustomerBox(static_cast<QLineEdit *>(watched), static_cast<QKeyEvent *>(event)->key());
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool firstRow = m_grid->currentIndex().row() <= 0;
        // Home, or Up on the first row, takes focus back to the code box.
        if (key->key() == Qt::Key_Home || (key->key() == Qt::Key_Up && firstRow)) {
            m_code->setFocus();
            return true;
        }
        // Shift+Delete deletes the selected line after a confirmation naming product, quantity and
        // units; the key is used even when deleting is not allowed.
        if (key->key() == Qt::Key_Delete && key->modifiers() & Qt::ShiftModifier) {
            const std::optional<BillLine> line = m_model->lineAt(m_grid->currentIndex().row());
            if (line && button(u"Delete"_s)->isEnabled()
                && m_prompts.confirm(Prompts::Icon::Critical, u"ลบรายการ"_s,
                                     u"โปรดยืนยันการลบข้อมูลรายการนี้ ?\n"_s + line->productCode + u"\n"_s
                                         + line->productName + u"\nจำนวน "_s + QString::number(line->quantity)
                                         + u"  "_s + line->units + u"\nออกจากตารางขาย...?"_s)) {
                QString error;
                if (!m_session.deleteLine(line->serialNo, &error))
                    fail(error);
                refreshLines(line->serialNo);
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Up and Down walk from the buyer name to the second customer box and on to the code box.
bool SalesScreenWindow::moveFromCustomerBox(QLineEdit *box, int key)
{
    // Enter in the buyer-name box is not taken here, so returnPressed still reaches
    // buyerNameEntered.
    const bool onward = key == Qt::Key_Down || (box == m_customerAddress && (key == Qt::Key_Return || key == Qt::Key_Enter));
    if (onward) {
        if (box == m_customerName)
            m_customerAddress->setFocus();
        else
            m_code->setFocus();
        return true;
    }
    if (key == Qt::Key_Up && box == m_customerAddress) {
        m_customerName->setFocus();
        return true;
    }
    return false;
}

void SalesScreenWindow::closeEvent(QCloseEvent *event)
{
    // Declining the save closes with the changes unsaved; only a failed save keeps the window
    // open.
    if (m_session.isDirty() && m_session.hasBill()) {
        const bool save = m_prompts.confirm(
            Prompts::Icon::Question, u"จัดเก็บข้อมูล"_s,
            u"ข้อมูลถูกเปลี่ยแปลง\nคุณต้องการบันทึกข้อมูล ก่อนปิดโปรแกรมหรือไม่..."_s);
        if (save && !saveBill()) {
            event->ignore();
            return;
        }
    }
    // Set before teardown so column resizes during close are not stored.
    m_closing = true;
    m_notice->close();
    m_devices.salesScreenClosed();
    QString error;
    // Failures here are logged only; the screen closes anyway, restores the date style replaced in
    // start() and emits closed().
    if (!m_session.closeScreen(&error))
        FailureLog::record(u"Clearing away bills as the sales screen closes"_s, error);
    m_state.config.dateStyle = m_savedDateStyle;
    event->accept();
    Q_EMIT closed();
}
