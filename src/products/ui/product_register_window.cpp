/*
 * Runs the product register window: it searches and lists products, shows the current one in the
 * form, and lets the user add, edit, save, delete, receive stock, import or export, and change set
 * components and serial numbers. m_currentCode, m_mode and m_changed make up the state that
 * ProductRegisterRules turns into the enabled commands; every menu, toolbar and search-box command
 * goes through run, which checks those rules again. Changes go through ProductStore, SetParts,
 * SerialNumbers and StockReceipt, after which the window reloads the list or the current product's
 * parts.
 */
#include "products/ui/product_register_window.h"

#include "core/money.h"
#include "data/database.h"
#include "products/barcode_check.h"
#include "products/product_field.h"
#include "products/product_record.h"
#include "products/product_register_list.h"
#include "products/product_store.h"
#include "products/product_values.h"
#include "products/serial_numbers.h"
#include "products/set_parts.h"
#include "products/stock_receipt.h"
#include "products/ui/product_file_commands.h"
#include "products/ui/product_register_form.h"
#include "widgets/prompts.h"
#include "widgets/query_rows.h"

#include <QAction>
#include <QDateTime>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSqlRecord>
#include <QTableView>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace {

const QString Title = u"ทะเบียนสินค้า"_s;

QString onBillText()
{
    return u"สินค้านี้มีในบิลขายแล้ว ไม่อนุญาตให้ลบ\nThis product is on a bill: it cannot be deleted."_s;
}

QString inSetText()
{
    return u"สินค้านี้เป็นส่วนประกอบของสินค้าชุด ไม่อนุญาตให้ลบ\nThis product is part of a set: it cannot be deleted."_s;
}

} // namespace

ProductRegisterWindow::ProductRegisterWindow(Database &shop, qint64 employeeId, Prompts &prompts, QWidget *parent)
    : QMainWindow(parent)
    , m_shop(shop)
    , m_employeeId(employeeId)
    , m_prompts(prompts)
    , m_form(new ProductRegisterForm(this))
    , m_files(new ProductFileCommands(shop, prompts, this))
{
    setObjectName(u"frmProducts"_s);
    setWindowTitle(Title);
    setCentralWidget(m_form);
    buildActions();
    // Models are set before the selection signals are connected because a view's selection model
    // exists only once it has a model.
    m_form->list()->setModel(&m_list);
    m_form->components()->setModel(&m_components);
    m_form->serials()->setModel(&m_serials);
    connect(m_form->searchBox(), &QLineEdit::returnPressed, this, [this] { run(Command::Search); });
    // Only user edits reach here, so m_changed stays false while a product is merely being shown.
    connect(m_form, &ProductRegisterForm::fieldEdited, this, [this] {
        m_changed = true;
        refreshCommands();
    });
    connect(m_form->list()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ProductRegisterWindow::listRowChanged);
    connect(m_form->components()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ProductRegisterWindow::refreshCommands);
    connect(m_form->serials()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ProductRegisterWindow::refreshCommands);
    // Starts in browse mode and fills the list, which selects the first product when there is one.
    m_form->setEditing(false, false);
    search();
}

ProductRegisterWindow::~ProductRegisterWindow() = default;

void ProductRegisterWindow::addCommand(QMenu *menu, Command command, const QString &caption,
                                       const QKeySequence &shortcut)
{
    QAction *action = menu->addAction(caption);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [this, command] { run(command); });
    // Every command is recorded with its action so refreshCommands can enable or disable it from
    // the rules.
    m_actions.add(command, action);
}

void ProductRegisterWindow::buildActions()
{
    using C = Command;
    QMenu *work = menuBar()->addMenu(u"(1.) ปฏิบัติการ"_s);
    addCommand(work, C::Search, u"1.1 สืบค้น"_s, QKeySequence(Qt::Key_F2));
    addCommand(work, C::Add, u"1.2 เพิ่มสินค้าใหม่"_s, QKeySequence(Qt::Key_F5));
    addCommand(work, C::Edit, u"1.3 แก้ไขข้อมูลสินค้า"_s, QKeySequence(Qt::Key_F6));
    addCommand(work, C::Save, u"1.4 บันทึก"_s, QKeySequence(Qt::Key_F9));
    addCommand(work, C::Cancel, u"1.5 ยกเลิกการแก้ไข"_s, QKeySequence(Qt::Key_Escape));
    addCommand(work, C::Delete, u"1.6 ลบสินค้า"_s, QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    work->addSeparator();
    addCommand(work, C::ReceiveStock, u"1.7 รับสินค้าเข้าคลัง"_s, QKeySequence(Qt::Key_F7));
    addCommand(work, C::Import, u"1.8 นำเข้ารายชื่อสินค้า (CSV)"_s);
    addCommand(work, C::Export, u"1.9 ส่งออกรายชื่อสินค้า (CSV / Excel)"_s);
    work->addSeparator();
    addCommand(work, C::Close, u"X. เลิกงาน/ยกเลิก"_s, QKeySequence(Qt::CTRL | Qt::Key_F4));
    QMenu *parts = menuBar()->addMenu(u"(2.) สินค้าชุดและเลขประจำสินค้า"_s);
    addCommand(parts, C::AddComponent, u"2.1 เพิ่มส่วนประกอบชุด"_s);
    addCommand(parts, C::RemoveComponent, u"2.2 ลบส่วนประกอบชุด"_s);
    addCommand(parts, C::AddSerial, u"2.3 เพิ่มเลขประจำสินค้า"_s);
    addCommand(parts, C::RemoveSerial, u"2.4 ลบเลขประจำสินค้า"_s);
    QToolBar *tools = addToolBar(u"tbTools"_s);
    tools->setObjectName(u"tbTools"_s);
    // The toolbar reuses the menu's actions, so a command's enabled state and shortcut are shared
    // by both.
    for (C command : {C::Search, C::Add, C::Edit, C::Save, C::Cancel, C::Delete, C::ReceiveStock, C::Close})
        tools->addAction(m_actions.action(command));
}

ProductRegisterWindow::State ProductRegisterWindow::currentState() const
{
    State state;
    state.mode = m_mode;
    // An empty m_currentCode means no product is selected.
    state.hasCurrent = !m_currentCode.isEmpty();
    state.changed = m_changed;
    state.componentCurrent = m_form->components()->currentIndex().isValid();
    state.serialCurrent = m_form->serials()->currentIndex().isValid();
    return state;
}

void ProductRegisterWindow::refreshCommands()
{
    m_actions.apply(ProductRegisterRules::rules(currentState()));
}

void ProductRegisterWindow::run(Command command)
{
    // run is also reached from the search box's Return key, so the rules are checked here and not
    // only through the actions' enabled state.
    if (!ProductRegisterRules::rules(currentState()).isEnabled(command))
        return;
    using C = Command;
    switch (command) {
    case C::Search: search(); break;
    case C::Add: startAdding(); break;
    case C::Edit: setMode(State::Mode::Editing); break;
    case C::Save: save(); break;
    // Returning to browse mode and reloading the current product throws away whatever was typed.
    case C::Cancel: setMode(State::Mode::Browse); loadCurrent(); break;
    case C::Delete: deleteProduct(); break;
    case C::ReceiveStock: receiveStock(); break;
    case C::Import:
        // The list is reloaded only when the import wrote something.
        if (m_files->importList())
            search();
        break;
    case C::Export: m_files->exportList(shownCodes()); break;
    case C::AddComponent: addComponent(); break;
    case C::RemoveComponent: removeComponent(); break;
    case C::AddSerial: addSerial(); break;
    case C::RemoveSerial: removeSerial(); break;
    case C::Close: close(); break;
    }
}

void ProductRegisterWindow::search()
{
    const ProductRegisterList list = ProductRegisterList::forSearch(m_form->searchBox()->text());
    QString error;
    if (!QueryRows::load(m_list, m_shop, list.sql, list.values, &error))
        showError(error);
    captionColumns();
    // Selecting the first row raises currentRowChanged, which loads that product; with no rows
    // nothing is raised, so listRowChanged is called directly to clear the current product.
    if (m_list.rowCount() > 0)
        m_form->list()->setCurrentIndex(m_list.index(0, 0));
    else
        listRowChanged();
}

// The list's columns carry the register's Thai captions rather than the field names.
void ProductRegisterWindow::captionColumns()
{
    for (int column = 0; column < m_list.columnCount(); ++column) {
        const std::optional<ProductField> field = ProductFields::byHeader(m_list.record().fieldName(column));
        // Columns whose names ProductFields does not know keep the name the query gave them.
        if (field)
            m_list.setHeaderData(column, Qt::Horizontal, ProductFields::info(*field).thaiHeader);
    }
    m_form->list()->resizeColumnsToContents();
}

bool ProductRegisterWindow::showProduct(const QString &code)
{
    // A linear scan over the first column; false when the code is not among the rows the current
    // search shows.
    for (int row = 0; row < m_list.rowCount(); ++row) {
        if (m_list.index(row, 0).data().toString() == code) {
            m_form->list()->setCurrentIndex(m_list.index(row, 0));
            return true;
        }
    }
    return false;
}

void ProductRegisterWindow::listRowChanged()
{
    const QModelIndex current = m_form->list()->currentIndex();
    // The code always comes from column 0 of the current row, whichever column the user clicked.
    m_currentCode = current.isValid() ? m_list.index(current.row(), 0).data().toString() : QString();
    loadCurrent();
}

void ProductRegisterWindow::loadCurrent()
{
    // Clearing first means a product that no longer exists leaves empty boxes behind.
    m_form->clearFields();
    QString error;
    const std::optional<ProductRecord> record =
        m_currentCode.isEmpty() ? std::nullopt : ProductStore::load(m_shop, m_currentCode, &error);
    // An empty error with no record means the product was not found, which is not shown as an
    // error.
    if (!error.isEmpty())
        showError(error);
    if (record) {
        for (const ProductFieldInfo &info : ProductFields::all())
            m_form->setText(info.field, ProductValues::toText(info, record->value(info.field)));
    }
    loadParts();
    refreshCommands();
}

void ProductRegisterWindow::loadParts()
{
    QString error;
    // Both tables are bound to the current code; if the components fail, the serials are not
    // reloaded and the one error is shown.
    if (!QueryRows::load(m_components, m_shop, SetParts::listSql(), {m_currentCode}, &error)
        || !QueryRows::load(m_serials, m_shop, SerialNumbers::listSql(), {m_currentCode}, &error))
        showError(error);
}

void ProductRegisterWindow::setMode(State::Mode mode)
{
    m_mode = mode;
    // Any mode change starts with nothing edited, so the change flag never carries from one
    // product to another.
    m_changed = false;
    m_form->setEditing(mode != State::Mode::Browse, mode == State::Mode::Adding);
    refreshCommands();
}

void ProductRegisterWindow::startAdding()
{
    m_form->clearFields();
    setMode(State::Mode::Adding);
}

std::optional<ProductRecord> ProductRegisterWindow::recordFromForm()
{
    ProductRecord record;
    for (const ProductFieldInfo &info : ProductFields::all()) {
        QString reason;
        // Each field's text passes the same checks an import uses; the first field that fails is
        // named with its reason and nothing is saved.
        const std::optional<QVariant> value = ProductValues::fromText(info, m_form->text(info.field), &reason);
        if (!value) {
            m_prompts.message(Prompts::Icon::Critical, Title, info.thaiHeader + u"\n"_s + reason);
            return std::nullopt;
        }
        record.set(info.field, *value);
    }
    return record;
}

void ProductRegisterWindow::save()
{
    const std::optional<ProductRecord> record = recordFromForm();
    if (!record)
        return;
    for (ProductField field : {ProductField::Code, ProductField::Code2}) {
        // A wrong check digit only warns; the save goes on, since a code need not be a barcode.
        if (BarcodeCheck::verdict(record->value(field).toString()) == BarcodeCheck::Verdict::WrongCheckDigit)
            m_prompts.message(Prompts::Icon::Warning, Title,
                              u"เลขตรวจสอบบาร์โค้ดไม่ถูกต้อง: %1\nThe barcode's check digit is wrong."_s.arg(
                                  record->value(field).toString()));
    }
    QString error;
    const bool adding = m_mode == State::Mode::Adding;
    if (!(adding ? ProductStore::add(m_shop, *record, &error) : ProductStore::update(m_shop, *record, &error))) {
        showError(error);
        return;
    }
    setMode(State::Mode::Browse);
    search();
    // A newly saved product may not match the current search; the search is then cleared and run
    // again so the product can be selected.
    if (!showProduct(record->code())) {
        m_form->searchBox()->clear();
        search();
        showProduct(record->code());
    }
}

void ProductRegisterWindow::deleteProduct()
{
    // The code is copied before the prompt so the confirmation and the deletion name the same
    // product.
    const QString code = m_currentCode;
    if (!m_prompts.confirm(Prompts::Icon::Critical, u"ลบข้อมูล"_s,
                           u"โปรดยืนยันการลบข้อมูลรายการนี้ ?\n"_s + code + u'\n' + m_form->text(ProductField::Name)))
        return;
    const RemoveOutcome outcome = ProductStore::remove(m_shop, code);
    switch (outcome.status) {
    case RemoveOutcome::Status::Removed:
        search();
        return;
    case RemoveOutcome::Status::OnBill:
        m_prompts.message(Prompts::Icon::Critical, u"ลบข้อมูล"_s, onBillText());
        return;
    case RemoveOutcome::Status::InSet:
        m_prompts.message(Prompts::Icon::Critical, u"ลบข้อมูล"_s, inSetText());
        return;
    case RemoveOutcome::Status::Failed:
        showError(outcome.error);
        return;
    }
}

void ProductRegisterWindow::receiveStock()
{
    const std::optional<QString> typed = m_prompts.inputText(
        u"รับสินค้าเข้าคลัง"_s,
        u"[%1] %2\nจำนวนที่รับเข้า (สินค้าชั่งน้ำหนัก: ใส่ น้ำหนัก ตามด้วย กก. เช่น 2.5 กก.)"_s.arg(
            m_currentCode, m_form->text(ProductField::Name)));
    if (!typed || typed->trimmed().isEmpty())
        return;
    QString amount = typed->trimmed();
    // A typed amount ending in "กก." counts as weight and the three characters are cut off; "2.5
    // กก." goes to weight, "12" to quantity.
    const bool byWeight = amount.endsWith(u"กก."_s);
    if (byWeight)
        amount.chop(3);
    const std::optional<Money> number = Money::fromString(amount);
    // Zero is refused as well as text that is not a number.
    if (!number || number->isZero()) {
        showError(u"จำนวนไม่ถูกต้อง (not a number)"_s);
        return;
    }
    ReceivedLine line{m_currentCode, byWeight ? 0 : number->toDouble(), byWeight ? number->toDouble() : 0};
    QString error;
    // A one-line receipt for the current product by this window's employee, stamped now and with
    // no supplier document number.
    if (!StockReceipt::commit(m_shop, {{line}, m_employeeId, QDateTime::currentDateTime(), {}}, &error)) {
        showError(error);
        return;
    }
    // the list shows the new stock too
    const QString received = m_currentCode;
    // search resets m_currentCode through listRowChanged, which is why the received code was saved
    // first; when it is no longer listed, whatever row search left current is reloaded.
    search();
    if (!showProduct(received))
        loadCurrent();
}

QString ProductRegisterWindow::selectedKey(const QSqlQueryModel &model, QTableView *view) const
{
    const QModelIndex current = view->currentIndex();
    // The key is the first column of the view's current row, or empty when none is current.
    return current.isValid() ? model.index(current.row(), 0).data().toString() : QString();
}

void ProductRegisterWindow::addComponent()
{
    const std::optional<QString> code = m_prompts.inputText(Title, u"รหัสสินค้าที่เป็นส่วนประกอบของชุด"_s);
    if (!code || code->trimmed().isEmpty())
        return;
    const std::optional<QString> perSet = m_prompts.inputText(Title, u"จำนวนต่อหนึ่งชุด"_s, u"1"_s);
    // Cancelling the quantity prompt leaves error empty, so the message below shows as not a
    // number; otherwise SetParts' own message is shown.
    const std::optional<Money> quantity = perSet ? Money::fromString(*perSet) : std::nullopt;
    QString error;
    if (!quantity || !SetParts::add(m_shop, m_currentCode, code->trimmed(), quantity->toDouble(), &error)) {
        showError(error.isEmpty() ? u"จำนวนไม่ถูกต้อง (not a number)"_s : error);
        return;
    }
    loadParts();
    refreshCommands();
}

void ProductRegisterWindow::removeComponent()
{
    QString error;
    if (!SetParts::remove(m_shop, m_currentCode, selectedKey(m_components, m_form->components()), &error))
        showError(error);
    // The parts are reloaded even after a failure so the table matches the database.
    loadParts();
    refreshCommands();
}

void ProductRegisterWindow::addSerial()
{
    const std::optional<QString> serial = m_prompts.inputText(Title, u"เลขประจำสินค้า (Serial No.)"_s);
    if (!serial)
        return;
    QString error;
    // An empty answer is passed on, and SerialNumbers refuses it with its own message.
    if (!SerialNumbers::add(m_shop, m_currentCode, *serial, &error))
        showError(error);
    loadParts();
    refreshCommands();
}

void ProductRegisterWindow::removeSerial()
{
    QString error;
    if (!SerialNumbers::remove(m_shop, m_currentCode, selectedKey(m_serials, m_form->serials()), &error))
        showError(error);
    loadParts();
    refreshCommands();
}

QStringList ProductRegisterWindow::shownCodes() const
{
    // An empty search box means every product is listed, so an empty list is returned, which
    // export reads as every product.
    if (m_form->searchBox()->text().trimmed().isEmpty())
        return {};
    QStringList codes;
    for (int row = 0; row < m_list.rowCount(); ++row)
        codes << m_list.index(row, 0).data().toString();
    return codes;
}

void ProductRegisterWindow::showError(const QString &text)
{
    m_prompts.message(Prompts::Icon::Critical, Title, text);
}
