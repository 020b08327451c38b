/*
 * Runs the full tax invoice window. It shows one InvoiceHeader (m_invoice) with its customer,
 * lines and totals. The menu items, toolbar actions and the two form buttons all go through run(),
 * which first asks InvoiceWindowRules whether the current State allows the command. start() must
 * follow construction: it checks the databases, opens the line store on the work database and
 * shows an empty window. Moving to another invoice calls leaveInvoice, which saves the header;
 * newInvoice or showInvoice then load the customer and lines, set the mode and fill the boxes.
 * recalc turns the lines into m_totals, and printing writes a print row to the work database
 * before the report runs.
 */
#include "invoice/ui/invoice_window.h"

#include "core/doc_number.h"
#include "core/failure_log.h"
#include "core/job_codes.h"
#include "core/number_format.h"
#include "core/settings_store.h"
#include "core/thai_dates.h"
#include "data/shop_lookups.h"
#include "invoice/invoice_lists.h"
#include "invoice/invoice_numbering.h"
#include "invoice/invoice_print_row.h"
#include "invoice/invoice_store.h"
#include "invoice/ui/invoice_form.h"
#include "invoice/ui/invoice_lines_model.h"
#include "printing/template_finder.h"
#include "widgets/prompts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

using C = InvoiceWindowRules::Command;
using Mode = InvoiceWindowRules::State::Mode;

const QString WindowCaption = u"ใบกำกับภาษีเต็มรูปแบบ"_s;
const QString AmountPattern = u"##,##0.00"_s;

QString amountText(Money value)
{
    return NumberFormat::withPattern(value, AmountPattern);
}

// Text that does not parse as Money counts as zero, so an unreadable discount or rate clears the
// value.
Money typedAmount(const QLineEdit *box)
{
    return Money::fromString(box->text()).value_or(Money());
}

// Widths are in twips. centred sets Qt::AlignCenter, and format is the display pattern for amount
// columns.
SearchColumn column(const QString &caption, int twips, bool centred = false, const QString &format = {})
{
    SearchColumn c;
    c.caption = caption;
    c.widthTwips = twips;
    if (centred)
        c.alignment = Qt::AlignCenter;
    c.format = format;
    return c;
}

// A hidden column has zero width and cannot be resized.
SearchColumn hidden(const QString &caption)
{
    SearchColumn c = column(caption, 0);
    c.hidden = true;
    c.resizable = false;
    return c;
}

QList<SearchColumn> customerColumns()
{
    return {column(u"รหัสลูกค้า"_s, 1350, true), column(u"ชื่อลูกค้า"_s, 3250), column(u"อำเภอ/เขต"_s, 2000),
            column(u"จังหวัด"_s, 1950),          column(u"เงื่อนไขการชำระเงิน"_s, 1800),
            hidden(u"Address"_s),                hidden(u"SubDistrict"_s),    hidden(u"PostalCode"_s),
            hidden(u"Phone"_s),                  hidden(u"ContactName"_s)};
}

QString noBillTitle()
{
    return u"No Bill for Operation"_s;
}

} // namespace

// The Setup and Approver are moved into the window, while Prompts is only referenced and must
// outlive it.
InvoiceWindow::InvoiceWindow(Setup setup, Prompts &prompts, Approver approve, QWidget *parent)
    : QMainWindow(parent)
    , m_setup(std::move(setup))
    , m_prompts(prompts)
    , m_approve(std::move(approve))
{
    setObjectName(u"frmPOSInv007"_s);
    setWindowTitle(WindowCaption);
    m_form = new InvoiceForm(this);
    setCentralWidget(m_form);
    m_linesModel = new InvoiceLinesModel(this);
    m_form->grid->setModel(m_linesModel);
    // The default picker returns empty PickedValues. Every caller reads that as nothing picked
    // (number 0 or an empty customer id) and stops.
    m_pick = [](const ListQuery &, const TableSearchRequest &) { return PickedValues(); };
    // Reports run through ReportJob with this window as their parent.
    m_runReport = [this](const QString &path, Database &workDb, ReportJob::Destination destination,
                         const QString &printer, QString *error) {
        return ReportJob::run(path, workDb, destination, printer, this, error);
    };
    // buildCommands registers the actions before connectForm and refreshCommands use them, so the
    // first rules evaluation reaches all of them.
    buildCommands();
    connectForm();
    refreshCommands();
}

InvoiceWindow::~InvoiceWindow() = default;

// Creates a menu action and registers it under its command in m_actions, alongside any toolbar
// action for the same command.
QAction *InvoiceWindow::addCommand(Command command, const QString &caption, const QKeySequence &shortcut)
{
    auto *action = new QAction(caption, this);
    action->setShortcut(shortcut);
    return m_actions.add(command, action);
}

// One command may own several widgets: NewInvoice and Close each have a menu item and a toolbar
// button, and ChooseBill has a menu item and a form button. All of them are registered in
// m_actions, so the rules enable and disable them together.
void InvoiceWindow::buildCommands()
{
    QMenu *menu = menuBar()->addMenu(u"(1.) ปฏิบัติการ"_s);
    const auto item = [&](C command, const QString &caption, const QKeySequence &shortcut) {
        menu->addAction(addCommand(command, caption, shortcut));
        menu->addSeparator();
    };
    item(C::NewInvoice, u"1.1 เปิดบิลใหม่ Add New"_s, Qt::Key_F1);
    item(C::ChooseBill, u"1.2 เลือกใบกำกับฯ อย่างย่อจาก POS"_s, Qt::Key_F2);
    item(C::PickCustomerByCode, u"1.3 เลือกลูกค้า/สมาชิก (ระบุรหัส)"_s, Qt::Key_F6);
    item(C::PickCustomerByName, u"1.4 เลือกลูกค้า/สมาชิก (ระบุชื่อ)"_s, Qt::Key_F7);
    item(C::FindByNumber, u"1.5 สืบค้น ใบกำกับภาษี"_s, QKeySequence(u"Ctrl+F"_s));
    item(C::FindOfCustomer, u"1.6 สืบค้น ใบกำกับฯ โดยระบุลูกค้า/สมาชิก"_s, QKeySequence(u"Ctrl+G"_s));
    item(C::PrintToPrinter, u"1.7 พิมพ์ใบกำกับภาษี Print Invoice"_s, QKeySequence(u"Ctrl+P"_s));
    item(C::SupervisorUnlock, u"1.8 สำหรับผู้ดูแลระบบ"_s, QKeySequence(u"Ctrl+Z"_s));
    menu->addAction(addCommand(C::Close, u"X. เลิกงาน Exit"_s, QKeySequence(u"Ctrl+F4"_s)));

    const auto button = [this](QToolBar *bar, C command, const QString &caption, const QString &tip) {
        QAction *action = new QAction(caption, this);
        action->setToolTip(tip);
        bar->addAction(m_actions.add(command, action));
        return action;
    };
    QToolBar *top = m_form->toolBar;
    button(top, C::NewInvoice, u"เอกสารใหม่"_s, u"Add new bill เปิดบิลใหม่"_s);
    button(top, C::PrintBlankPaper, u"ใบกำกับ 1"_s, u"Print this bill on blank paper พิมพ์บิลกระดาษเปล่า"_s);
    QAction *form = button(top, C::PrintForm, u"ใบกำกับ 2"_s, u"Print this bill on preprinted form พิมพ์บิลลงฟอร์ม"_s);
    QAction *receipt = button(top, C::PrintReceipt, u"ใบเสร็จ"_s, u"Print a Receipt on blank paper พิมพ์ใบเสร็จรับเงิน"_s);
    button(top, C::SearchAll, u"สืบค้น"_s, u"Search bills  สืบค้นเอกสารโดยระบุเลขที่"_s);
    button(top, C::Close, u"เลิกงาน"_s, u"Exit เลิกงานนี้ กลับรายการเดิม"_s);
    // a right click on the form's or the receipt's button chooses its template
    for (const auto &[action, printout] : {std::pair{form, InvoicePrintout::Form},
                                           std::pair{receipt, InvoicePrintout::Receipt}}) {
        // widgetForAction gives the tool button the toolbar created for the action. Its context
        // menu policy must be CustomContextMenu, or customContextMenuRequested never fires.
        QWidget *widget = top->widgetForAction(action);
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, this,
                [this, printout] { chooseTemplate(printout); });
    }

    QToolBar *lines = m_form->lineToolBar;
    button(lines, C::DeleteLine, u"ลบรายการ"_s, u"ลบรายการสินค้า"_s);
    button(lines, C::SaveLines, u"บันทึกข้อมูล"_s, u"บันทึกข้อมูลเข้าสู่ระบบ"_s);
    button(lines, C::NewCustomer, u"ลูกค้าใหม่"_s, u"เพิ่มลูกค้ารายใหม่"_s);

    // Only commands that own a QAction are connected here; the Edit commands and
    // PickCustomerFromList have none. Each trigger goes through run, which checks the rules again.
    for (const C command : {C::NewInvoice, C::ChooseBill, C::PickCustomerByCode, C::PickCustomerByName,
                            C::FindByNumber, C::FindOfCustomer, C::PrintToPrinter, C::SupervisorUnlock, C::Close,
                            C::PrintBlankPaper, C::PrintForm, C::PrintReceipt, C::SearchAll, C::DeleteLine,
                            C::SaveLines, C::NewCustomer}) {
        for (QAction *action : m_actions.actions(command))
            connect(action, &QAction::triggered, this, [this, command] { run(command); });
    }

    // the form's buttons follow the rules with the menu items; the VAT button runs nothing of its own
    for (const auto &[command, button] : {std::pair{C::ChooseBill, m_form->chooseBill},
                                          std::pair{C::PickCustomerFromList, m_form->chooseCustomer}}) {
        // The QPushButtons are registered under their commands so the rules enable them along with
        // the menu items.
        m_actions.add(command, button);
        connect(button, &QPushButton::clicked, this, [this, command] { run(command); });
    }
    m_actions.add(C::EditVat, m_form->vatButton);
}

// The rules are rebuilt from the live State on every check, so they reflect a flag as soon as it
// changes.
bool InvoiceWindow::allows(Command command) const
{
    return InvoiceWindowRules::rules(currentState()).isEnabled(command);
}

InvoiceWindow::State InvoiceWindow::currentState() const
{
    State state;
    state.mode = m_mode;
    state.linesChanged = m_linesChanged;
    state.lineCurrent = m_lineCurrent;
    // An empty opener converts to false, which keeps NewCustomer disabled.
    state.customerRegister = static_cast<bool>(m_openCustomerRegister);
    return state;
}

void InvoiceWindow::run(Command command)
{
    // Checked again here, so a command arriving after the state changed does nothing.
    if (!allows(command))
        return;
    switch (command) {
    case C::NewInvoice: return newInvoice();
    case C::ChooseBill: return chooseBill();
    case C::PickCustomerByCode: return pickCustomerByCode();
    case C::PickCustomerByName: return pickCustomerByName();
    case C::FindByNumber: return findByNumber();
    case C::FindOfCustomer: return findOfCustomer();
    case C::PrintToPrinter: return print(InvoicePrintout::Form, ReportJob::Destination::Printer, false);
    case C::SupervisorUnlock: return supervisorUnlock();
    case C::Close: close(); return;
    case C::PrintBlankPaper: return print(InvoicePrintout::BlankPaper, ReportJob::Destination::Preview, true);
    case C::PrintForm: return print(InvoicePrintout::Form, ReportJob::Destination::Preview, true);
    case C::PrintReceipt: return print(InvoicePrintout::Receipt, ReportJob::Destination::Preview, true);
    case C::SearchAll: return searchAll();
    case C::DeleteLine: return deleteLine();
    case C::SaveLines: return saveLines();
    case C::NewCustomer: return addNewCustomer();
    case C::PickCustomerFromList: return pickCustomerFromList();
    case C::EditVat:
    case C::EditRemarks:
    case C::EditNotes:
    case C::EditQuantities:
    case C::EditDiscount:
    case C::EditBillNumber:
        return; // the boxes and the grid open for these; they run nothing themselves
    }
}

void InvoiceWindow::connectForm()
{
    // Enter in the customer, bill and discount boxes runs their handlers. The VAT rate box acts on
    // editingFinished, which also fires when the box loses focus.
    connect(m_form->customerId, &QLineEdit::returnPressed, this, &InvoiceWindow::customerEntered);
    connect(m_form->billNumber, &QLineEdit::returnPressed, this, &InvoiceWindow::billEntered);
    connect(m_form->discountRate, &QLineEdit::returnPressed, this, &InvoiceWindow::discountRateEntered);
    connect(m_form->discount, &QLineEdit::returnPressed, this, &InvoiceWindow::discountEntered);
    connect(m_form->vatRate, &QLineEdit::editingFinished, this, &InvoiceWindow::vatRateEdited);
    // Remarks, terms, currency and date edits go straight into m_invoice, and the next
    // commitHeader stores them.
    connect(m_form->remarks, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (m_invoice)
            m_invoice->remarks = text;
    });
    connect(m_form->terms, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (m_invoice)
            m_invoice->termOfPayment = text;
    });
    connect(m_form->dollar, &QRadioButton::toggled, this, [this](bool on) {
        if (m_invoice)
            m_invoice->curUnit = on ? 1 : 0;
    });
    connect(m_form->issueDate, &QDateEdit::editingFinished, this, [this] {
        if (m_invoice)
            m_invoice->saleDate = ThaiDates::dateKey(m_form->issueDate->date());
    });
    // stored after the grid's edit has closed, since storing loads the lines anew
    connect(m_linesModel, &InvoiceLinesModel::noteEdited, this, &InvoiceWindow::noteEdited, Qt::QueuedConnection);
    connect(m_linesModel, &InvoiceLinesModel::quantityEdited, this, &InvoiceWindow::quantityEdited,
            Qt::QueuedConnection);
    // m_lineCurrent follows the grid, so DeleteLine and NewCustomer are enabled only while there
    // is a current line.
    connect(m_form->grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        m_lineCurrent = m_form->grid->currentIndex().isValid();
        refreshCommands();
    });
    // Each width change is saved at once. restoreColumnWidths blocks this signal while it resizes
    // the columns.
    connect(m_form->grid->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { storeColumnWidth(column, width); });
}

bool InvoiceWindow::start()
{
    // Without both databases the window reports the problem and start returns false, and no line
    // store is opened.
    if (!m_setup.shop || !m_setup.work) {
        m_prompts.message(Prompts::Icon::Critical, WindowCaption, u"The shop or work database is not open."_s);
        return false;
    }
    // m_lines is the line store on the work database. Every line command uses it, so start must
    // come before any of them.
    m_lines.emplace(*m_setup.work);
    InvoiceStore store(*m_setup.shop);
    // Blank rows are removed before counting. A failure is logged, not shown.
    if (!store.removeBlankRows())
        FailureLog::record(u"Deleting blank invoice rows"_s, store.lastError());
    // A failed count shows as 0 in the "[of N]" suffix of the number box.
    m_invoiceCount = store.count().value_or(0);
    m_form->issueDate->setDate(m_setup.workingDate());
    m_linesModel->setQuantityDecimals(m_setup.config.qtyDecimals);
    QTableView *grid = m_form->grid;
    // Both discount columns hide together when showDiscountColumn is 0.
    grid->setColumnHidden(InvoiceLinesModel::Discount, m_setup.config.showDiscountColumn == 0);
    grid->setColumnHidden(InvoiceLinesModel::DiscSum, m_setup.config.showDiscountColumn == 0);
    grid->setColumnHidden(InvoiceLinesModel::Note, m_setup.config.showRemarkColumn == 0);
    restoreColumnWidths();
    resolveTemplates();
    // A failure to clear the line store is shown but does not stop the start; showInvoice(0) then
    // shows the empty window.
    if (!m_lines->clear())
        showFailure(m_lines->lastError());
    showInvoice(0);
    return true;
}

QString InvoiceWindow::caption() const
{
    return WindowCaption;
}

void InvoiceWindow::showFailure(const QString &error)
{
    m_prompts.message(Prompts::Icon::Critical, WindowCaption, error);
}

void InvoiceWindow::setMode(Mode mode)
{
    m_mode = mode;
    refreshCommands();
}

void InvoiceWindow::refreshCommands()
{
    // One rules evaluation drives the actions, the box locks and the grid. Remarks and terms
    // follow EditRemarks, the customer and salesman boxes follow ChooseBill, and the grid's note
    // and quantity columns follow EditNotes and EditQuantities.
    const CommandStates<C> states = InvoiceWindowRules::rules(currentState());
    m_actions.apply(states);
    InvoiceForm::setBoxOpen(m_form->remarks, states.isEnabled(C::EditRemarks));
    InvoiceForm::setBoxOpen(m_form->terms, states.isEnabled(C::EditRemarks));
    InvoiceForm::setBoxOpen(m_form->vatRate, states.isEnabled(C::EditVat));
    InvoiceForm::setBoxOpen(m_form->discountRate, states.isEnabled(C::EditDiscount));
    InvoiceForm::setBoxOpen(m_form->discount, states.isEnabled(C::EditDiscount));
    InvoiceForm::setBoxOpen(m_form->billNumber, states.isEnabled(C::EditBillNumber));
    for (QLineEdit *box : {m_form->customerId, m_form->saleman})
        InvoiceForm::setBoxOpen(box, states.isEnabled(C::ChooseBill));
    m_linesModel->setEditable(states.isEnabled(C::EditNotes), states.isEnabled(C::EditQuantities));
}

void InvoiceWindow::applyBoxes()
{
    const bool shown = m_invoice.has_value();
    // With no invoice a default header stands in, and the `shown` flag blanks the number,
    // customer, bill, salesman and VAT caption.
    const InvoiceHeader invoice = m_invoice.value_or(InvoiceHeader());
    const QDate issued = ThaiDates::fromDateKey(invoice.saleDate).value_or(m_setup.workingDate());
    // A new invoice keeps number 0 until its bill stores it, so the number expected from numbering
    // is shown instead. The number is formatted with the issue date and followed by "[of count]".
    const qint64 number = invoice.number != 0 ? invoice.number : m_expectedNumber;
    m_form->invoiceNumber->setText(
        shown ? formatDocNumber(number, issued, DocSeries::FullTaxInvoice, m_setup.config)
                    + u"  [of %1]"_s.arg(m_invoiceCount)
              : QString());
    m_form->customerId->setText(shown ? invoice.customerId : QString());
    m_form->billNumber->setText(shown ? QString::number(invoice.abbBill) : QString());
    m_form->saleman->setText(shown ? QString::number(invoice.saleman) : QString());
    m_form->remarks->setText(invoice.remarks);
    m_form->terms->setText(invoice.termOfPayment);
    m_form->discountRate->setText(invoice.discountRate.toString(2));
    m_form->vatRate->setText(QString::number(invoice.vatRate.toDouble()));
    const auto billDay = ThaiDates::fromDateKey(invoice.posDate);
    m_form->billDate->setText(billDay ? ThaiDates::formatDateByStyle(*billDay, m_setup.config.dateStyleLoaded)
                                      : QString());
    (invoice.curUnit == 1 ? m_form->dollar : m_form->baht)->setChecked(true);
    // The customer label shows only when the invoice has a customer id.
    m_form->customerLabel->setText(shown && !invoice.customerId.isEmpty() ? m_customer.label() : QString());
    m_form->sumTotal->setText(amountText(m_totals.sumTotal));
    m_form->discount->setText(amountText(m_totals.discount));
    m_form->afterDiscount->setText(amountText(m_totals.afterDiscount));
    m_form->vatAmount->setText(amountText(m_totals.vatAmount));
    m_form->withVat->setText(amountText(m_totals.finalTotal));
    m_form->vatButton->setText(shown ? m_totals.vatCaption : QString());
}

// ----- invoices

bool InvoiceWindow::commitHeader()
{
    // a new invoice is stored only with its bill (see chooseBill)
    if (!m_invoice || m_invoice->number == 0 || (m_mode != Mode::Editable && m_mode != Mode::Unlocked))
        return true;
    // Only an Editable or Unlocked invoice with a number gets this far. Empty, ReadOnly and
    // Printed invoices are never written, so printing locks the header against later saves.
    InvoiceStore store(*m_setup.shop);
    if (store.save(*m_invoice))
        return true;
    showFailure(store.lastError());
    return false;
}

// The step taken before another invoice is shown, a new one is opened, or the window closes.
void InvoiceWindow::leaveInvoice()
{
    commitHeader();
}

void InvoiceWindow::newInvoice()
{
    leaveInvoice();
    QString error;
    // The draft stays in memory only. commitHeader skips it while its number is 0, and chooseBill
    // stores it together with its bill.
    const auto opened = InvoiceNumbering::draft(*m_setup.shop, m_setup.employee.id,
                                                QDateTime(m_setup.workingDate(), QTime::currentTime()), &error);
    if (!opened) {
        showFailure(u"ไม่สามารถเปิดใบกำกับภาษีใหม่ได้\n"_s + error);
        return;
    }
    m_invoice = opened->header;
    m_expectedNumber = opened->expectedNumber;
    m_customer = InvoiceCustomer();
    m_form->issueDate->setDate(m_setup.workingDate());
    // loadLines clears the grid unless the draft already carries a bill.
    loadLines();
    m_form->printDate->setChecked(true);
    m_form->copy->setChecked(false);
    // The user who opens the draft is its issuer, so it opens Editable without a call to
    // editableBy.
    setMode(Mode::Editable);
    applyBoxes();
}

void InvoiceWindow::showInvoice(qint64 number)
{
    // All state is cleared first, so a failed or missing load leaves the window Empty rather than
    // still showing the previous invoice.
    m_invoice.reset();
    m_customer = InvoiceCustomer();
    m_linesChanged = false;
    if (number != 0) {
        InvoiceStore store(*m_setup.shop);
        // A nullopt with an empty lastError() means no such number and shows nothing. Only a real
        // failure is reported.
        m_invoice = store.load(number);
        if (!m_invoice && !store.lastError().isEmpty())
            showFailure(store.lastError());
    }
    Mode mode = Mode::Empty;
    if (m_invoice) {
        // Example: an invoice from yesterday opens ReadOnly even for its issuer. Today's invoice
        // opens Editable for its issuer or for a user of right 1.
        const bool editable = InvoiceWindowRules::editableBy(m_invoice->saleDate,
                                                             ThaiDates::dateKey(m_setup.workingDate()),
                                                             m_invoice->employeeId, m_setup.employee.id,
                                                             m_setup.employee.right);
        mode = editable ? Mode::Editable : Mode::ReadOnly;
        // An unreadable sale date key leaves the date box unchanged.
        if (const auto issued = ThaiDates::fromDateKey(m_invoice->saleDate))
            m_form->issueDate->setDate(*issued);
    }
    loadCustomer();
    loadLines();
    // The print-date and copy options are reset for each invoice shown.
    m_form->printDate->setChecked(true);
    m_form->copy->setChecked(false);
    setMode(mode);
    applyBoxes();
}

bool InvoiceWindow::requireInvoice()
{
    // Unlike requireStoredInvoice, this accepts a draft that is not stored yet.
    if (m_invoice)
        return true;
    m_prompts.message(Prompts::Icon::Critical, noBillTitle(), u"ยังไม่มีรายการบิล\nเปิดบิลก่อน...."_s);
    return false;
}

// A new invoice has no number to print until its bill stores it.
bool InvoiceWindow::requireStoredInvoice()
{
    if (m_invoice && m_invoice->number != 0)
        return true;
    m_prompts.message(Prompts::Icon::Critical, noBillTitle(), u"ยังไม่มีรายการบิล\nเปิดบิลก่อน...."_s);
    return false;
}

void InvoiceWindow::findByNumber()
{
    // The answer defaults to "0". Text that is not a number also reads as 0, which shows the empty
    // window.
    const auto answer = m_prompts.inputText(u"ค้าหาเอกสารโดยระบุเลขที่อ้างอิง"_s,
                                            u"ระบุ [เลขที่อ้างอิง] ที่ต้องการค้นหา"_s, u"0"_s);
    if (!answer)
        return;
    leaveInvoice();
    // The current header is saved before the typed number is loaded.
    showInvoice(answer->trimmed().toLongLong());
}

void InvoiceWindow::showPicked(const ListQuery &query, const TableSearchRequest &request)
{
    const PickedValues picked = m_pick(query, request);
    // Nothing picked leaves the current invoice on screen. Callers have already saved it through
    // leaveInvoice.
    if (picked.number == 0)
        return;
    showInvoice(picked.number);
}

void InvoiceWindow::findOfCustomer()
{
    TableSearchRequest customers{CustomerSearch, caption() + u"(ทะเบียนลูกค้า)"_s,
                                 {column(u"รหัสลูกค้า"_s, 1350, true), column(u"ชื่อลูกค้า"_s, 3250),
                                  column(u"อำเภอ/เขต"_s, 2000), column(u"จังหวัด"_s, 1950),
                                  column(u"ชื่อบุคคล"_s, 1800)}};
    // First a customer is picked; then that customer's invoices are listed under a title with the
    // customer's name.
    const PickedValues customer = m_pick(InvoiceLists::customersToFind(), customers);
    if (customer.customerId.isEmpty())
        return;
    leaveInvoice();
    const QString name = ShopLookups::customerNameOf(*m_setup.shop, customer.customerId);
    TableSearchRequest invoices{BillNumberSearch, u"ใบกำกับภาษีที่ออกให้"_s + name,
                                {column(u"เลขที่บิล"_s, 1050, true), column(u"ลงวันที่"_s, 1850, true),
                                 column(u"จำนวนเงิน"_s, 1250, false, AmountPattern),
                                 column(u"ยอดชำระ"_s, 1250, false, AmountPattern), column(u"หมายเหตุ"_s, 2150)}};
    showPicked(InvoiceLists::invoicesOf(customer.customerId), invoices);
}

void InvoiceWindow::searchAll()
{
    leaveInvoice();
    TableSearchRequest request{BillNumberSearch, caption() + u" (ใบกำกับภาษี)"_s,
                               {column(u"เลขที่"_s, 1600, true), column(u"ลงวันที่"_s, 1500, true),
                                column(u"นามลูกค้า"_s, 4500), column(u"จำนวนเงิน"_s, 1350, false, AmountPattern),
                                column(u"ยอดชำระ"_s, 1350, false, AmountPattern), column(u"หมายเหตุ"_s, 2150)}};
    showPicked(InvoiceLists::allInvoices(), request);
}

// ----- covered bill and customer

void InvoiceWindow::chooseBill()
{
    if (!requireInvoice())
        return;
    TableSearchRequest request{BillNumberSearch, caption() + u"(ใบกำกับภาษีอย่างย่อ)"_s,
                               {column(u"เลขที่บิล"_s, 2100, true), column(u"ลงวันที่"_s, 1500, true),
                                column(u"ลูกค้า"_s, 1500, true), column(u"รวมเงิน"_s, 1450, false, AmountPattern),
                                column(u"ส่วนลด"_s, 1450, false, AmountPattern),
                                column(u"ยอดสุทธิ"_s, 1400, false, AmountPattern),
                                column(u"ยอดชำระ"_s, 1400, false, AmountPattern), column(u"เวลา"_s, 1200, true),
                                hidden(u"SaleDate"_s)}};
    // The bills offered depend on the date in the issue-date box.
    const PickedValues picked = m_pick(CoveredBill::recentBills(m_form->issueDate->date()), request);
    if (picked.number == 0)
        return;
    // Pending header edits are saved first. claim then sets the covered bill and, for a draft, the
    // number — fields that save never writes.
    commitHeader();
    // Noted before the claim, since a successful claim gives a draft its number.
    const bool wasNew = m_invoice->number == 0;
    const ClaimOutcome outcome = CoveredBill::claim(*m_setup.shop, *m_invoice, picked.number, m_setup.config);
    if (outcome.status == ClaimOutcome::Status::Refused) {
        m_prompts.message(Prompts::Icon::Critical, WindowCaption, outcome.refusal->text);
        return;
    }
    if (outcome.status == ClaimOutcome::Status::Failed) {
        showFailure(outcome.error);
        return;
    }
    // A draft stored by its claim adds one to the count shown in "[of N]".
    if (wasNew)
        ++m_invoiceCount;
    // Customer, lines and boxes are reloaded to show what the claim changed.
    loadCustomer();
    loadLines();
    applyBoxes();
}

void InvoiceWindow::billEntered()
{
    if (!m_invoice)
        return;
    const qint64 typed = m_form->billNumber->text().trimmed().toLongLong();
    // Only a typed 0 does anything here: it unlinks the bill, and only while the bill box is open
    // (Unlocked). Any other number just moves the focus on.
    if (typed == 0 && allows(C::EditBillNumber))
        clearBillLink();
    m_form->terms->setFocus();
}

void InvoiceWindow::clearBillLink()
{
    if (!m_prompts.confirm(Prompts::Icon::Question, WindowCaption,
                           u"โปรแกรมจะลบรายละเอียด/รายการสินค้า\nของใบกำกับภาษีฉบับนี้\nโปรดยืนยัน...."_s)) {
        // Declining puts the old bill number back in the box and keeps the link.
        m_form->billNumber->setText(QString::number(m_invoice->abbBill));
        return;
    }
    QString error;
    if (!CoveredBill::release(*m_setup.shop, *m_invoice, &error)) {
        showFailure(error);
        return;
    }
    // Once the link is released, the customer, lines and boxes are reloaded from the changed
    // header.
    loadCustomer();
    loadLines();
    applyBoxes();
}

void InvoiceWindow::pickCustomer(const ListQuery &query)
{
    TableSearchRequest request{CustomerSearch, caption() + u"(ทะเบียนลูกค้า)"_s, customerColumns()};
    const PickedValues picked = m_pick(query, request);
    if (!picked.customerId.isEmpty())
        takeCustomer(picked.customerId);
}

void InvoiceWindow::setCustomerRegisterOpener(CustomerPick::Opener opener)
{
    m_openCustomerRegister = std::move(opener);
    // Refreshed so that NewCustomer becomes enabled as soon as an opener is set.
    refreshCommands();
}

// "ลูกค้าใหม่": the customer register in pick mode; a customer added there goes on the invoice.
void InvoiceWindow::addNewCustomer()
{
    if (!m_invoice || !m_openCustomerRegister)
        return;
    // The opener gets the current customer id and returns the id of a customer added in the
    // register, or nullopt.
    const std::optional<QString> added = m_openCustomerRegister(this, m_invoice->customerId);
    if (added)
        takeCustomer(*added);
}

// Puts the customer on the invoice with its payment terms and stores the header.
void InvoiceWindow::takeCustomer(const QString &customerId)
{
    if (!m_invoice)
        return;
    // Unlike customerEntered, the payment terms are taken even when the customer is not found, and
    // the header is saved at once.
    m_invoice->customerId = customerId;
    loadCustomer();
    m_invoice->termOfPayment = m_customer.paymentTerms;
    commitHeader();
    applyBoxes();
}

void InvoiceWindow::pickCustomerByCode()
{
    const auto answer = m_prompts.inputText(u"เลือกลูกค้าโดยระบุรหัสลูกค้า"_s,
                                            u"ระบุ รหัส หรือบางส่วนของรหัสลูกค้า ในช่องนี้\nหมายเหตุ...\n"
                                            "โปรแกรมจะแสดงรายชื่อลูกค้า\nที่มีรหัสบางส่วนตรงกับรหัสที่ท่านระบุ"_s);
    // A cancelled or blank answer does nothing. The text is passed on as part of a customer code
    // to match.
    if (answer && !answer->trimmed().isEmpty())
        pickCustomer(InvoiceLists::customersByCode(answer->trimmed()));
}

void InvoiceWindow::pickCustomerByName()
{
    const auto answer = m_prompts.inputText(u"เลือกลูกค้าโดยระบุชื่อลูกค้า"_s,
                                            u"ระบุ ชื่อ หรือบางส่วนของชื่อลูกค้า ในช่องนี้\nหมายเหตุ... \n"
                                            "โปรแกรมจะแสดงรายชื่อลูกค้า\nที่มีชื่อ หรือ บางส่วนของชื่อตรงกับชื่อที่ท่านระบุ"_s);
    if (answer && !answer->trimmed().isEmpty())
        pickCustomer(InvoiceLists::customersByName(answer->trimmed()));
}

void InvoiceWindow::pickCustomerFromList()
{
    if (requireInvoice())
        pickCustomer(InvoiceLists::allCustomers());
}

void InvoiceWindow::customerEntered()
{
    // Gated by ChooseBill because the customer box opens together with that command.
    if (!m_invoice || !allows(C::ChooseBill))
        return;
    m_invoice->customerId = m_form->customerId->text().trimmed();
    loadCustomer();
    // An unknown customer id keeps the terms already on the invoice.
    if (m_customer.found)
        m_invoice->termOfPayment = m_customer.paymentTerms;
    applyBoxes();
    m_form->billNumber->setFocus();
}

void InvoiceWindow::loadCustomer()
{
    m_customer = InvoiceCustomer();
    if (!m_invoice)
        return;
    // A failed read is logged, not shown, and leaves m_customer empty.
    const auto customer = InvoiceCustomers::load(*m_setup.shop, m_invoice->customerId);
    if (customer)
        m_customer = *customer;
    else
        FailureLog::record(u"Reading the invoice's customer"_s, m_setup.shop->lastError());
}

// ----- lines and totals

void InvoiceWindow::loadLines()
{
    // Lines come from the covered bill for this invoice number. With no invoice or no bill the
    // store is cleared. A reload discards unsaved edits, which is why m_linesChanged resets.
    const bool loaded = m_invoice && m_invoice->abbBill != 0
                            ? m_lines->loadFromBill(*m_setup.shop, m_invoice->abbBill, m_invoice->number)
                            : m_lines->clear();
    if (!loaded)
        showFailure(m_lines->lastError());
    m_linesChanged = false;
    showLines();
}

void InvoiceWindow::showLines()
{
    // If the lines cannot be read, the grid shows none.
    m_linesModel->setLines(m_lines->all().value_or(QList<BillLine>()));
    const QString issuer = m_invoice ? u" [ผู้ทำรายการ %1 : %2] "_s.arg(m_invoice->employeeId).arg(
                                           ShopLookups::employeeNameOf(*m_setup.shop, m_invoice->employeeId))
                                     : QString();
    m_form->gridCaption->setText(QString::number(m_linesModel->rowCount()) + u" items "_s + issuer);
    // The last line becomes current, so deleting without a click removes the last one.
    if (m_linesModel->rowCount() > 0)
        m_form->grid->setCurrentIndex(m_linesModel->index(m_linesModel->rowCount() - 1, 0));
    m_lineCurrent = m_linesModel->rowCount() > 0;
    recalc();
}

void InvoiceWindow::recalc()
{
    // Totals reset to zero, so with no invoice, or when totalsOf fails, the boxes show zeros and
    // the header is left unchanged.
    m_totals = InvoiceTotals();
    if (m_invoice) {
        const auto totals = m_lines->totalsOf(*m_invoice, m_setup.config.priceDecimals);
        if (totals) {
            m_totals = *totals;
            // applyTotals carries the new amounts into m_invoice, and the next commitHeader writes
            // them to the table.
            InvoiceLines::applyTotals(*m_invoice, m_totals);
        }
    }
    refreshCommands();
    applyBoxes();
}

void InvoiceWindow::noteEdited(int serialNo, const QString &note)
{
    // This queued slot checks the rule again, since the mode may have changed after the edit was
    // made.
    if (!allows(C::EditNotes))
        return;
    bool cut = false;
    if (!m_lines->setNote(serialNo, note, &cut)) {
        showFailure(m_lines->lastError());
        return;
    }
    // A note cut to fit is still stored, and the user is told.
    if (cut)
        m_prompts.message(Prompts::Icon::Critical, WindowCaption, InvoiceLines::noteTooLongText());
    // Notes do not change amounts, so the lines are redisplayed without a recalc.
    m_linesModel->setLines(m_lines->all().value_or(QList<BillLine>()));
    m_linesChanged = true;
    refreshCommands();
}

void InvoiceWindow::quantityEdited(int serialNo, double quantity)
{
    // quantities open only on an unlocked invoice, whose rate the line takes
    if (!m_invoice || !allows(C::EditQuantities))
        return;
    // The invoice's VAT rate is passed so the line's VAT is worked out again at that rate. recalc
    // then updates the totals.
    if (!m_lines->setQuantity(serialNo, quantity, m_invoice->vatRate.toDouble())) {
        showFailure(m_lines->lastError());
        return;
    }
    m_linesChanged = true;
    m_linesModel->setLines(m_lines->all().value_or(QList<BillLine>()));
    recalc();
}

void InvoiceWindow::deleteLine()
{
    const QModelIndex current = m_form->grid->currentIndex();
    if (!current.isValid())
        return;
    if (!m_prompts.confirm(Prompts::Icon::Question, u"ลบข้อมูล"_s, u"โปรดยืนยันการลบข้อมูลรายการนี้ ?"_s))
        return;
    // The current row maps to its line's serial number through the model's copy of the lines.
    if (!m_lines->remove(m_linesModel->lines().at(current.row()).serialNo)) {
        showFailure(m_lines->lastError());
        return;
    }
    m_linesChanged = true;
    m_linesModel->setLines(m_lines->all().value_or(QList<BillLine>()));
    const int rows = m_linesModel->rowCount();
    if (rows > 0)
        m_form->grid->setCurrentIndex(m_linesModel->index(std::min(current.row(), rows - 1), 0));
    m_lineCurrent = rows > 0;
    refreshCommands();
}

bool InvoiceWindow::saveInvoiceLines()
{
    // With no invoice there is nothing to save, which counts as success.
    if (!m_invoice)
        return true;
    if (!m_lines->save(*m_setup.shop, *m_invoice, m_setup.config.priceDecimals)) {
        showFailure(u"บันทึกข้อมูลไม่สำเร็จ\n"_s + m_lines->lastError());
        return false;
    }
    // Reloaded after saving so the grid and totals show the stored lines.
    loadLines();
    return true;
}

void InvoiceWindow::saveLines()
{
    // Saving happens only after the user confirms.
    if (m_prompts.confirm(Prompts::Icon::Question, u"จัดเก็บข้อมูล"_s, u"โปรดยืนยันการบันทึกข้อมูล..."_s))
        saveInvoiceLines();
    m_linesChanged = false;
    refreshCommands();
}

void InvoiceWindow::discountRateEntered()
{
    if (!m_invoice || !allows(C::EditDiscount))
        return;
    // A positive percent then decides the discount amount in InvoiceTotals::compute.
    m_invoice->discountRate = typedAmount(m_form->discountRate);
    recalc();
    m_form->afterDiscount->setFocus();
}

void InvoiceWindow::discountEntered()
{
    if (!m_invoice || !allows(C::EditDiscount))
        return;
    m_invoice->discount = typedAmount(m_form->discount);
    // The percent is zeroed because a positive percent would override the typed amount in compute.
    m_invoice->discountRate = Money();
    recalc();
}

void InvoiceWindow::vatRateEdited()
{
    if (!m_invoice || !allows(C::EditVat))
        return;
    const Money rate = typedAmount(m_form->vatRate);
    // editingFinished also fires when the box loses focus, and an unchanged rate skips the recalc.
    if (rate == m_invoice->vatRate)
        return;
    m_invoice->vatRate = rate;
    recalc();
}

void InvoiceWindow::supervisorUnlock()
{
    // Unlocking needs a covered bill. Without an approver, or without approval for
    // EditSavedDocument, the mode stays as it is.
    if (!m_invoice || m_invoice->abbBill == 0)
        return;
    if (m_approve && m_approve(this, m_invoice->number, JobCode::EditSavedDocument))
        setMode(Mode::Unlocked);
}

// ----- printing

void InvoiceWindow::resolveTemplates()
{
    QString error;
    const QString folder = m_setup.appPath;
    // If the stored setting cannot be read, the default file in the program folder is used. The
    // error is logged, not shown.
    m_formTemplate = InvoiceTemplates::resolve(*m_setup.shop, InvoicePrintout::Form, folder, &error)
                         .value_or(QDir(folder).filePath(InvoiceTemplates::defaultFileName(InvoicePrintout::Form)));
    m_receiptTemplate =
        InvoiceTemplates::resolve(*m_setup.shop, InvoicePrintout::Receipt, folder, &error)
            .value_or(QDir(folder).filePath(InvoiceTemplates::defaultFileName(InvoicePrintout::Receipt)));
    if (!error.isEmpty())
        FailureLog::record(u"Reading the invoice template settings"_s, error);
}

bool InvoiceWindow::prepareInvoicePrint()
{
    // The header is saved and the customer read again before the print row is built from them.
    commitHeader();
    loadCustomer();
    InvoicePrintRequest request;
    request.invoice = *m_invoice;
    request.totals = m_totals;
    request.customer = m_customer;
    // The three options are print date, copy and English, in that order.
    request.options = {m_form->printDate->isChecked(), m_form->copy->isChecked(), m_form->english->isChecked()};
    request.issueDate = m_form->issueDate->date();
    request.billDate = ThaiDates::fromDateKey(m_invoice->posDate).value_or(QDate());
    request.issuerName = ShopLookups::employeeNameOf(*m_setup.shop, m_invoice->employeeId);
    request.salesName = ShopLookups::employeeNameOf(*m_setup.shop, m_invoice->saleman);
    request.companyNo = m_setup.companyNo;
    request.config = m_setup.config;
    QString error;
    // The report reads this row from the work database, so it must be written before the report
    // runs.
    if (!InvoicePrintRow::write(*m_setup.work, request, &error)) {
        showFailure(error);
        return false;
    }
    // Printing an open invoice moves it to Printed, which commitHeader treats as locked.
    if (m_mode == Mode::Editable || m_mode == Mode::Unlocked)
        setMode(Mode::Printed);
    return true;
}

void InvoiceWindow::print(InvoicePrintout printout, ReportJob::Destination destination, bool askPrinter)
{
    if (!requireStoredInvoice())
        return;
    QString printer;
    // Only the preview commands ask for a printer. PrintToPrinter passes an empty printer name,
    // and cancelling the dialog stops before anything is written.
    if (askPrinter) {
        const auto chosen = m_prompts.choosePrinter(WindowCaption, QString());
        if (!chosen)
            return;
        printer = *chosen;
    }
    if (!prepareInvoicePrint())
        return;
    // The form and the receipt use the paths resolved at start or chosen since. BlankPaper has no
    // stored setting, so its path is found from the default name each time.
    const QString path =
        printout == InvoicePrintout::Form      ? m_formTemplate
        : printout == InvoicePrintout::Receipt ? m_receiptTemplate
                                               : TemplateFinder::resolve(InvoiceTemplates::defaultFileName(printout),
                                                                         m_setup.appPath);
    QString error;
    if (!m_runReport(path, *m_setup.work, destination, printer, &error))
        showFailure(error);
}

void InvoiceWindow::chooseTemplate(InvoicePrintout printout)
{
    // An empty path from the dialog means it was cancelled.
    const QString chosen = m_prompts.openFileName(InvoiceTemplates::dialogTitle(printout), m_setup.appPath,
                                                  InvoiceTemplates::fileFilter(printout));
    if (chosen.isEmpty())
        return;
    const InvoiceTemplateChoice choice(printout, chosen, m_setup.appPath);
    // Only AskOverwrite asks the user; declining leaves everything as it was.
    if (choice.step() == LayoutFileChoice::Step::AskOverwrite) {
        const Question question = choice.question();
        if (!m_prompts.confirm(Prompts::Icon::Question, question.title, question.text))
            return;
    }
    QString error;
    // On success the new target is used by the following prints in this window.
    if (!choice.apply(*m_setup.shop, &error)) {
        showFailure(error);
        return;
    }
    (printout == InvoicePrintout::Receipt ? m_receiptTemplate : m_formTemplate) = choice.target();
}

// ----- window

void InvoiceWindow::storeColumnWidth(int column, int width)
{
    // Each width is stored under "SCol" plus the column index; for example, the Total column is
    // SCol7.
    m_setup.settings.setNumber(SettingsStore::SettingsSection, u"SCol%1"_s.arg(column), width);
}

void InvoiceWindow::restoreColumnWidths()
{
    QHeaderView *header = m_form->grid->horizontalHeader();
    // Signals are blocked so these resizes do not call storeColumnWidth and write every width
    // back.
    const QSignalBlocker blocker(header);
    // A missing setting keeps the column's current width.
    for (int column = 0; column < InvoiceLinesModel::ColumnCount; ++column)
        header->resizeSection(column, m_setup.settings.number(SettingsStore::SettingsSection,
                                                                u"SCol%1"_s.arg(column),
                                                                header->sectionSize(column)));
}

void InvoiceWindow::resizeEvent(QResizeEvent *event)
{
    // Every resize unticks the English option.
    m_form->english->setChecked(false);
    QMainWindow::resizeEvent(event);
}

void InvoiceWindow::closeEvent(QCloseEvent *event)
{
    // m_closing makes the save and the cleanup run only once. A later close event just accepts and
    // emits closed again.
    if (!m_closing) {
        if (m_linesChanged) {
            const bool save = m_prompts.confirm(Prompts::Icon::Question, u"จัดเก็บข้อมูล"_s,
                                                u"ข้อมูลถูกเปลี่ยนแปลง...\nคุณต้องการบันทึกข้อมูล ก่อนปิดโปรแกรมหรือไม่...\n"
                                                "Data was changed. \nDo you want to save it ?"_s);
            // A failed save cancels the close so the changed lines stay on screen. Declining the
            // prompt drops the changes.
            if (save && !saveInvoiceLines()) {
                event->ignore();
                return;
            }
            m_linesChanged = false;
        }
        leaveInvoice();
        InvoiceStore store(*m_setup.shop);
        // Blank rows are removed on the way out as well, and a failure is only logged.
        if (!store.removeBlankRows())
            FailureLog::record(u"Deleting blank invoice rows"_s, store.lastError());
        m_closing = true;
    }
    event->accept();
    Q_EMIT closed();
}
