/*
 * Drives the customer register window: it builds the menus and toolbar, reads the Customers rows
 * of the chosen set and order into m_rows, and shows one row at a time in the form's boxes. Every
 * menu item, toolbar button and form button goes through run(), which first asks
 * CustomerRegisterRules whether m_registerState allows the command. After every change of row,
 * editing mode or view, refreshCommands() recomputes that state. Editing is implicit: moving away,
 * adding, changing the id or saving first writes the boxes through writeRow(), and a refused write
 * keeps the user on the row. Credit runs and history reports are handed to CustomerCreditCommands
 * and CustomerReports, and the window then rereads the rows.
 */
#include "customers/ui/customer_register_window.h"

#include "core/failure_log.h"
#include "core/money.h"
#include "customers/customer_boxes.h"
#include "customers/customer_register.h"
#include "customers/customer_row.h"
#include "customers/place_names.h"
#include "customers/register_view.h"
#include "customers/ui/customer_credit_commands.h"
#include "customers/ui/customer_register_form.h"
#include "data/database.h"
#include "session/app_state.h"
#include "widgets/prompts.h"
#include "widgets/query_rows.h"
#include "widgets/table_search.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSqlRecord>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::StringLiterals;
using RegisterTexts::column;
using Form = CustomerRegisterForm;
using RowSet = CustomerRegisterState::RowSet;
using Order = CustomerRegisterState::Order;

namespace {

// Tags the command waiting for the date frame; askDates stores one in m_pendingDateCommand and
// datesConfirmed maps it to a history depth or a credit run.
enum DateCommand { Summary = 1, Details = 2, SettleAll = 3, SettleOne = 4, RecomputeAll = 5, RecomputeOne = 6 };

// Starting captions of the two per-customer commands; showRow replaces them with captions carrying
// the current customer's name.
const QString SettleOneCaption = u"ปรับบิลเงินเชื่อให้รับชำระรายบุคคล"_s;
const QString RecomputeOneCaption = u"ปรับวงเงินเครดิตคงเหลือรายบุคคล"_s;

// The column given to each record field that search() has no caption for: empty caption and zero
// width.
SearchColumn hiddenColumn()
{
    return SearchColumn{{}, 0, Qt::AlignLeft | Qt::AlignVCenter, true, false};
}

} // namespace

// The list picker is set before the menus are built, and it is also passed on to the reports
// object, which therefore has to exist by then. The maintenance-code flag is copied into
// m_registerState because the command rules read it from there.
CustomerRegisterWindow::CustomerRegisterWindow(AppState &state, Prompts &prompts, QWidget *parent)
    : QMainWindow(parent)
    , m_state(state)
    , m_prompts(prompts)
    , m_shop(*state.shopDb)
    , m_form(new CustomerRegisterForm(this))
    , m_credit(std::make_unique<CustomerCreditCommands>(state, prompts, *m_form))
    , m_reports(new CustomerReports(state, prompts, *m_form, this))
{
    setObjectName(u"frmCustomers"_s);
    setWindowTitle(Caption);
    setCentralWidget(m_form);
    setListPicker([this](const QString &sql, const QVariantList &values, const TableSearchRequest &request) {
        return TableSearch::pick(this, m_state.searchSetup(), m_prompts, m_shop, sql, values, request);
    });
    buildCommands();
    buildToolBar();
    connectForm();
    m_registerState.maintenanceLogin = state.employee.usedMaintenanceCode;
}

CustomerRegisterWindow::~CustomerRegisterWindow() = default;

// ---- building

QAction *CustomerRegisterWindow::addCommand(QMenu *menu, Command command, const QString &caption,
                                            const QKeySequence &shortcut)
{
    // One command may own several actions, such as a menu item and a toolbar button. m_actions
    // keeps them all so that enabling and checking reach each one.
    QAction *action = menu->addAction(caption);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [this, command] { run(command); });
    return m_actions.add(command, action);
}

void CustomerRegisterWindow::buildCommands()
{
    using C = Command;
    QMenu *work = menuBar()->addMenu(u"(1) ปฏิบัติการ"_s);
    addCommand(work, C::AddNew, u"เพิ่มสมาชิก/ลูกค้ารายใหม่ Add New"_s, QKeySequence(Qt::Key_F1));
    addCommand(work, C::FindByName, u"สืบค้นโดยระบุชื่อ"_s, QKeySequence(Qt::Key_F3));
    addCommand(work, C::FindByPhone, u"สืบค้นโดยระบุหมายเลขโทรศัพท์"_s, QKeySequence(Qt::CTRL | Qt::Key_T));
    addCommand(work, C::ChangeId, u"เปลี่ยนรหัสลูกค้า/สมาชิก"_s, QKeySequence(Qt::CTRL | Qt::Key_R));
    work->addSeparator();
    addCommand(work, C::ShowAll, u"แสดงข้อมูลลูกค้า/สมาชิกทั้งหมด"_s, QKeySequence(Qt::CTRL | Qt::Key_A));
    addCommand(work, C::FilterByGroup, u"กรองข้อมูลเฉพาะกลุ่ม/สังกัด"_s, QKeySequence(Qt::Key_F8));
    addCommand(work, C::FilterByDistrict, u"กรองข้อมูลเฉพาะเขต/อำเภอ"_s, QKeySequence(Qt::CTRL | Qt::Key_F8));
    work->addSeparator();
    addCommand(work, C::SortById, u"จัดเรียงข้อมูลตามรหัส"_s);
    addCommand(work, C::SortByName, u"จัดเรียงข้อมูลตามชื่อ"_s);
    work->addSeparator();
    addCommand(work, C::ChooseProvince, u"เลือกจังหวัด"_s, QKeySequence(Qt::CTRL | Qt::Key_J));
    addCommand(work, C::ChooseDistrict, u"เลือกอำเภอ"_s, QKeySequence(Qt::CTRL | Qt::Key_D));
    work->addSeparator();
    addCommand(work, C::Close, u"เลิกงาน Exit"_s, QKeySequence(Qt::CTRL | Qt::Key_F4));
    // These five show which view is in force. refreshCommands sets their checks from the rules,
    // which overrides the toggle a click makes.
    for (C command : {C::ShowAll, C::FilterByGroup, C::FilterByDistrict, C::SortById, C::SortByName})
        m_actions.action(command)->setCheckable(true);

    QMenu *compute = menuBar()->addMenu(u"(2) คำนวณและรายงาน"_s);
    addCommand(compute, C::CreditReset, u"ปรับวงเงินเครดิตคงเหลือตามที่อนุมัติ"_s);
    addCommand(compute, C::SettleAll, u"ปรับบิลเงินเชื่อให้รับชำระอัตโนมัติ"_s);
    addCommand(compute, C::SettleOne, SettleOneCaption);
    addCommand(compute, C::RecomputeAll, u"ปรับวงเงินเครดิตคงเหลือตามยอดซื้อเงินเชื่อ"_s);
    addCommand(compute, C::RecomputeOne, RecomputeOneCaption);
    compute->addSeparator();
    addCommand(compute, C::SpecialProcessing, u"ปฏิบัติการพิเศษ"_s);

    QMenu *reports = menuBar()->addMenu(u"(3) แสดงและพิมพ์รายงาน"_s);
    addCommand(reports, C::PurchaseSummary, u"สรุปประวัติการซื้อ"_s, QKeySequence(Qt::Key_F5));
    addCommand(reports, C::PurchaseDetails, u"รายละเอียดประวัติการซื้อ"_s, QKeySequence(Qt::Key_F6));
    addCommand(reports, C::PreviewReport, u"ดูรายงานก่อนพิมพ์"_s, QKeySequence(Qt::CTRL | Qt::Key_W));
    addCommand(reports, C::PrintReport, u"พิมพ์รายงาน"_s, QKeySequence(Qt::CTRL | Qt::Key_P));
}

void CustomerRegisterWindow::buildToolBar()
{
    using C = Command;
    QToolBar *toolbar = addToolBar(u"tbToolBar"_s);
    toolbar->setObjectName(u"tbToolBar"_s);
    const QList<std::tuple<C, QString, QString>> buttons = {
        {C::AddNew, u"AddNew"_s, u"เพิ่ม"_s},    {C::Edit, u"Edit"_s, u"แก้ไข"_s},
        {C::Save, u"Save"_s, u"บันทึก"_s},       {C::PreviewList, u"Preview"_s, u"ดูก่อนพิมพ์"_s},
        {C::PrintList, u"Prints"_s, u"พิมพ์"_s}, {C::Delete, u"Delete"_s, u"ลบ"_s},
        {C::Search, u"Search"_s, u"ค้นหา"_s},    {C::Close, u"Close"_s, u"ปิด"_s},
    };
    for (const auto &[command, key, caption] : buttons) {
        QAction *button = toolbar->addAction(caption);
        button->setObjectName(key);
        connect(button, &QAction::triggered, this, [this, command] { run(command); });
        m_actions.add(command, button);
    }
    // PrintList is only added by the toolbar loop, so its last action is that button. A right
    // click on it lets the user choose the customer list template.
    QWidget *prints = toolbar->widgetForAction(m_actions.actions(C::PrintList).constLast());
    prints->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(prints, &QWidget::customContextMenuRequested, m_reports, &CustomerReports::chooseListTemplate);
}

void CustomerRegisterWindow::connectForm()
{
    // Filters every box, the remarks box included, so that eventFilter can handle keys and focus.
    // Indices with no widget are skipped.
    for (int index = 0; index < Form::BoxCount; ++index) {
        if (QWidget *box = m_form->boxWidget(index))
            box->installEventFilter(this);
    }
    // textEdited fires only for typing, not for setText, so filling the boxes from a row never
    // marks the credit line as changed.
    connect(m_form->box(Form::CreditLineBox), &QLineEdit::textEdited, this, [this] { m_creditLineChanged = true; });
    // The price option id is the level, e.g. clicking option 3 writes "3" into the price box,
    // which writeRow then saves.
    connect(m_form->priceOptions, &QButtonGroup::idClicked, this,
            [this](int level) { m_form->setText(Form::PriceBox, QString::number(level)); });
    connect(m_form->firstButton, &QToolButton::clicked, this, [this] { moveToRow(0); });
    // Clamped here, and again in moveToRow. With no rows, next computes min(-1, ...) and moveToRow
    // still leaves m_row at -1.
    connect(m_form->previousButton, &QToolButton::clicked, this, [this] { moveToRow(std::max(0, m_row - 1)); });
    connect(m_form->nextButton, &QToolButton::clicked, this,
            [this] { moveToRow(std::min(m_rows.rowCount() - 1, m_row + 1)); });
    connect(m_form->lastButton, &QToolButton::clicked, this, [this] { moveToRow(m_rows.rowCount() - 1); });
    connect(m_form->provinceButton, &QPushButton::clicked, this, [this] { run(Command::ChooseProvince); });
    connect(m_form->districtButton, &QPushButton::clicked, this, [this] { run(Command::ChooseDistrict); });
    connect(m_form->dateOk, &QPushButton::clicked, this, &CustomerRegisterWindow::datesConfirmed);
    connect(m_form->dateCancel, &QPushButton::clicked, m_form->dateFrame, &QWidget::hide);
}

// Prepares the table and shows the register. It returns false only when the first read of the rows
// fails. Upgrade and walk-in failures are logged and do not stop the window.
bool CustomerRegisterWindow::start()
{
    CustomerRegister customers(m_shop);
    const RegisterOutcome upgraded = customers.upgradeTable();
    if (!upgraded.isDone())
        FailureLog::record(u"Adding the missing fields of Customers"_s, upgraded.message);
    const QDate today = m_state.workingDate();
    // The date frame defaults to the first of the working month through the working date.
    m_form->dateStart->setDate(QDate(today.year(), today.month(), 1));
    m_form->dateEnd->setDate(today);
    const RegisterOutcome walkIn = customers.ensureWalkIn();
    if (!walkIn.isDone())
        FailureLog::record(u"Adding the walk-in customer"_s, walkIn.message);
    if (!bind(RowSet::All, Order::ById))
        return false;
    m_form->noteLabel->setText(u"หมายเหตุ  ให้ระบุคำว่า ตำบล, แขวง, อำเภอ, เขต, จังหวัด หรือ โทร. ในช่องข้อมูลแต่ละรายการด้วย"_s);
    // Opens on the last row by id, or on the customer waiting to be picked when
    // customerPickPending is 1.
    moveToRow(m_rows.rowCount() - 1);
    if (m_state.customerPickPending == 1)
        moveTo(m_state.currentCustomerId);
    return true;
}

void CustomerRegisterWindow::closeEvent(QCloseEvent *event)
{
    // Closing is never refused here. The closed signal lets the owner react.
    event->accept();
    Q_EMIT closed();
}

void CustomerRegisterWindow::refreshCommands()
{
    // The two facts the rules need that only the window knows, the row count and whether a
    // district code is present, are refreshed before the states are computed.
    m_registerState.rowsInView = m_rows.rowCount();
    m_registerState.hasDistrictCode = !m_form->text(Form::DistrictCodeBox).trimmed().isEmpty();
    const CommandStates<Command> states = CustomerRegisterRules::commandStates(m_registerState);
    m_actions.apply(states);
    const QList<Command> checked = CustomerRegisterRules::checkedCommands(m_registerState);
    for (Command command : {Command::ShowAll, Command::FilterByGroup, Command::FilterByDistrict, Command::SortById,
                            Command::SortByName})
        m_actions.action(command)->setChecked(checked.contains(command));
    // The form's province and district buttons are not QActions, so they follow the same rule
    // states by hand.
    m_form->provinceButton->setEnabled(states.isEnabled(Command::ChooseProvince));
    m_form->districtButton->setEnabled(states.isEnabled(Command::ChooseDistrict));
}

void CustomerRegisterWindow::run(Command command)
{
    // Shortcuts and form buttons can fire while a command is disabled, so the rules are checked
    // again here and a disabled command does nothing.
    if (!CustomerRegisterRules::commandStates(m_registerState).isEnabled(command))
        return;
    using C = Command;
    switch (command) {
    case C::AddNew: return addNew();
    case C::Edit: return startEditing();
    case C::Save: return save();
    case C::Delete: return deleteRow();
    case C::Search: return search();
    case C::Close: close(); return;
    case C::FindByName: return findByName();
    case C::FindByPhone: return findByPhone();
    case C::ChangeId: return changeId();
    case C::ShowAll: return showAll();
    case C::FilterByGroup: return filterByGroup();
    case C::FilterByDistrict: return filterByDistrict();
    case C::SortById: return sortBy(Order::ById);
    case C::SortByName: return sortBy(Order::ByName);
    case C::ChooseProvince: return chooseProvince();
    case C::ChooseDistrict: return chooseDistrict();
    case C::CreditReset: return resetCredit();
    case C::SettleAll: return askDates(SettleAll);
    case C::SettleOne: return askDates(SettleOne);
    case C::RecomputeAll: return askDates(RecomputeAll);
    case C::RecomputeOne: return askDates(RecomputeOne);
    case C::SpecialProcessing:
        // After special processing the full list is read again by id and the last row is shown. A
        // failed bind leaves the current view.
        if (m_credit->specialProcessing() && bind(RowSet::All, Order::ById))
            moveToRow(m_rows.rowCount() - 1);
        return;
    case C::PurchaseSummary: return askDates(Summary);
    case C::PurchaseDetails: return askDates(Details);
    case C::PreviewList:
        return m_reports->showPrintFrame(ReportJob::Destination::Preview, m_registerState.order == Order::ByName);
    case C::PrintList:
        return m_reports->showPrintFrame(ReportJob::Destination::Printer, m_registerState.order == Order::ByName);
    case C::PreviewReport: return m_reports->runHistory(ReportJob::Destination::Preview);
    case C::PrintReport: return m_reports->runHistory(ReportJob::Destination::Printer);
    }
}

// ---- rows

bool CustomerRegisterWindow::bind(RowSet rows, Order order, const QString &filter)
{
    // On a load failure the error is shown, and the set, order, filter and m_row are left as they
    // were.
    const RegisterView::Query query = RegisterView::rows(rows, order, filter);
    QString error;
    if (!QueryRows::load(m_rows, m_shop, query.sql, query.values, &error)) {
        showFailure(error);
        return false;
    }
    m_registerState.rows = rows;
    m_registerState.order = order;
    m_filter = filter;
    // m_row is reset to -1, so rowValue returns empty until the caller moves to a row. Each
    // successful caller follows with moveTo or moveToRow.
    m_row = -1;
    return true;
}

// Reads the rows in force again and moves to the customer, or to the last row without it.
bool CustomerRegisterWindow::rebindKeeping(const QString &customerId)
{
    // Rebinds with the current set, order and filter, so a customer outside the filter falls back
    // to the last row.
    if (!bind(m_registerState.rows, m_registerState.order, m_filter))
        return false;
    if (!moveTo(customerId))
        moveToRow(m_rows.rowCount() - 1);
    return true;
}

QString CustomerRegisterWindow::currentCustomerId() const
{
    return rowValue(u"CustomerId"_s);
}

QString CustomerRegisterWindow::rowValue(const QString &field) const
{
    // With no current row, including after bind and before a move, every field reads as an empty
    // string.
    if (m_row < 0 || m_row >= m_rows.rowCount())
        return {};
    return m_rows.record(m_row).value(field).toString();
}

bool CustomerRegisterWindow::moveTo(const QString &customerId)
{
    // Linear scan over the loaded rows comparing the id text. It returns false when the customer
    // is not in the current view.
    const int idColumn = m_rows.record().indexOf(u"CustomerId"_s);
    for (int row = 0; row < m_rows.rowCount(); ++row) {
        if (m_rows.index(row, idColumn).data().toString() == customerId) {
            moveToRow(row);
            return true;
        }
    }
    return false;
}

void CustomerRegisterWindow::moveToRow(int row)
{
    // Leaving a row while editing saves it first. If the database refuses, the move is dropped and
    // the edited boxes stay on screen.
    if (m_registerState.editing && !writeRow())
        return;
    // Clamps to the loaded rows, e.g. with 5 rows, 7 becomes 4 and -1 becomes 0. With no rows
    // m_row is -1 and the boxes are emptied.
    m_row = m_rows.rowCount() == 0 ? -1 : std::clamp(row, 0, m_rows.rowCount() - 1);
    showRow();
}

void CustomerRegisterWindow::showRow()
{
    // Showing a row always ends editing and any open purchase history, and clears the credit-line
    // change mark.
    hideHistory();
    m_registerState.editing = false;
    m_creditLineChanged = false;
    // An empty record when there is no row gives null values, so every box shows empty text.
    const QSqlRecord record = m_row >= 0 ? m_rows.record(m_row) : QSqlRecord();
    for (int index = 0; index < Form::BoxCount; ++index) {
        const QVariant value = record.value(Form::fieldOf(index));
        // The four money boxes show two decimals; a null money value stays empty rather than
        // showing zero.
        const bool amount = index == Form::CreditLineBox || index == Form::CreditUsedBox
                            || index == Form::CreditLeftBox || index == Form::DiscountBox;
        m_form->setText(index, amount && !value.isNull() ? Money::fromVariant(value).toString(2) : value.toString());
    }
    // One-based position over the count, e.g. the third of ten rows reads "3/10"; with no rows it
    // reads "0/0".
    m_form->navigatorCaption->setText(u"%1/%2"_s.arg(m_row + 1).arg(m_rows.rowCount()));
    m_form->setEditing(false);
    // A price box that is not a number gives toInt() 0, so the first option is checked.
    m_form->showPriceLevel(m_form->text(Form::PriceBox).toInt());
    m_form->pictureLabel->setText(record.value(u"PictureFile"_s).toString());
    const QString name = rowValue(u"CustomerName"_s);
    // askDates titles the date frame with these texts, so the frame shows the customer's name for
    // the per-customer runs.
    m_actions.action(Command::SettleOne)->setText(u"รับชำระอัตโนมัติของ "_s + name);
    m_actions.action(Command::RecomputeOne)->setText(u"ปรับเครดิตคงเหลือของ "_s + name);
    refreshCommands();
}

// ---- record commands

void CustomerRegisterWindow::addNew()
{
    // Adds a customer by id and opens it for editing. Cancel or blank input does nothing.
    const std::optional<QString> typed = m_prompts.inputText(
        u"เพิ่มทะเบียนลูกค้ารายใหม่"_s, u"โปรดระบุรหัสลูกค้ารายใหม่...\n[เป็นตัวอักษร หรือ ตัวเลข 3 ถึง 13 หลัก]"_s);
    if (!typed || typed->trimmed().isEmpty())
        return;
    // A pending edit is written first; if that fails, nothing is added.
    if (m_registerState.editing && !writeRow())
        return;
    m_registerState.editing = false;
    // The id is trimmed and cut to MaxIdLength before the register adds it. A refused add shows
    // the outcome's title, or the window caption when it has none.
    const QString id = typed->trimmed().left(CustomerRegister::MaxIdLength);
    const RegisterOutcome outcome = CustomerRegister(m_shop).add(id);
    if (!outcome.isDone()) {
        m_prompts.message(Prompts::Icon::Critical, outcome.title.isEmpty() ? Caption : outcome.title,
                          outcome.message);
        return;
    }
    // The new customer may fall outside the current filter. In that case all customers are read in
    // the current order, and if it still is not found editing is not started.
    if (!rebindKeeping(id) || currentCustomerId() != id) {
        if (!bind(RowSet::All, m_registerState.order) || !moveTo(id))
            return;
    }
    startEditing();
    QLineEdit *name = m_form->box(Form::NameBox);
    name->setFocus();
    name->selectAll();
    // Records the added customer as the current one and clears any pending pick in the shared
    // state.
    m_state.customerPickPending = 0;
    m_state.currentCustomerId = id;
}

void CustomerRegisterWindow::startEditing()
{
    // Editing needs a row; with an empty view it is ignored.
    if (m_row < 0)
        return;
    m_registerState.editing = true;
    m_creditLineChanged = false;
    m_form->setEditing(true);
    refreshCommands();
}

void CustomerRegisterWindow::save()
{
    // The id is taken before the write because the rebind resets m_row.
    const QString id = currentCustomerId();
    if (!writeRow())
        return;
    m_registerState.editing = false;
    rebindKeeping(id);
}

// Writes the boxes of the row being edited; false (shown) when the database refused.
bool CustomerRegisterWindow::writeRow()
{
    // Normalises every number box first, as leaving it would, so the remaining credit is computed
    // even if focus never left the box.
    for (int index = 0; index < Form::BoxCount; ++index) {
        if (Form::isNumberBox(index))
            leaveBox(index);
    }
    QHash<QString, QString> texts;
    // Starts at 1: the id box is not saved as text, since the row is found by the current id. The
    // remarks box is included through text().
    for (int index = 1; index < Form::BoxCount; ++index)
        texts.insert(Form::fieldOf(index), m_form->text(index));
    QString error;
    // m_creditLineChanged tells CustomerRow whether the credit line was edited.
    if (!CustomerRow::save(m_shop, currentCustomerId(), texts, m_creditLineChanged, &error)) {
        showFailure(error);
        return false;
    }
    m_registerState.editing = false;
    return true;
}

void CustomerRegisterWindow::deleteRow()
{
    // CustomerRegister decides from the row count alone whether deleting is allowed at all.
    if (!CustomerRegister::mayDelete(m_rows.rowCount()))
        return;
    if (!m_prompts.confirm(Prompts::Icon::Question, Caption,
                           u"Confirm to Delete this item, Please.\nโปรดยืนยันการลบอีกครั้ง ?"_s))
        return;
    // The position is kept so that after the rebind the cursor lands on the row that moved up.
    // Deleting the last row lands on the new last one by clamping.
    const int row = m_row;
    const RegisterOutcome outcome = CustomerRegister(m_shop).remove(currentCustomerId(), m_rows.rowCount());
    if (!outcome.isDone()) {
        // An outcome without a message is a silent refusal.
        if (!outcome.message.isEmpty())
            showFailure(outcome.message);
        return;
    }
    m_registerState.editing = false;
    if (bind(m_registerState.rows, m_registerState.order, m_filter))
        moveToRow(row);
}

void CustomerRegisterWindow::search()
{
    // Lists the same rows the view holds, with the same set, order and filter, so only customers
    // in the view can be picked.
    TableSearchRequest request{CustomerSearch, windowTitle() + u"(ทะเบียนลูกค้า)"_s, {}};
    const QSqlRecord record = m_rows.record();
    const QHash<QString, SearchColumn> shown = {
        {u"CustomerId"_s, column(u"รหัสลูกค้า"_s, 1100, Qt::AlignCenter)},
        {u"CustomerName"_s, column(u"ชื่อลูกค้า"_s, 2950)},
        {u"ContactName"_s, column(u"ติดต่อ"_s, 2000)},
        {u"DistrictName"_s, column(u"อำเภอ/เขต"_s, 1550)},
        {u"ProvinceName"_s, column(u"จังหวัด"_s, 1550)},
    };
    // One column per field of the loaded record, in record order. The five named fields get
    // captions and widths; every other field gets hiddenColumn().
    for (int field = 0; field < record.count(); ++field)
        request.columns << shown.value(record.fieldName(field), hiddenColumn());
    const RegisterView::Query query = RegisterView::rows(m_registerState.rows, m_registerState.order, m_filter);
    const PickedValues picked = pick(query.sql, query.values, request);
    if (!picked.customerId.isEmpty())
        moveTo(picked.customerId);
}

void CustomerRegisterWindow::findByName()
{
    const std::optional<QString> typed = m_prompts.inputText(u"สืบค้นลูกค้าโดยระบุชื่อลูกค้าหรือชื่อบริษัท"_s,
                                                             u"ระบุชื่อลูกค้าในฃ่องข้างล่างนี้..."_s);
    // A cancelled prompt, or input for which RegisterView builds no query, ends the search.
    const std::optional<RegisterView::Query> query = typed ? RegisterView::findByName(*typed) : std::nullopt;
    if (!query)
        return;
    auto found = m_shop.query(query->sql, query->values);
    if (!found) {
        showFailure(m_shop.lastError());
        return;
    }
    // Moves to the first match that is in the current view. If none is, the current row stays and
    // nothing is shown.
    while (found->next()) {
        if (moveTo(found->value(0).toString()))
            return;
    }
}

void CustomerRegisterWindow::findByPhone()
{
    const std::optional<QString> typed = m_prompts.inputText(u"สืบค้นลูกค้าโดยระบุหมายเลขโทรศัพท์"_s,
                                                             u"ระบุหมายเลขโทรศัพท์ในช่องข้างล่างนี้..."_s);
    const std::optional<RegisterView::Query> query = typed ? RegisterView::findByPhone(*typed) : std::nullopt;
    if (!query)
        return;
    const TableSearchRequest request{CustomerSearch, windowTitle() + u"(ทะเบียนลูกค้า)"_s,
                                     {column(u"รหัสลูกค้า"_s, 1100, Qt::AlignCenter), column(u"ชื่อลูกค้า"_s, 2850),
                                      column(u"อำเภอ/เขต"_s, 2000), column(u"จังหวัด"_s, 1550),
                                      column(u"โทรศัพท์"_s, 2150)}};
    // The phone search lets the user pick among the matches; moving fails quietly when the picked
    // customer is outside the view.
    const PickedValues picked = pick(query->sql, query->values, request);
    if (!picked.customerId.isEmpty())
        moveTo(picked.customerId);
}

void CustomerRegisterWindow::showAll()
{
    if (bind(RowSet::All, Order::ById))
        moveToRow(0);
}

void CustomerRegisterWindow::sortBy(Order order)
{
    // Choosing the order already in force only re-applies the checks, undoing the toggle the click
    // made.
    if (m_registerState.order == order) {
        refreshCommands();
        return;
    }
    const QString id = currentCustomerId();
    // Keeps the current customer in the new order, or starts at the first row when the rebind left
    // it out.
    if (bind(m_registerState.rows, order, m_filter) && !moveTo(id))
        moveToRow(0);
}

void CustomerRegisterWindow::filterByGroup()
{
    const std::optional<QString> typed =
        m_prompts.inputText(u"กรองข้อมูลรายชื่อลูกค้า เฉพาะกลุ่ม/สังกัดลูกค้า"_s, RegisterTexts::GroupPrompt);
    // The group must parse as a number above zero, e.g. "0" or text returns. refreshCommands then
    // restores the checks the click toggled.
    if (!typed || Money::fromString(*typed).value_or(Money()) <= Money())
        return refreshCommands();
    if (bind(RowSet::Group, Order::ById, typed->trimmed()))
        moveToRow(0);
}

void CustomerRegisterWindow::filterByDistrict()
{
    const QString code = m_form->text(Form::DistrictCodeBox).trimmed();
    // Needs at least the two leading characters of a district code. They are the province part
    // that limits the district list.
    if (code.size() < 2) {
        m_prompts.message(Prompts::Icon::Information, Caption,
                          u"ท่านไม่ได้ป้อนข้อมูลช่อง จังหวัด และ อำเภอ\nโดยเลือกข้อมูลจากรายชื่อ จังหวัด และ อำเภอ\n"
                          "จึงไม่สามารถ ใช้คำสั่งนี้ได้"_s);
        return refreshCommands();
    }
    const TableSearchRequest request{DistrictSearch, windowTitle() + u"(รายชื่อเขต/อำเภอ)"_s,
                                     {column(u" รหัสอำเภอ"_s, 900), column(u"อำเภอ"_s, 2450),
                                      column(u"จังหวัด"_s, 2100), column(u"รหัสไปรษณีย์"_s, 0)}};
    const PickedValues picked = pick(PlaceNames::districtListSql(), {code.left(2)}, request);
    // The picked district code becomes the filter of the District set.
    if (picked.text.isEmpty())
        return refreshCommands();
    if (bind(RowSet::District, Order::ById, picked.text))
        moveToRow(0);
}

void CustomerRegisterWindow::chooseProvince()
{
    const TableSearchRequest request{ProvinceSearch, windowTitle() + u"(สืบค้นจังหวัด)"_s,
                                     {column(u"รหัสจังหวัด"_s, 900), column(u"ชื่อจังหวัด"_s, 2450)}};
    const PickedValues picked = pick(PlaceNames::provinceListSql(), {}, request);
    if (picked.provinceCode.isEmpty())
        return;
    // A failed query shows the error. A missing province row gives an empty name rather than a
    // failure.
    const auto name = m_shop.scalar(u"SELECT ProvinceName FROM Province WHERE ProvinceCode = ?"_s,
                                    {PlaceNames::provincePart(picked.provinceCode)});
    if (!name) {
        showFailure(m_shop.lastError());
        return;
    }
    // The province box is cleared before the district code changes, and the code box then holds
    // only the province part. Any earlier district code is dropped until a district is chosen.
    m_form->setText(Form::ProvinceNameBox, QString());
    m_form->setText(Form::DistrictCodeBox, PlaceNames::provincePart(picked.provinceCode));
    m_form->setText(Form::ProvinceNameBox, PlaceNames::provinceBoxText(picked.provinceCode, name->toString()));
    refreshCommands();
}

void CustomerRegisterWindow::chooseDistrict()
{
    const TableSearchRequest request{DistrictSearch, windowTitle() + u"(สืบค้นอำเภอ)"_s,
                                     {column(u" รหัสอำเภอ"_s, 900), column(u"อำเภอ"_s, 2450),
                                      column(u"จังหวัด"_s, 2100), column(u"รหัสไปรษณีย์"_s, 0)}};
    // The district list is limited by the province part of the code box, so a province is chosen
    // first.
    const QString provincePart = m_form->text(Form::DistrictCodeBox).trimmed().left(2);
    const PickedValues picked = pick(PlaceNames::districtListSql(), {provincePart}, request);
    if (picked.text.isEmpty())
        return;
    auto district = m_shop.query(u"SELECT DistrictName, PostCode FROM District WHERE DistrictCode = ?"_s,
                                 {picked.text});
    if (!district) {
        showFailure(m_shop.lastError());
        return;
    }
    // A picked code with no District row changes nothing.
    if (!district->next())
        return;
    // The district code, postal code and district name are set together from the District row.
    // refreshCommands then sees a district code and may enable the district filter.
    m_form->setText(Form::DistrictCodeBox, picked.text);
    m_form->setText(Form::PostalCodeBox, district->value(1).toString());
    m_form->setText(Form::DistrictNameBox, PlaceNames::districtBoxText(picked.text, district->value(0).toString()));
    refreshCommands();
}

void CustomerRegisterWindow::changeId()
{
    const QString oldId = currentCustomerId();
    const std::optional<QString> typed = m_prompts.inputText(
        u"เปลี่ยนรหัสลูกค้า/สมาชิก"_s,
        u"คำชี้แจง...\n\nการเปลี่ยนรหัสลูกค้า/สมาชิกในครั้งนี้ \nจะเปลี่ยนรหัสลูกค้า/สมาชิกในทุกระบบที่เกี่ยวข้อง...\n"
        "เช่น...หากลูกค้า/สมาชิกรายนี้ได้มีการขายแล้ว \nระบบก็จะเข้าไปเปลี่ยนแปลงรายการเหล่านั้นด้วย\n"
        "โปรดระบุ รหัสใหม่ของลูกค้า/สมาชิกในช่องข้างล่างนี้"_s);
    if (!typed || typed->trimmed().isEmpty())
        return;
    const QString newId = typed->trimmed().left(CustomerRegister::MaxIdLength);
    // Refuses an id already in Customers. A failed count query is shown and ends the change.
    const auto taken = m_shop.scalar(u"SELECT COUNT(*) FROM Customers WHERE CustomerId = ?"_s, {newId});
    if (!taken) {
        showFailure(m_shop.lastError());
        return;
    }
    if (taken->toInt() > 0) {
        m_prompts.message(Prompts::Icon::Critical, Caption,
                          u"รหัสลูกค้า/สมาชิก "_s + newId
                              + u"\nมีอยู่ในฐานข้อมูลทะเบียนลูกค้า/สมาชิกแล้ว\nคุณจะเปลียนรหัสลูกค้า/สมาชิกซ้ำกันไม่ได้..."_s);
        return;
    }
    if (!m_prompts.confirm(Prompts::Icon::Question, u"เปลี่ยนรหัสลูกค้า/สมาชิก"_s,
                           u"โปรดยืนยันการเปลี่ยนรหัสของ\n"_s + rowValue(u"CustomerName"_s) + u"\nจาก "_s + oldId
                               + u"\nเป็น "_s + newId))
        return;
    // A pending edit is saved under the old id before the id changes; a refused write stops the
    // change.
    if (m_registerState.editing && !writeRow())
        return;
    const RegisterOutcome outcome = CustomerRegister(m_shop).changeId(oldId, newId);
    if (!outcome.isDone()) {
        m_prompts.message(Prompts::Icon::Critical, outcome.title.isEmpty() ? Caption : outcome.title,
                          outcome.message);
        return;
    }
    // The view is read again and the cursor follows the customer to its new id.
    rebindKeeping(newId);
}

// ---- boxes

bool CustomerRegisterWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Events of widgets that are not register boxes pass straight to the base class.
    const int index = m_form->indexOf(watched);
    if (index < 0)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        // Keys are only taken while editing; in browse mode every key reaches the box.
        if (m_registerState.editing && boxKey(index, static_cast<QKeyEvent *>(event)))
            return true;
        break;
    case QEvent::FocusIn:
        if (QLineEdit *box = m_form->box(index))
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        break;
    case QEvent::FocusOut:
        // Normalises a number box as it is left while editing.
        if (m_registerState.editing)
            leaveBox(index);
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Enter, Up and Down in a box while editing; true when the key was taken.
bool CustomerRegisterWindow::boxKey(int index, QKeyEvent *event)
{
    // Only boxes in the Enter order take these keys; others keep their default handling.
    const QList<int> &order = Form::enterOrder();
    const int position = order.indexOf(index);
    if (position < 0)
        return false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        leaveBox(index);
        // Wraps, e.g. Enter in the last box of the order goes to the first.
        focusBox(order.at((position + 1) % order.size()));
        return true;
    case Qt::Key_Up:
        // Up is handled only in boxes 2 to 16 and stops at the first box of the order without
        // wrapping.
        if (index < 2 || index > 16)
            return false;
        leaveBox(index);
        focusBox(order.at(std::max(0, position - 1)));
        return true;
    case Qt::Key_Down:
        // Down is handled only up to box 16 and not from the last box of the order, so it never
        // wraps.
        if (index > 16 || position + 1 >= order.size())
            return false;
        leaveBox(index);
        focusBox(order.at(position + 1));
        return true;
    default:
        return false;
    }
}

void CustomerRegisterWindow::focusBox(int index)
{
    // Expects a line edit at index; box() is null for the remarks box.
    QLineEdit *box = m_form->box(index);
    box->setFocus();
    box->selectAll();
}

// The number rules of a box being left: a number box holds a number, and the credit line or
// the credit used makes the remaining credit their difference.
void CustomerRegisterWindow::leaveBox(int index)
{
    // Non-number boxes are left untouched.
    if (!Form::isNumberBox(index))
        return;
    const QString text = m_form->text(index);
    const QString number = CustomerBoxes::numberOrZero(text);
    // When the text had to be replaced, e.g. "abc" becoming "0", a credit line change is marked
    // even though it was not typed.
    if (number != text) {
        m_form->setText(index, number);
        if (index == Form::CreditLineBox)
            m_creditLineChanged = true;
    }
    if (index != Form::CreditLineBox && index != Form::CreditUsedBox)
        return;
    if (m_form->text(Form::CreditUsedBox).trimmed().isEmpty())
        m_form->setText(Form::CreditUsedBox, u"0"_s);
    m_form->setText(Form::CreditLeftBox, CustomerBoxes::remaining(m_form->text(Form::CreditLineBox),
                                                                  m_form->text(Form::CreditUsedBox))
                                             .toString(2));
}

// ---- credit commands

void CustomerRegisterWindow::askDates(int dateCommand)
{
    // While history is shown, every date command only closes it, so the same shortcut toggles the
    // panel.
    if (m_registerState.historyShown) {
        hideHistory();
        return refreshCommands();
    }
    m_pendingDateCommand = dateCommand;
    const QHash<int, Command> commands = {{Summary, Command::PurchaseSummary}, {Details, Command::PurchaseDetails},
                                          {SettleAll, Command::SettleAll},     {SettleOne, Command::SettleOne},
                                          {RecomputeAll, Command::RecomputeAll}, {RecomputeOne, Command::RecomputeOne}};
    // The frame is titled with the command's current action text, which for the per-customer runs
    // includes the customer's name.
    m_form->dateFrame->setTitle(m_actions.action(commands.value(dateCommand))->text());
    m_form->dateFrame->show();
}

void CustomerRegisterWindow::datesConfirmed()
{
    // The frame is hidden first, whatever the pending command.
    m_form->dateFrame->hide();
    using Run = CustomerCreditCommands::Run;
    const QHash<int, Run> runs = {{SettleAll, Run::SettleAll}, {SettleOne, Run::SettleOne},
                                  {RecomputeAll, Run::RecomputeAll}, {RecomputeOne, Run::RecomputeOne}};
    // Summary or details show the purchase history of the current customer, and historyShown keeps
    // what the reports returned, so a failed show leaves it false.
    if (m_pendingDateCommand == Summary || m_pendingDateCommand == Details) {
        m_registerState.historyShown = m_reports->showHistory(
            currentCustomerId(), m_pendingDateCommand == Summary ? CustomerPurchases::Depth::Summary
                                                                 : CustomerPurchases::Depth::Details);
        return refreshCommands();
    }
    // a run moves to the last of every customer by id
    if (runs.contains(m_pendingDateCommand)
        && m_credit->run(runs.value(m_pendingDateCommand), currentCustomerId(), rowValue(u"CustomerName"_s))
        && bind(RowSet::All, Order::ById))
        moveToRow(m_rows.rowCount() - 1);
}

// Collects the ids of every row in the current view, so the reset covers only the filtered
// customers.
void CustomerRegisterWindow::resetCredit()
{
    QStringList customers;
    const int idColumn = m_rows.record().indexOf(u"CustomerId"_s);
    for (int row = 0; row < m_rows.rowCount(); ++row)
        customers << m_rows.index(row, idColumn).data().toString();
    // After a successful reset the same set is read again and the first row is shown.
    if (m_credit->reset(customers) && bind(m_registerState.rows, m_registerState.order, m_filter))
        moveToRow(0);
}

void CustomerRegisterWindow::hideHistory()
{
    // Clears the flag before the panel is hidden, so the rules no longer see history as shown.
    m_registerState.historyShown = false;
    m_reports->hideHistory();
}

// ---- shared

void CustomerRegisterWindow::setListPicker(RegisterListPicker picker)
{
    // The window and its reports share one picker. It is copied here before being moved to the
    // reports.
    m_pick = picker;
    m_reports->setListPicker(std::move(picker));
}

PickedValues CustomerRegisterWindow::pick(const QString &sql, const QVariantList &values,
                                          const TableSearchRequest &request)
{
    // Without a picker the result is empty, which every caller treats as nothing picked.
    return m_pick ? m_pick(sql, values, request) : PickedValues();
}

void CustomerRegisterWindow::showFailure(const QString &error)
{
    // Every database failure is shown the same way, under the window caption.
    m_prompts.message(Prompts::Icon::Critical, Caption, error);
}
