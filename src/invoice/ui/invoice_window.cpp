#include "invoice/ui/invoice_window.h"

#include "core/doc_number.h"
#include "core/failure_log.h"
#include "core/job_codes.h"
#include "core/number_format.h"
#include "core/thai_dates.h"
#include "data/shop_lookups.h"
#include "invoice/invoice_lists.h"
#include "invoice/invoice_numbering.h"
#include "invoice/invoice_print_row.h"
#include "invoice/invoice_store.h"
#include "invoice/ui/invoice_form.h"
#include "invoice/ui/invoice_lines_model.h"
#include "printing/template_finder.h"
#include "session/app_state.h"
#include "widgets/prompts.h"
#include "widgets/table_search.h"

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

using C = InvoiceCommand;
using Mode = InvoiceWindowState::Mode;

const QString WindowCaption = u"ใบกำกับภาษีเต็มรูปแบบ"_s;
const QString AmountPattern = u"##,##0.00"_s;

QString amountText(Money value)
{
    return NumberFormat::withPattern(value, AmountPattern);
}

Money typedAmount(const QLineEdit *box)
{
    return Money::fromString(box->text()).value_or(Money());
}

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

InvoiceWindow::InvoiceWindow(AppState &state, Prompts &prompts, Approver approve, QWidget *parent)
    : QMainWindow(parent)
    , m_state(state)
    , m_prompts(prompts)
    , m_approve(std::move(approve))
{
    setObjectName(u"frmPOSInv007"_s);
    setWindowTitle(WindowCaption);
    m_form = new InvoiceForm(this);
    setCentralWidget(m_form);
    m_linesModel = new InvoiceLinesModel(this);
    m_form->grid->setModel(m_linesModel);
    m_pick = [this](const ListQuery &query, const TableSearchRequest &request) {
        return TableSearch::pick(this, m_state.searchSetup(), m_prompts, *m_state.shopDb, query.sql, query.values, request);
    };
    m_runReport = [this](const QString &path, Database &workDb, ReportJob::Destination destination,
                         const QString &printer, QString *error) {
        return ReportJob::run(path, workDb, destination, printer, this, error);
    };
    buildCommands();
    connectForm();
    refreshCommands();
}

InvoiceWindow::~InvoiceWindow() = default;

QAction *InvoiceWindow::addCommand(InvoiceCommand command, const QString &caption, const QKeySequence &shortcut)
{
    auto *action = new QAction(caption, this);
    action->setShortcut(shortcut);
    return m_actions.add(command, action);
}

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
        QWidget *widget = top->widgetForAction(action);
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, this,
                [this, printout] { chooseTemplate(printout); });
    }

    QToolBar *lines = m_form->lineToolBar;
    button(lines, C::DeleteLine, u"ลบรายการ"_s, u"ลบรายการสินค้า"_s);
    button(lines, C::SaveLines, u"บันทึกข้อมูล"_s, u"บันทึกข้อมูลเข้าสู่ระบบ"_s);
    button(lines, C::NewCustomer, u"ลูกค้าใหม่"_s, u"เพิ่มลูกค้ารายใหม่"_s);

    const QList<std::pair<C, std::function<void()>>> handlers = {
        {C::NewInvoice, [this] { newInvoice(); }},
        {C::ChooseBill, [this] { chooseBill(); }},
        {C::PickCustomerByCode, [this] { pickCustomerByCode(); }},
        {C::PickCustomerByName, [this] { pickCustomerByName(); }},
        {C::FindByNumber, [this] { findByNumber(); }},
        {C::FindOfCustomer, [this] { findOfCustomer(); }},
        {C::PrintToPrinter, [this] { print(InvoicePrintout::Form, ReportJob::Destination::Printer, false); }},
        {C::SupervisorUnlock, [this] { supervisorUnlock(); }},
        {C::Close, [this] { close(); }},
        {C::PrintBlankPaper, [this] { print(InvoicePrintout::BlankPaper, ReportJob::Destination::Preview, true); }},
        {C::PrintForm, [this] { print(InvoicePrintout::Form, ReportJob::Destination::Preview, true); }},
        {C::PrintReceipt, [this] { print(InvoicePrintout::Receipt, ReportJob::Destination::Preview, true); }},
        {C::SearchAll, [this] { searchAll(); }},
        {C::DeleteLine, [this] { deleteLine(); }},
        {C::SaveLines, [this] { saveLines(); }},
        {C::NewCustomer, [this] { addNewCustomer(); }},
    };
    for (const auto &[command, handler] : handlers) {
        for (QAction *action : m_actions.actions(command))
            connect(action, &QAction::triggered, this, handler);
    }
}

void InvoiceWindow::connectForm()
{
    connect(m_form->chooseBill, &QPushButton::clicked, this, &InvoiceWindow::chooseBill);
    connect(m_form->chooseCustomer, &QPushButton::clicked, this, &InvoiceWindow::pickCustomerFromList);
    connect(m_form->customerId, &QLineEdit::returnPressed, this, &InvoiceWindow::customerEntered);
    connect(m_form->billNumber, &QLineEdit::returnPressed, this, &InvoiceWindow::billEntered);
    connect(m_form->discountRate, &QLineEdit::returnPressed, this, &InvoiceWindow::discountRateEntered);
    connect(m_form->discount, &QLineEdit::returnPressed, this, &InvoiceWindow::discountEntered);
    connect(m_form->vatRate, &QLineEdit::editingFinished, this, &InvoiceWindow::vatRateEdited);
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
    connect(m_form->grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        m_windowState.lineCurrent = m_form->grid->currentIndex().isValid();
        refreshCommands();
    });
    connect(m_form->grid->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { storeColumnWidth(column, width); });
}

bool InvoiceWindow::start()
{
    if (!m_state.shopDb || !m_state.workDb) {
        m_prompts.message(Prompts::Icon::Critical, WindowCaption, u"The shop or work database is not open."_s);
        return false;
    }
    m_lines.emplace(*m_state.workDb);
    InvoiceStore store(*m_state.shopDb);
    if (!store.removeBlankRows())
        FailureLog::record(u"Deleting blank invoice rows"_s, store.lastError());
    m_invoiceCount = store.count().value_or(0);
    m_form->issueDate->setDate(m_state.workingDate());
    m_linesModel->setQuantityDecimals(m_state.config.qtyDecimals);
    QTableView *grid = m_form->grid;
    grid->setColumnHidden(InvoiceLinesModel::Discount, m_state.config.showDiscountColumn == 0);
    grid->setColumnHidden(InvoiceLinesModel::DiscSum, m_state.config.showDiscountColumn == 0);
    grid->setColumnHidden(InvoiceLinesModel::Note, m_state.config.showRemarkColumn == 0);
    restoreColumnWidths();
    resolveTemplates();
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
    m_windowState.mode = mode;
    refreshCommands();
}

void InvoiceWindow::refreshCommands()
{
    const CommandStates<C> states = invoiceCommandStates(m_windowState);
    m_actions.apply(states);
    m_form->chooseBill->setEnabled(states.isEnabled(C::ChooseBill));
    m_form->chooseCustomer->setEnabled(states.isEnabled(C::PickCustomerFromList));
    m_form->vatButton->setEnabled(states.isEnabled(C::EditVat));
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
    const InvoiceHeader invoice = m_invoice.value_or(InvoiceHeader());
    const QDate issued = ThaiDates::fromDateKey(invoice.saleDate).value_or(m_state.workingDate());
    m_form->invoiceNumber->setText(
        shown ? formatDocNumber(invoice.number, issued, DocSeries::FullTaxInvoice, m_state.config)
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
    m_form->billDate->setText(billDay ? ThaiDates::formatDateByStyle(*billDay, m_state.config.dateStyleLoaded)
                                      : QString());
    (invoice.curUnit == 1 ? m_form->dollar : m_form->baht)->setChecked(true);
    m_form->customerLabel->setText(shown ? m_customer.label() : QString());
    m_form->sumTotal->setText(amountText(m_totals.sumTotal));
    m_form->discount->setText(amountText(m_totals.discount));
    m_form->afterDiscount->setText(amountText(m_totals.afterDiscount));
    m_form->vatAmount->setText(amountText(m_totals.vatAmount));
    m_form->withVat->setText(amountText(m_totals.beforeVat));
    m_form->vatButton->setText(shown ? m_totals.vatCaption : QString());
}

// ----- invoices

bool InvoiceWindow::commitHeader()
{
    if (!m_invoice || (m_windowState.mode != Mode::Editable && m_windowState.mode != Mode::Unlocked))
        return true;
    InvoiceStore store(*m_state.shopDb);
    if (store.save(*m_invoice))
        return true;
    showFailure(store.lastError());
    return false;
}

void InvoiceWindow::leaveInvoice()
{
    commitHeader();
}

void InvoiceWindow::newInvoice()
{
    leaveInvoice();
    QString error;
    const auto opened = InvoiceNumbering::openNew(*m_state.shopDb, m_state.employee.id,
                                                  QDateTime(m_state.workingDate(), QTime::currentTime()), &error);
    if (!opened) {
        showFailure(u"ไม่สามารถเปิดใบกำกับภาษีใหม่ได้\n"_s + error);
        return;
    }
    ++m_invoiceCount;
    showInvoice(opened->number);
}

void InvoiceWindow::showInvoice(qint64 number)
{
    m_invoice.reset();
    m_customer = InvoiceCustomer();
    m_windowState.linesChanged = false;
    if (number != 0) {
        InvoiceStore store(*m_state.shopDb);
        m_invoice = store.load(number);
        if (!m_invoice && !store.lastError().isEmpty())
            showFailure(store.lastError());
    }
    Mode mode = Mode::Empty;
    if (m_invoice) {
        const bool editable = InvoiceWindowState::editableBy(m_invoice->saleDate,
                                                             ThaiDates::dateKey(m_state.workingDate()),
                                                             m_invoice->employeeId, m_state.employee.id,
                                                             m_state.employee.right);
        mode = editable ? Mode::Editable : Mode::ReadOnly;
        if (const auto issued = ThaiDates::fromDateKey(m_invoice->saleDate))
            m_form->issueDate->setDate(*issued);
    }
    loadCustomer();
    loadLines();
    m_form->printDate->setChecked(true);
    m_form->copy->setChecked(false);
    setMode(mode);
    applyBoxes();
}

bool InvoiceWindow::requireInvoice()
{
    if (m_invoice)
        return true;
    m_prompts.message(Prompts::Icon::Critical, noBillTitle(), u"ยังไม่มีรายการบิล\nเปิดบิลก่อน...."_s);
    return false;
}

void InvoiceWindow::findByNumber()
{
    const auto answer = m_prompts.inputText(u"ค้าหาเอกสารโดยระบุเลขที่อ้างอิง"_s,
                                            u"ระบุ [เลขที่อ้างอิง] ที่ต้องการค้นหา"_s, u"0"_s);
    if (!answer)
        return;
    leaveInvoice();
    showInvoice(answer->trimmed().toLongLong());
}

void InvoiceWindow::showPicked(const ListQuery &query, const TableSearchRequest &request)
{
    const PickedValues picked = m_pick(query, request);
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
    const PickedValues customer = m_pick(InvoiceLists::customersToFind(), customers);
    if (customer.customerId.isEmpty())
        return;
    leaveInvoice();
    const QString name = ShopLookups::customerNameOf(*m_state.shopDb, customer.customerId);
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
                               {column(u"Bill No."_s, 1700, true), column(u"Date"_s, 1500, true),
                                column(u"Customer"_s, 1500, true), column(u"Total"_s, 1450, false, AmountPattern),
                                column(u"Discount"_s, 1450, false, AmountPattern),
                                column(u"Net Amount"_s, 1400, false, AmountPattern),
                                column(u"Paid Amt."_s, 1400, false, AmountPattern), column(u"Time"_s, 1200, true),
                                hidden(u"SaleDate"_s)}};
    const PickedValues picked = m_pick(CoveredBill::recentBills(m_form->issueDate->date()), request);
    if (picked.number == 0)
        return;
    commitHeader();
    const ClaimOutcome outcome = CoveredBill::claim(*m_state.shopDb, *m_invoice, picked.number, m_state.config);
    if (outcome.status == ClaimOutcome::Status::Refused) {
        m_prompts.message(Prompts::Icon::Critical, QString(), outcome.refusal->text);
        return;
    }
    if (outcome.status == ClaimOutcome::Status::Failed) {
        showFailure(outcome.error);
        return;
    }
    loadCustomer();
    loadLines();
    applyBoxes();
}

void InvoiceWindow::billEntered()
{
    if (!m_invoice)
        return;
    const qint64 typed = m_form->billNumber->text().trimmed().toLongLong();
    if (typed == 0)
        clearBillLink();
    m_form->terms->setFocus();
}

void InvoiceWindow::clearBillLink()
{
    if (!m_prompts.confirm(Prompts::Icon::Question, WindowCaption,
                           u"โปรแกรมจะลบรายละเอียด/รายการสินค้า\nของใบกำกับภาษีฉบับนี้\nโปรดยืนยัน...."_s)) {
        m_form->billNumber->setText(QString::number(m_invoice->abbBill));
        return;
    }
    QString error;
    if (!CoveredBill::release(*m_state.shopDb, *m_invoice, &error)) {
        showFailure(error);
        return;
    }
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
    m_windowState.customerRegister = static_cast<bool>(m_openCustomerRegister);
    refreshCommands();
}

// "ลูกค้าใหม่": the customer register in pick mode; a customer added there goes on the invoice.
void InvoiceWindow::addNewCustomer()
{
    if (!m_invoice)
        return;
    const std::optional<QString> added =
        CustomerPick::run(m_state, m_invoice->customerId, m_openCustomerRegister, this);
    if (added)
        takeCustomer(*added);
}

// Puts the customer on the invoice with its payment terms and stores the header.
void InvoiceWindow::takeCustomer(const QString &customerId)
{
    if (!m_invoice)
        return;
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
    if (!m_invoice || m_form->customerId->isReadOnly())
        return;
    m_invoice->customerId = m_form->customerId->text().trimmed();
    loadCustomer();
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
    const auto customer = InvoiceCustomers::load(*m_state.shopDb, m_invoice->customerId);
    if (customer)
        m_customer = *customer;
    else
        FailureLog::record(u"Reading the invoice's customer"_s, m_state.shopDb->lastError());
}

// ----- lines and totals

void InvoiceWindow::loadLines()
{
    const bool loaded = m_invoice && m_invoice->abbBill != 0
                            ? m_lines->loadFromBill(*m_state.shopDb, m_invoice->abbBill, m_invoice->number)
                            : m_lines->clear();
    if (!loaded)
        showFailure(m_lines->lastError());
    m_windowState.linesChanged = false;
    showLines();
}

void InvoiceWindow::showLines()
{
    m_linesModel->setLines(m_lines->all().value_or(QList<BillLine>()));
    const QString issuer = m_invoice ? u" [ผู้ทำรายการ %1 : %2] "_s.arg(m_invoice->employeeId).arg(
                                           ShopLookups::employeeNameOf(*m_state.shopDb, m_invoice->employeeId))
                                     : QString();
    m_form->gridCaption->setText(QString::number(m_linesModel->rowCount()) + u" items "_s + issuer);
    if (m_linesModel->rowCount() > 0)
        m_form->grid->setCurrentIndex(m_linesModel->index(m_linesModel->rowCount() - 1, 0));
    m_windowState.lineCurrent = m_linesModel->rowCount() > 0;
    recalc();
}

void InvoiceWindow::recalc()
{
    m_totals = InvoiceTotals();
    if (m_invoice) {
        const auto totals = m_lines->totalsOf(*m_invoice, m_state.config.priceDecimals);
        if (totals) {
            m_totals = *totals;
            InvoiceLines::applyTotals(*m_invoice, m_totals);
        }
    }
    refreshCommands();
    applyBoxes();
}

void InvoiceWindow::noteEdited(int serialNo, const QString &note)
{
    bool cut = false;
    if (!m_lines->setNote(serialNo, note, &cut)) {
        showFailure(m_lines->lastError());
        return;
    }
    if (cut)
        m_prompts.message(Prompts::Icon::Critical, WindowCaption, InvoiceLines::noteTooLongText());
    m_linesModel->setLines(m_lines->all().value_or(QList<BillLine>()));
    m_windowState.linesChanged = true;
    refreshCommands();
}

void InvoiceWindow::quantityEdited(int serialNo, double quantity)
{
    if (!m_lines->setQuantity(serialNo, quantity, m_invoice ? m_invoice->vatRate.toDouble() : m_state.vatRate)) {
        showFailure(m_lines->lastError());
        return;
    }
    m_windowState.linesChanged = true;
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
    if (!m_lines->remove(m_linesModel->lines().at(current.row()).serialNo)) {
        showFailure(m_lines->lastError());
        return;
    }
    m_windowState.linesChanged = true;
    m_linesModel->setLines(m_lines->all().value_or(QList<BillLine>()));
    const int rows = m_linesModel->rowCount();
    if (rows > 0)
        m_form->grid->setCurrentIndex(m_linesModel->index(std::min(current.row(), rows - 1), 0));
    m_windowState.lineCurrent = rows > 0;
    refreshCommands();
}

bool InvoiceWindow::saveInvoiceLines()
{
    if (!m_invoice)
        return true;
    if (!m_lines->save(*m_state.shopDb, *m_invoice, m_state.config.priceDecimals)) {
        showFailure(u"บันทึกข้อมูลไม่สำเร็จ\n"_s + m_lines->lastError());
        return false;
    }
    loadLines();
    return true;
}

void InvoiceWindow::saveLines()
{
    if (m_prompts.confirm(Prompts::Icon::Question, u"จัดเก็บข้อมูล"_s, u"โปรดยืนยันการบันทึกข้อมูล..."_s))
        saveInvoiceLines();
    m_windowState.linesChanged = false;
    refreshCommands();
}

void InvoiceWindow::discountRateEntered()
{
    if (!m_invoice || m_form->discountRate->isReadOnly())
        return;
    m_invoice->discountRate = typedAmount(m_form->discountRate);
    recalc();
    m_form->afterDiscount->setFocus();
}

void InvoiceWindow::discountEntered()
{
    if (!m_invoice || m_form->discount->isReadOnly())
        return;
    m_invoice->discount = typedAmount(m_form->discount);
    m_invoice->discountRate = Money();
    recalc();
}

void InvoiceWindow::vatRateEdited()
{
    if (!m_invoice || m_form->vatRate->isReadOnly())
        return;
    const Money rate = typedAmount(m_form->vatRate);
    if (rate == m_invoice->vatRate)
        return;
    m_invoice->vatRate = rate;
    recalc();
}

void InvoiceWindow::supervisorUnlock()
{
    if (!m_invoice || m_invoice->abbBill == 0)
        return;
    if (m_approve && m_approve(this, m_invoice->number, JobCode::EditSavedDocument))
        setMode(Mode::Unlocked);
}

// ----- printing

void InvoiceWindow::resolveTemplates()
{
    QString error;
    const QString folder = m_state.appPath;
    m_formTemplate = InvoiceTemplates::resolve(*m_state.shopDb, InvoicePrintout::Form, folder, &error)
                         .value_or(QDir(folder).filePath(InvoiceTemplates::defaultFileName(InvoicePrintout::Form)));
    m_receiptTemplate =
        InvoiceTemplates::resolve(*m_state.shopDb, InvoicePrintout::Receipt, folder, &error)
            .value_or(QDir(folder).filePath(InvoiceTemplates::defaultFileName(InvoicePrintout::Receipt)));
    if (!error.isEmpty())
        FailureLog::record(u"Reading the invoice template settings"_s, error);
}

bool InvoiceWindow::prepareInvoicePrint()
{
    commitHeader();
    loadCustomer();
    InvoicePrintRequest request;
    request.invoice = *m_invoice;
    request.totals = m_totals;
    request.customer = m_customer;
    request.options = {m_form->printDate->isChecked(), m_form->copy->isChecked(), m_form->english->isChecked()};
    request.issueDate = m_form->issueDate->date();
    request.billDate = ThaiDates::fromDateKey(m_invoice->posDate).value_or(QDate());
    request.issuerName = ShopLookups::employeeNameOf(*m_state.shopDb, m_invoice->employeeId);
    request.salesName = ShopLookups::employeeNameOf(*m_state.shopDb, m_invoice->saleman);
    request.companyNo = m_state.shop.companyNo;
    request.config = m_state.config;
    QString error;
    if (!InvoicePrintRow::write(*m_state.workDb, request, &error)) {
        showFailure(error);
        return false;
    }
    if (m_windowState.mode == Mode::Editable || m_windowState.mode == Mode::Unlocked)
        setMode(Mode::Printed);
    return true;
}

void InvoiceWindow::print(InvoicePrintout printout, ReportJob::Destination destination, bool askPrinter)
{
    if (!requireInvoice())
        return;
    QString printer;
    if (askPrinter) {
        const auto chosen = m_prompts.choosePrinter(WindowCaption, QString());
        if (!chosen)
            return;
        printer = *chosen;
    }
    if (!prepareInvoicePrint())
        return;
    const QString path =
        printout == InvoicePrintout::Form      ? m_formTemplate
        : printout == InvoicePrintout::Receipt ? m_receiptTemplate
                                               : TemplateFinder::resolve(InvoiceTemplates::defaultFileName(printout),
                                                                         m_state.appPath);
    QString error;
    if (!m_runReport(path, *m_state.workDb, destination, printer, &error))
        showFailure(error);
}

void InvoiceWindow::chooseTemplate(InvoicePrintout printout)
{
    const QString chosen = m_prompts.openFileName(InvoiceTemplates::dialogTitle(printout), m_state.appPath,
                                                  InvoiceTemplates::fileFilter(printout));
    if (chosen.isEmpty())
        return;
    const InvoiceTemplateChoice choice(printout, chosen, m_state.appPath);
    if (choice.step() == LayoutFileChoice::Step::AskOverwrite) {
        const Question question = choice.question();
        if (!m_prompts.confirm(Prompts::Icon::Question, question.title, question.text))
            return;
    }
    QString error;
    if (!choice.apply(*m_state.shopDb, &error)) {
        showFailure(error);
        return;
    }
    (printout == InvoicePrintout::Receipt ? m_receiptTemplate : m_formTemplate) = choice.target();
}

// ----- window

void InvoiceWindow::storeColumnWidth(int column, int width)
{
    m_state.settings().setNumber(SettingsStore::SettingsSection, u"SCol%1"_s.arg(column), width);
}

void InvoiceWindow::restoreColumnWidths()
{
    QHeaderView *header = m_form->grid->horizontalHeader();
    const QSignalBlocker blocker(header);
    for (int column = 0; column < InvoiceLinesModel::ColumnCount; ++column)
        header->resizeSection(column, m_state.settings().number(SettingsStore::SettingsSection,
                                                                u"SCol%1"_s.arg(column),
                                                                header->sectionSize(column)));
}

void InvoiceWindow::resizeEvent(QResizeEvent *event)
{
    m_form->english->setChecked(false);
    QMainWindow::resizeEvent(event);
}

void InvoiceWindow::closeEvent(QCloseEvent *event)
{
    if (!m_closing) {
        if (m_windowState.linesChanged) {
            const bool save = m_prompts.confirm(Prompts::Icon::Question, u"จัดเก็บข้อมูล"_s,
                                                u"ข้อมูลถูกเปลี่ยนแปลง...\nคุณต้องการบันทึกข้อมูล ก่อนปิดโปรแกรมหรือไม่...\n"
                                                "Data was changed. \nDo you want to save it ?"_s);
            if (save && !saveInvoiceLines()) {
                event->ignore();
                return;
            }
            m_windowState.linesChanged = false;
        }
        leaveInvoice();
        InvoiceStore store(*m_state.shopDb);
        if (!store.removeBlankRows())
            FailureLog::record(u"Deleting blank invoice rows"_s, store.lastError());
        m_closing = true;
    }
    event->accept();
    Q_EMIT closed();
}
