/*
 * The till's sales window builds its menus and toolbars from SalesCommandItems and sends every
 * action through run(). run() acts only when SalesScreenRules, fed by currentState(), enables the
 * command. BillSession holds the bill; BillGridModel shows its lines in the grid; helper objects
 * handle entry, payments, finding, opening, held bills, customers and serial numbers. After any
 * change the window calls refreshLines() or refreshCommands(), which reload the grid, totals and
 * customer screen and re-apply enabled, checked and editable states. Per-bill flags (paid, next
 * bill allowed, supervisor edit) are reset in showBill().
 */
#include "till/ui/sales_screen.h"

#include "core/doc_number.h"
#include "core/failure_log.h"
#include "core/job_codes.h"
#include "core/number_format.h"
#include "core/settings_store.h"
#include "data/shop_lookups.h"
#include "devices/customer_display.h"
#include "devices/till_devices.h"
#include "session/staff_list.h"
#include "till/bill_housekeeping.h"
#include "till/customer_lists.h"
#include "till/promptpay_charge.h"
#include "till/sales_screen_rules.h"
#include "till/ui/bill_entry.h"
#include "till/ui/bill_finding.h"
#include "till/ui/bill_grid_columns.h"
#include "till/ui/bill_grid_model.h"
#include "till/ui/bill_line_commands.h"
#include "till/ui/bill_opening.h"
#include "till/customer_screen_content.h"
#include "till/ui/customer_choice.h"
#include "till/ui/customer_screen.h"
#include "till/ui/held_bill_commands.h"
#include "till/ui/number_keypad.h"
#include "till/ui/payment_flow.h"
#include "till/ui/product_list_pick.h"
#include "till/ui/sales_command_items.h"
#include "till/ui/sales_payment_commands.h"
#include "till/ui/sales_screen_form.h"
#include "till/ui/serial_number_panel.h"
#include "till/ui/stock_notice.h"
#include "till/ui/till_settings_menu.h"
#include "widgets/prompts.h"
#include "widgets/table_search.h"
#include "widgets/twips.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>

using namespace Qt::StringLiterals;
using namespace BillGridColumns;
using enum SalesScreenRules::Command;
using enum SalesScreenForm::Box;

namespace {

// The settings section used for the grid column widths.
const QString Settings = SettingsStore::SettingsSection;

SalesContext contextOf(const SalesScreenNeeds &needs)
{
    const LoggedInEmployee &employee = needs.employee;
    // The till right is passed as 1 when posRight1 is set, otherwise 0.
    return SalesContext{needs.shopDb, needs.workDb, needs.config, employee.id, employee.name, employee.right,
                        employee.rights.posRight1 ? 1 : 0, needs.shop.branch};
}

} // namespace

SalesScreenWindow::SalesScreenWindow(SalesScreenNeeds needs, Prompts &prompts, TillDevices &devices,
                                     ApprovalRequest approve, QWidget *parent)
    : QMainWindow(parent)
    , m_needs(std::move(needs))
    , m_prompts(prompts)
    , m_devices(devices)
    , m_approve(std::move(approve))
    , m_context(contextOf(m_needs))
    , m_session(m_context)
{
    setObjectName(u"frmRIDEvi23T"_s);
    setWindowTitle(u"ขายหน้าร้าน "_s + m_needs.appTitle);
    // The edit callback reaches m_entry, which is created further down. The lambda dereferences it
    // only when a cell is edited, which cannot happen before the constructor has finished.
    m_model = new BillGridModel(
        m_session.lines(),
        [this](int serialNo, LineField lineField, const QString &text) {
            return m_entry->editLine(serialNo, lineField, text);
        },
        this);
    BankListPicker pickBank = BankListPick::inTableSearch(this, m_needs.search, prompts, m_needs.shopDb);
    // Created before buildCommands, because TillSettingsMenu is given m_payments->printing()
    // there.
    m_payments = std::make_unique<SalesPaymentCommands>(m_session, m_context, m_needs, prompts, devices,
                                                        std::move(pickBank), this);
    // buildCommands creates m_form, so it must run before connectForm and before anything that
    // touches the form's boxes.
    buildCommands();
    connectForm();
    m_keypad = new NumberKeypad(this);
    m_keypad->hide();
    connect(m_keypad, &NumberKeypad::keyPressed, this, &SalesScreenWindow::keypadKey);
    m_notice = new StockNoticeWindow(m_needs.settings, this);
    m_entry = new BillEntry(m_session, m_context, prompts, devices, *m_notice,
                            ProductListPick::inSearchWindows(this, m_needs.search, prompts, m_needs.shopDb), this);
    connect(m_entry, &BillEntry::linesChanged, this, [this](int serialNo) { refreshLines(serialNo); });
    connect(m_entry, &BillEntry::totalsChanged, this, [this] {
        showTotals();
        refreshCommands();
    });
    m_pickHeldBill = HeldBillPick::inTableSearch(this, m_needs.search, prompts, m_needs.shopDb, m_context.employeeId);
    m_finding = std::make_unique<BillFinding>(m_session, m_context, prompts,
                                              BillListPick::inTableSearch(this, m_needs.search, prompts, m_needs.shopDb),
                                              windowTitle());
    m_opening = std::make_unique<BillOpening>(m_session, m_context.shopDb, prompts, windowTitle());
    m_lineCommands = std::make_unique<BillLineCommands>(m_session, m_context, prompts, this, windowTitle());
    // Last, because the customer panel needs the model and windowTitle(); until it runs,
    // m_customers is unset.
    buildPanels();
}

SalesScreenWindow::~SalesScreenWindow() = default;

void SalesScreenWindow::setDialogRunner(DialogRunner runner)
{
    // Copied into the line commands before being moved into the payments; the reverse order would
    // leave an empty runner.
    m_lineCommands->setDialogRunner(runner);
    m_payments->setDialogRunner(std::move(runner));
}

void SalesScreenWindow::setCustomerPicker(CustomerPicker picker)
{
    m_customers->setPicker(std::move(picker));
}

void SalesScreenWindow::setCustomerRegisterOpener(CustomerPick::Opener opener)
{
    m_openCustomerRegister = std::move(opener);
    // Whether a register opener exists is part of the state, so command 1.6 may change enabled
    // state.
    refreshCommands();
}

void SalesScreenWindow::setBillListPicker(BillListPicker picker)
{
    m_finding->setPicker(std::move(picker));
}

void SalesScreenWindow::setReportRunner(BillPrinting::ReportRunner runner)
{
    m_payments->printing().setReportRunner(std::move(runner));
}

int SalesScreenWindow::rowHeightTwips() const
{
    return m_tillSettings->rowHeightTwips();
}

// The menus and both toolbars, every action registered by its command; the form's boxes
// follow the buttons on the toolbars.
void SalesScreenWindow::buildCommands()
{
    // Checkable items are remembered in m_checkable, so refreshCommands can set their ticks from
    // the rules.
    for (const SalesMenu &menu : SalesCommandItems::menus()) {
        QMenu *bar = menuBar()->addMenu(menu.caption);
        for (const SalesCommandItem &item : menu.items) {
            if (item.separator) {
                bar->addSeparator();
                continue;
            }
            QAction *action = bar->addAction(item.caption);
            action->setShortcut(item.shortcut);
            action->setCheckable(item.checkable);
            if (item.checkable)
                m_checkable.append(item.command);
            addCommandAction(item.command, action);
        }
    }
    QToolBar *toolbar = addToolBar(u"tbToolBar"_s);
    toolbar->setObjectName(u"tbToolBar"_s);
    for (const SalesCommandItem &item : SalesCommandItems::topButtons())
        addCommandAction(item.command, toolbar->addAction(item.caption));
    // Captured before the second toolbar is built, so the indices below refer to the top bar only.
    const QList<QAction *> buttons = toolbar->actions();
    addToolBarBreak();
    QToolBar *toolbar2 = addToolBar(u"tbToolbar2"_s);
    toolbar2->setObjectName(u"tbToolbar2"_s);
    for (const SalesCommandItem &item : SalesCommandItems::secondButtons())
        addCommandAction(item.command, toolbar2->addAction(item.caption));

    // The form is built from both toolbars and the model, and the settings menu then needs the
    // form's grid.
    m_form = std::make_unique<SalesScreenForm>(this, toolbar, toolbar2, m_model);
    // the top bar's third and fourth buttons: Invoice and Receipt
    chooseLayoutOnRightClick(toolbar, buttons.at(2), BillLayout::AbbreviatedInvoice);
    chooseLayoutOnRightClick(toolbar, buttons.at(3), BillLayout::Receipt);
    m_tillSettings = new TillSettingsMenu(m_needs, m_devices, m_prompts, m_payments->printing(), m_commands,
                                          toolbar, m_form->grid, this);
}

void SalesScreenWindow::addCommandAction(Command command, QAction *action)
{
    m_commands.add(command, action);
    // Every action, whether a menu item or a toolbar button, goes through run(), so the rules are
    // checked at trigger time as well.
    connect(action, &QAction::triggered, this, [this, command] { run(command); });
}

void SalesScreenWindow::chooseLayoutOnRightClick(QToolBar *toolbar, QAction *button, BillLayout layout)
{
    // Right-clicking the button opens its layout choice; a plain click still runs the command.
    QWidget *buttonWidget = toolbar->widgetForAction(button);
    buttonWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(buttonWidget, &QWidget::customContextMenuRequested, this, [this, layout] { m_payments->printing().chooseLayout(layout); });
}

void SalesScreenWindow::run(Command command)
{
    // Actions disabled by the rules can still arrive, e.g. through a shortcut; this check keeps
    // them from doing anything.
    if (!allows(command))
        return;
    // Settings commands are handled by TillSettingsMenu, and the screen then refreshes because
    // those settings feed currentState().
    if (TillSettingsMenu::runs(command)) {
        m_tillSettings->run(command);
        return refreshCommands();
    }
    switch (command) {
    case NewBill:
        return openNewBill();
    case BackToCodeBox:
        return backToCodeBox();
    case ChoosePrice:
        return choosePrice();
    case SerialNumbers:
        return toggleSerialPanel();
    case MemberCode:
        return m_customers->toggleMemberPanel();
    case NewCustomer:
        return addNewCustomer();
    case CustomerByCode:
        return m_customers->chooseByCodePart();
    case CustomerByName:
        return m_customers->chooseByName();
    case ChooseFromCustomers:
        return m_customers->chooseFromAll();
    case Save:
        return saveWithQuestion();
    case SaveAndLeave:
        return saveAndLeave();
    case FindAll:
        return findAndShow([this] { return m_finding->findAll(m_form->saleDate->date()); });
    case FindBill:
        return findAndShow([this] { return m_finding->findByNumber(); });
    case SearchRecentBills:
        return findAndShow([this] { return m_finding->searchRecent(m_form->saleDate->date()); });
    case Exit:
        // Closing goes through closeEvent, which may ask to save and can keep the window open.
        close();
        return;
    case PayCash:
        return pay(PaymentWay::Cash);
    case PayByCard:
        return pay(PaymentWay::Card);
    case PayByTransfer:
        return pay(PaymentWay::Transfer);
    case PayByPromptPay:
        return pay(PaymentWay::PromptPay);
    case PrintReceipt:
        return printReceipt();
    case HoldBill:
        return holdBill();
    case RecallBill:
        return recallBill();
    case ThankMessage:
        return m_devices.display().showThanks();
    case StandbyMessage:
        return m_devices.display().showStandby();
    case PreviewInvoice:
        // After the invoice preview the commands are refreshed; the receipt preview returns
        // without a refresh.
        m_payments->preview(PrintCommand::PreviewInvoice, buyerOnScreen());
        return refreshCommands();
    case PreviewReceipt:
        return m_payments->preview(PrintCommand::PreviewReceipt, buyerOnScreen());
    case SupervisorUnlock:
        return supervisorUnlock();
    case DueDate:
        return m_form->toggleDueDate();
    case DeleteLine:
        return deleteLineAsked();
    default:
        // 1.12 comes with a window still to be built; the rest are the till's settings
        return;
    }
}

void SalesScreenWindow::connectForm()
{
    SalesScreenForm &form = *m_form;
    // The event filter on these boxes drives the keypad, the double-click entry and the moves
    // between customer boxes.
    form.code->installEventFilter(this);
    form.qty->installEventFilter(this);
    form.customerName->installEventFilter(this);
    form.customerAddress->installEventFilter(this);
    connect(form.code, &QLineEdit::returnPressed, this, &SalesScreenWindow::codeEntered);
    connect(form.salesman, &QPushButton::clicked, this, &SalesScreenWindow::chooseSalesman);
    connect(form.customerName, &QLineEdit::returnPressed, this, &SalesScreenWindow::buyerNameEntered);
    // Date and text boxes write straight into the session as they change; the discount boxes act
    // only on Enter.
    connect(form.saleDate, &QDateEdit::dateChanged, this, [this](QDate date) { m_session.setSaleDate(date); });
    connect(form.dueDate, &QDateEdit::dateChanged, this, [this](QDate date) { m_session.setDueDate(date); });
    connect(form.field(DiscountRateBox), &QLineEdit::returnPressed, this, &SalesScreenWindow::discountRateEntered);
    connect(form.field(DiscountAmountBox), &QLineEdit::returnPressed, this, &SalesScreenWindow::discountAmountEntered);
    connect(form.field(RemarksBox), &QLineEdit::textEdited, this, [this](const QString &text) { m_session.setRemarks(text); });
    connect(form.field(CardNumberBox), &QLineEdit::textEdited, this, [this](const QString &text) { m_session.setCardNumber(text); });
    connect(form.field(CardNameBox), &QLineEdit::textEdited, this, [this](const QString &text) { m_session.setCardName(text); });
    connect(form.field(CardExpiryBox), &QLineEdit::textEdited, this, [this](const QString &text) { m_session.setCardExpiry(text); });
    connectGrid();
}

void SalesScreenWindow::connectGrid()
{
    QTableView *grid = m_form->grid;
    grid->installEventFilter(this);
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        // Column 0 is never saved. Widths stop being saved once closing starts, so the resizes
        // that happen as the window closes do not overwrite the saved widths.
        if (column >= 1 && !m_closing)
            m_needs.settings.setNumber(Settings, widthKey(column), Twips::fromPixels(width));
    });
    connect(grid, &QTableView::doubleClicked, this, &SalesScreenWindow::showPurchaseHistory);
}

void SalesScreenWindow::buildPanels()
{
    // The customer panel can be given only the row count, because whether the customer may change
    // depends on how many lines the bill already has.
    m_customers = new CustomerChoice(
        this, m_needs.shopDb, m_prompts,
        CustomerListPick::inTableSearch(this, m_needs.search, m_prompts, m_needs.shopDb, windowTitle()),
        [this] { return m_model->rowCount(); },
        [this](const CustomerRecord &customer, BillCustomer::ChosenFrom from) { return attachCustomer(customer, from); });
    connect(m_customers, &CustomerChoice::finished, this, &SalesScreenWindow::backToCodeBox);
    m_serialPanel = new SerialNumberPanel(m_needs.shopDb, m_needs.workDb, m_prompts, this);
    // A serial-number change marks the bill unsaved, which enables the save commands.
    connect(m_serialPanel, &SerialNumberPanel::billChanged, this, [this] {
        m_session.markDirty();
        refreshCommands();
    });
    connect(m_serialPanel, &SerialNumberPanel::closed, this, &SalesScreenWindow::backToCodeBox);
}

bool SalesScreenWindow::start()
{
    QString error;
    // A session that cannot start leaves the window unusable; the caller gets false and should not
    // show it.
    if (!m_session.start(&error)) {
        fail(error);
        return false;
    }
    m_form->saleDate->setDate(m_needs.workingDate());
    m_form->dueDate->setDate(m_needs.workingDate());
    m_devices.salesScreenOpened(m_needs.shop.nameE);
    m_tillSettings->start();
    setUpGridColumns();
    m_form->applyFonts(m_needs.displayFont);
    // The status bar, which holds the credit line, shows only when showCustomerCredit is 1.
    statusBar()->setVisible(m_needs.config.showCustomerCredit == 1);
    // The check for low bill numbers may ask for a supervisor's approval. That approval is tied to
    // no document (reference 0) and carries a zero amount.
    m_opening->checkLowBillNumbers([this] { return m_approve(this, 0, JobCode::TillSupervisorStep, Money()); });
    // The count may be unknown (empty optional); showBill then leaves the "[of N]" suffix off.
    m_billCount = BillHousekeeping::billCount(m_context.shopDb);
    showBill();
    placeCustomerScreen();
    return true;
}

void SalesScreenWindow::placeCustomerScreen()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    // The saved choice defaults to 0. screenFor weighs it against the screen count and this
    // window's screen, and an empty result means no customer screen at all.
    const int chosen = m_needs.settings.number(SettingsStore::SettingsSection, u"CustomerScreen"_s, 0);
    const std::optional<int> index =
        CustomerScreenContent::screenFor(chosen, int(screens.size()), int(screens.indexOf(screen())));
    if (index)
        showCustomerScreenOn(screens.at(*index));
}

void SalesScreenWindow::showCustomerScreenOn(QScreen *screen)
{
    // Created on first use only; the PromptPay handler is hooked up at the same time, so codes
    // reach the customer screen only once it exists.
    if (!m_customerScreen) {
        m_customerScreen = new CustomerScreen(m_needs.shop.name, QImage(m_needs.shop.logoFile), this);
        m_payments->setCodeShownHandler([this](const QImage &code, Money amount) {
            m_customerScreen->showCode(code, NumberFormat::withPattern(amount, u"##,##0.00"_s));
        });
    }
    m_customerScreen->showOn(screen);
    updateCustomerScreen();
}

void SalesScreenWindow::updateCustomerScreen()
{
    if (!m_customerScreen)
        return;
    QList<BillLine> lines;
    // Rows for which the model returns no line are skipped, so only real bill lines reach the
    // customer.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (const std::optional<BillLine> line = m_model->lineAt(row))
            lines << *line;
    }
    m_customerScreen->showBill(CustomerScreenContent::linesOf(lines, m_context.config.qtyDecimals),
                               NumberFormat::withPattern(m_session.header().netAmount, u"##,##0.00"_s));
}

void SalesScreenWindow::setUpGridColumns()
{
    m_model->setDecimals(m_needs.config.qtyDecimals, m_needs.config.priceDecimals);
    QTableView *grid = m_form->grid;
    QHeaderView *header = grid->horizontalHeader();
    // Column 0 keeps its design width. Saved widths are stored in twips and fall back to the
    // design width when missing.
    for (int column = 1; column < Count; ++column) {
        const int twips = m_needs.settings.number(Settings, widthKey(column), designWidth(column));
        header->resizeSection(column, Twips::toPixels(twips));
    }
    // Each optional column is shown only when its config value is exactly 1.
    grid->setColumnHidden(Discount, m_needs.config.showDiscountColumn != 1);
    grid->setColumnHidden(DiscSum, m_needs.config.showDiscountColumn != 1);
    grid->setColumnHidden(Model, m_needs.config.showRemarkColumn != 1);
}

// ---- commands

void SalesScreenWindow::openNewBill()
{
    // A new bill from the menu closes the change window; openBill itself leaves it open.
    m_payments->closeChangeWindow();
    openBill();
}

// Opens the next bill; the change window of a bill just paid stays on show.
void SalesScreenWindow::openBill()
{
    m_notice->close();
    const std::optional<NewBillOutcome> outcome =
        m_opening->openNext(m_needs.workingDate(), m_tillSettings->defaultDiscountRate());
    // Any outcome other than a freshly opened or reused bill leaves the screen as it was.
    if (!outcome
        || (outcome->status != NewBillOutcome::Status::Opened && outcome->status != NewBillOutcome::Status::Reused))
        return;
    m_supervisorEdit = false;
    // Only a really new bill raises the count; reusing an empty bill keeps it.
    if (outcome->status == NewBillOutcome::Status::Opened && m_billCount)
        ++*m_billCount;
    showBill();
    backToCodeBox();
}

void SalesScreenWindow::backToCodeBox()
{
    // Puts the grid on the last line so the next entry follows on from it.
    if (m_model->rowCount() > 0)
        m_form->grid->setCurrentIndex(m_model->index(m_model->rowCount() - 1, SerialNo));
    m_form->code->clear();
    m_form->code->setFocus();
}

void SalesScreenWindow::choosePrice()
{
    const int serialNo = currentSerial();
    // The line is redrawn and sent to the customer display only when a price was chosen.
    if (!m_lineCommands->choosePrice(serialNo))
        return;
    refreshLines(serialNo);
    m_entry->showLineOnDisplay(serialNo);
    m_form->code->setFocus();
}

// Double click on a line's product name: what the bill's customer paid for it before.
void SalesScreenWindow::showPurchaseHistory(const QModelIndex &index)
{
    // Only double-clicks on the product name column open the history.
    if (index.column() != ProductName)
        return;
    if (const std::optional<BillLine> line = m_model->lineAt(index.row()))
        m_lineCommands->showPurchaseHistory(*line);
}

bool SalesScreenWindow::saveBill()
{
    QString error;
    if (!m_session.saveBill(&error)) {
        fail(error);
        return false;
    }
    // A successful save ends any supervisor correction.
    m_supervisorEdit = false;
    refreshLines();
    return true;
}

void SalesScreenWindow::saveWithQuestion()
{
    if (m_prompts.confirm(Prompts::Icon::Question, u"จัดเก็บข้อมูล"_s, u"โปรดยืนยันการบันทึกข้อมูล..."_s))
        saveBill();
    // The supervisor edit ends even when the cashier declines to save.
    m_supervisorEdit = false;
    refreshCommands();
}

void SalesScreenWindow::saveAndLeave()
{
    saveWithQuestion();
    // The bill is closed for entry whatever the answer to the save question was.
    m_session.setBillOpen(false);
    refreshCommands();
}

void SalesScreenWindow::supervisorUnlock()
{
    if (!m_session.hasBill()) {
        // With no bill on screen, approval unlocks the search instead. Once granted it stays
        // granted; a later refusal does not clear it.
        m_searchUnlocked = m_approve(this, 0, JobCode::TillSupervisorStep, Money()) || m_searchUnlocked;
        refreshCommands();
        return;
    }
    // Editing a saved bill needs approval for that bill's reference and total.
    if (!m_approve(this, m_session.header().refferenceId, JobCode::EditSavedDocument, m_session.header().sumTotal))
        return;
    m_supervisorEdit = true;
    refreshCommands();
    m_form->code->setFocus();
}

void SalesScreenWindow::deleteLineAsked()
{
    const int serialNo = currentSerial();
    // A serial of 0 means no line is current.
    if (serialNo == 0 || !m_lineCommands->deleteAsked(serialNo))
        return;
    refreshLines(serialNo);
    backToCodeBox();
}

// Shift+Delete in the grid: the current line goes after the cashier confirms it by name.
void SalesScreenWindow::deleteGridLine()
{
    const std::optional<BillLine> line = m_model->lineAt(m_form->grid->currentIndex().row());
    // The rules are checked here too, because the key press bypasses the DeleteLine action.
    if (!line || !allows(DeleteLine) || !m_lineCommands->deleteConfirmedByName(*line))
        return;
    refreshLines(line->serialNo);
}

void SalesScreenWindow::chooseSalesman()
{
    const TableSearchRequest request{9, windowTitle() + u"(รายชื่อพนักงานขาย)"_s,
                                     {SearchColumn{u"รหัส"_s, 1550, Qt::AlignCenter}, SearchColumn{u"ชื่อ / เลขทะเบียน"_s, 2250}}};
    const PickedValues picked =
        TableSearch::pick(this, m_needs.search, m_prompts, m_context.shopDb, StaffList::pickStatement(), {}, request);
    // An id of 0 means the cashier picked nobody.
    if (picked.id == 0)
        return;
    m_session.setSaleman(picked.id);
    showSalesman(picked.id);
}

// ---- payment and printing

void SalesScreenWindow::pay(PaymentWay way)
{
    const PaymentResult result =
        m_payments->pay(way, buyerOnScreen(), *m_tillSettings, m_form->totalsPanel->height());
    // Only a settled payment marks the bill paid and allows the next bill. The thanks message
    // shows the change, e.g. "20.00" when 100 is paid for 80.
    if (result.settled()) {
        m_paidOnScreen = true;
        m_nextBillAllowed = true;
        if (m_customerScreen)
            m_customerScreen->showThanks(NumberFormat::withPattern(result.payment.change, u"##,##0.00"_s));
        if (result.credit) {
            m_customer.credit = *result.credit;
            m_form->showCredit(*result.credit);
        }
    }
    refreshLines();
    backToCodeBox();
    // With autoNewBill set, a settled payment opens the next bill straight away, after the grid
    // has been refreshed.
    if (result.settled() && m_needs.autoNewBill)
        openBill();
}

void SalesScreenWindow::printReceipt()
{
    // A failed print leaves the next-bill permission as it was.
    if (!m_payments->printReceipt(buyerOnScreen()))
        return;
    m_nextBillAllowed = true;
    refreshCommands();
}

BuyerOnScreen SalesScreenWindow::buyerOnScreen() const
{
    return BuyerOnScreen{m_customer, m_form->customerName->text(), m_form->customerAddress->text()};
}

// ---- held and found bills

void SalesScreenWindow::holdBill()
{
    // A bill that is not held changes nothing on screen.
    if (!HeldBillCommands::hold(m_session, m_context, m_needs.workingDate(), m_prompts))
        return;
    m_nextBillAllowed = true;
    refreshLines();
    backToCodeBox();
}

void SalesScreenWindow::recallBill()
{
    m_payments->closeChangeWindow();
    m_notice->close();
    // A result of 0 means no held bill was recalled.
    if (HeldBillCommands::recall(m_session, m_context, m_prompts, m_pickHeldBill) == 0)
        return;
    m_supervisorEdit = false;
    showBill();
    backToCodeBox();
}

// A found bill is shown read-only until a supervisor unlocks it. Finding saves a changed
// bill first, which ends a supervisor's correction as any save does.
void SalesScreenWindow::findAndShow(const std::function<qint64()> &find)
{
    // Noted before find(), because finding may save the current bill.
    const bool changed = m_session.isDirty() && m_session.hasBill();
    const qint64 billNumber = find();
    // A bill that was unsaved and is now clean was saved during the find, so the supervisor's
    // correction ends.
    if (changed && !m_session.isDirty())
        m_supervisorEdit = false;
    // A number of 0 means nothing was found. The lines are still reloaded, since the find may have
    // saved the bill.
    if (billNumber == 0) {
        refreshLines();
        return;
    }
    showFoundBill(billNumber);
}

void SalesScreenWindow::showFoundBill(qint64 billNumber)
{
    QString error;
    if (!m_session.showBill(billNumber, &error)) {
        fail(error);
        return;
    }
    // A found bill is shown read-only: it is marked not open and any supervisor edit is dropped.
    m_session.setBillOpen(false);
    m_supervisorEdit = false;
    showBill();
}

// ---- customer and serial numbers

// Enter in the buyer-name box: "." and "/" entries list customers, other text moves on.
void SalesScreenWindow::buyerNameEntered()
{
    const QString text = m_form->customerName->text();
    // Empty text leaves the focus in the name box.
    if (!m_customers->buyerNameEntered(text) && !text.trimmed().isEmpty())
        m_form->customerAddress->setFocus();
}

void SalesScreenWindow::toggleSerialPanel()
{
    // The same command shows and hides the panel.
    if (!m_serialPanel->isHidden()) {
        m_serialPanel->hide();
        backToCodeBox();
        return;
    }
    const std::optional<BillLine> line = m_model->lineAt(m_form->grid->currentIndex().row());
    // The panel needs a current line to take its product.
    if (!line) {
        showRefusal(SerialPanel::noProductMessage());
        return;
    }
    m_serialPanel->open(line->productCode, line->productName, line->unitPrice, m_session.header().refferenceId);
}

// ---- entry

void SalesScreenWindow::codeEntered()
{
    QLineEdit *code = m_form->code;
    // Blank input, or a state where the rules close the code box to entry, does nothing.
    if (!takesEntry() || code->text().trimmed().isEmpty())
        return;
    m_notice->close();
    m_payments->closeChangeWindow();
    m_entry->enterCode(code->text());
    // The quantity box shows the session's quantity hint for the next entry.
    m_form->qty->setText(m_session.entry().quantityHint());
    code->clear();
    code->setFocus();
}

void SalesScreenWindow::keypadKey(const QString &key)
{
    // Every key, Enter included, passes through applyKey first; only Enter then submits and hides
    // the keypad.
    m_form->code->setText(NumberKeypad::applyKey(m_form->code->text(), key));
    if (key != NumberKeypad::EnterKey)
        return;
    m_keypad->hide();
    codeEntered();
    m_form->code->setFocus();
}

void SalesScreenWindow::discountRateEntered()
{
    // Text that does not parse becomes a zero rate; the session decides whether to accept it.
    const Money rate = Money::fromString(m_form->field(DiscountRateBox)->text().trimmed()).value_or(Money());
    QString error;
    if (!m_session.setDiscountRate(rate, &error))
        fail(error);
    showTotals();
    m_form->field(AfterDiscountBox)->setFocus();
}

void SalesScreenWindow::discountAmountEntered()
{
    // Thousands separators are stripped first, so "1,250.00" parses as 1250.00; text that still
    // does not parse becomes zero.
    const Money amount = Money::fromString(m_form->field(DiscountAmountBox)->text().remove(u',').trimmed()).value_or(Money());
    QString error;
    if (!m_session.setDiscountAmount(amount, &error))
        fail(error);
    showTotals();
    m_form->field(AfterDiscountBox)->setFocus();
}

// ---- showing

void SalesScreenWindow::showBill()
{
    const BillHeader &header = m_session.header();
    // Everything tied to the previous bill is reset here: the employee note, the name cache, the
    // payment state and the paid and next-bill flags.
    m_employeeNote.clear();
    m_lastEmployeeName = {};
    m_payments->billShown(header);
    m_paidOnScreen = false;
    m_nextBillAllowed = false;
    // A bill that is not open for entry also closes the change window and the stock notice.
    if (!m_session.isBillOpen()) {
        m_payments->closeChangeWindow();
        m_notice->close();
    }
    m_form->invNo->clear();
    if (m_session.hasBill()) {
        QString number = formatDocNumber(header.refferenceId, m_needs.workingDate(), 14, m_needs.config);
        // When the count is known, a suffix such as "  [of 57]" follows the formatted number.
        if (m_billCount)
            number += u"  [of "_s + QString::number(*m_billCount) + u"]"_s;
        m_form->invNo->setText(number);
        // The note is set before refreshLines below, which shows it next to the line count.
        m_employeeNote = u" [ผู้ทำรายการ : "_s + QString::number(header.employeeId) + u" : "_s
                         + employeeName(header.employeeId) + u"]"_s;
        if (header.saleman != 0)
            showSalesman(header.saleman);
    }
    m_form->showHeader(header, m_session.hasBill());
    loadShownCustomer();
    // A bill open for entry never runs in supervisor-edit mode.
    if (m_session.isBillOpen())
        m_supervisorEdit = false;
    refreshLines();
    m_form->qty->setText(m_session.entry().quantityHint());
}

void SalesScreenWindow::showSalesman(qint64 employeeId)
{
    m_form->car->setText(QString::number(employeeId) + u" : "_s + employeeName(employeeId));
}

// The cashier's own name is known from the login; another employee's is looked up once a
// bill (a bill's cashier and its salesman are mostly the same).
QString SalesScreenWindow::employeeName(qint64 employeeId)
{
    // The logged-in employee's name never needs a lookup.
    if (employeeId == m_needs.employee.id)
        return m_needs.employee.name;
    // Only one other employee is cached. A different id replaces the entry, and showBill clears it
    // for each bill.
    if (m_lastEmployeeName.first != employeeId)
        m_lastEmployeeName = {employeeId, ShopLookups::employeeNameOf(m_context.shopDb, employeeId)};
    return m_lastEmployeeName.second;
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
    // A customer is missing either because the bill has none or because reading failed; only a
    // real error message is logged.
    if (!customer && !error.isEmpty())
        FailureLog::record(u"Reading the customer of bill %1"_s.arg(m_session.header().refferenceId), error);
    showCustomer(customer.value_or(CustomerRecord()));
}

void SalesScreenWindow::showCustomer(const CustomerRecord &customer)
{
    m_customer = customer;
    m_form->showCustomer(customer);
}

// Command 1.6: the customer register in pick mode; a customer added there goes on the bill
// as a member code does.
void SalesScreenWindow::addNewCustomer()
{
    // Whether the customer may change depends on the bill's line count; a refusal stops before the
    // register opens.
    if (const std::optional<Refusal> refusal = BillCustomer::changeRefusal(m_model->rowCount())) {
        showRefusal(*refusal);
        return;
    }
    const std::optional<QString> added =
        m_openCustomerRegister ? m_openCustomerRegister(this, m_session.header().customerId) : std::nullopt;
    if (added) {
        QString error;
        const std::optional<CustomerRecord> customer = CustomerLists::find(m_context.shopDb, *added, &error);
        if (customer)
            attachCustomer(*customer, BillCustomer::ChosenFrom::Panel);
        else if (!error.isEmpty())
            fail(error);
    }
    backToCodeBox();
}

bool SalesScreenWindow::attachCustomer(const CustomerRecord &customer, BillCustomer::ChosenFrom from)
{
    if (const std::optional<Refusal> refusal = BillCustomer::changeRefusal(m_model->rowCount())) {
        showRefusal(*refusal);
        return false;
    }
    QString error;
    const bool attached = BillCustomer::attach(m_session, customer, from, &error);
    if (!attached)
        fail(error);
    // The id box is set from the session even when attaching fails, so it shows whatever customer
    // the bill still holds.
    m_form->field(CustomerIdBox)->setText(m_session.header().customerId);
    if (attached)
        showCustomer(customer);
    showTotals();
    refreshCommands();
    return attached;
}

void SalesScreenWindow::showTotals()
{
    m_form->showTotals(m_session.header(), m_session.totals());
    updateCustomerScreen();
}

void SalesScreenWindow::refreshLines(int serialNo)
{
    QString error;
    if (!m_model->reload(&error))
        fail(error);
    const int rows = m_model->rowCount();
    // Picks the row to select. The line with serialNo is chosen if it still exists. Otherwise the
    // row at position serialNo - 1 is used, capped at the last row. For example, after deleting
    // serial 2 of 4 lines this gives row 1, the line that followed it. With serialNo 0 the last
    // row is chosen, and an empty grid gives -1, so nothing is selected.
    int row = serialNo > 0 ? m_model->rowOfSerial(serialNo) : -1;
    if (row < 0)
        row = std::min(rows - 1, serialNo > 0 ? serialNo - 1 : rows - 1);
    if (row >= 0)
        m_form->grid->setCurrentIndex(m_model->index(row, SerialNo));
    showTotals();
    refreshCommands();
}

SalesScreenRules::State SalesScreenWindow::currentState() const
{
    const BillHeader &header = m_session.header();
    SalesScreenRules::State state;
    state.billShown = m_session.hasBill();
    state.billOpen = m_session.isBillOpen();
    state.hasLines = m_model->rowCount() > 0;
    state.unsavedChanges = m_session.isDirty();
    // A balance is due while the paid amount is below the net amount.
    state.balanceDue = header.payAmount < header.netAmount;
    state.positiveNet = PromptPayCharge::offeredFor(header.netAmount);
    state.paidOnScreen = m_paidOnScreen;
    state.nextBillAllowed = m_nextBillAllowed;
    state.supervisorEdit = m_supervisorEdit;
    state.searchUnlocked = m_searchUnlocked;
    state.supervisor = m_needs.employee.right == SupervisorLevel;
    state.maintenanceLogin = m_needs.employee.usedMaintenanceCode;
    state.drawerOpenAnyTime = m_needs.config.drawerOpenAnyTime == 1;
    state.customerRegister = static_cast<bool>(m_openCustomerRegister);
    // The settings menu fills in the parts of the state that it owns.
    m_tillSettings->fillState(state);
    return state;
}

bool SalesScreenWindow::allows(Command command) const
{
    return SalesScreenRules::rules(currentState()).isEnabled(command);
}

bool SalesScreenWindow::takesEntry() const
{
    return SalesScreenRules::boxAccess(currentState()).entry;
}

void SalesScreenWindow::refreshCommands()
{
    const SalesScreenRules::State state = currentState();
    m_commands.apply(SalesScreenRules::rules(state));
    const QList<Command> checked = SalesScreenRules::checkedCommands(state);
    // Every action of a checkable command gets the same tick, so menu and toolbar copies stay in
    // step.
    for (Command command : m_checkable) {
        for (QAction *action : m_commands.actions(command))
            action->setChecked(checked.contains(command));
    }
    m_form->showLineCount(m_model->rowCount(), m_employeeNote);
    m_form->applyAccess(SalesScreenRules::boxAccess(state));
    applyPriceLock();
}

void SalesScreenWindow::applyPriceLock()
{
    QSet<int> editable;
    // No column is editable unless the bill is open or a supervisor is correcting it. Unit price
    // also needs price editing switched on, or the supervisor edit.
    if (m_session.isBillOpen() || m_supervisorEdit) {
        editable = {Quantity, Discount, DiscSum, Model};
        if (m_tillSettings->priceEditing() || m_supervisorEdit)
            editable.insert(UnitPrice);
    }
    m_model->setEditableColumns(editable);
}

int SalesScreenWindow::currentSerial() const
{
    const std::optional<BillLine> line = m_model->lineAt(m_form->grid->currentIndex().row());
    // 0 stands for no current line.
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
    SalesScreenForm &form = *m_form;
    // Clicking the quantity box clears the code and opens the keypad at the window's top-right
    // corner, but only while entry is allowed.
    if (watched == form.qty && event->type() == QEvent::MouseButtonPress && takesEntry()) {
        form.code->clear();
        m_keypad->move(width() - m_keypad->sizeHint().width(), 0);
        m_keypad->show();
        m_keypad->raise();
        return true;
    }
    if (watched == form.code && event->type() == QEvent::MouseButtonDblClick && takesEntry()) {
        // A double-click enters "." as if it had been typed and submitted.
        form.code->setText(u"."_s);
        codeEntered();
        return true;
    }
    if ((watched == form.customerName || watched == form.customerAddress) && event->type() == QEvent::KeyPress)
        return form.moveFromCustomerBox(static_cast<QLineEdit *>(watched), static_cast<QKeyEvent *>(event)->key());
    if (watched == form.grid && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool firstRow = form.grid->currentIndex().row() <= 0;
        // Home, or Up on the first row, leaves the grid for the code box.
        if (key->key() == Qt::Key_Home || (key->key() == Qt::Key_Up && firstRow)) {
            form.code->setFocus();
            return true;
        }
        if (key->key() == Qt::Key_Delete && key->modifiers() & Qt::ShiftModifier) {
            deleteGridLine();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void SalesScreenWindow::closeEvent(QCloseEvent *event)
{
    // An unsaved bill asks to be saved first. Declining still closes, but a failed save keeps the
    // window open.
    if (m_session.isDirty() && m_session.hasBill()) {
        const bool save = m_prompts.confirm(
            Prompts::Icon::Question, u"จัดเก็บข้อมูล"_s,
            u"ข้อมูลถูกเปลี่ยแปลง\nคุณต้องการบันทึกข้อมูล ก่อนปิดโปรแกรมหรือไม่..."_s);
        if (save && !saveBill()) {
            event->ignore();
            return;
        }
    }
    // Set before anything else happens, so column resizes during closing are not saved.
    m_closing = true;
    m_notice->close();
    m_devices.salesScreenClosed();
    QString error;
    // A failure to clear away the bills is logged and does not stop the window from closing.
    if (!m_session.closeScreen(&error))
        FailureLog::record(u"Clearing away bills as the sales screen closes"_s, error);
    event->accept();
    Q_EMIT closed();
}
