/*
 * Runs the employee register window. It keeps the rows read from EmployeeRegister in m_records,
 * with m_position as the shown row, shows that row through EmployeesForm, and asks EmployeesRules
 * about every command, using a State built from the login, the rows and the position. Moving,
 * searching, adding and setting a password first write the shown row back through saveCurrent, and
 * a failed write keeps the window where it is. Reading again after a write or a delete goes
 * through reload, which picks the row to stand on by its id.
 */
#include "shopsetup/ui/employees_window.h"

#include "session/data_paths.h"
#include "shopsetup/employee_level_rules.h"
#include "shopsetup/picture_file.h"
#include "shopsetup/ui/employees_form.h"
#include "widgets/prompts.h"
#include "widgets/query_rows.h"
#include "widgets/table_search.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQueryModel>
#include <QToolBar>

using namespace Qt::StringLiterals;

using Command = EmployeesRules::Command;

namespace {

const QString Caption = u"แฟ้มทะเบียนพนักงาน (Staff)"_s;

} // namespace

EmployeesWindow::EmployeesWindow(const EmployeesContext &context, Prompts &prompts, QWidget *parent)
    : QMainWindow(parent)
    , m_context(context)
    , m_prompts(prompts)
    , m_register(context.shopDb)
{
    setObjectName(u"frmEmployees"_s);
    setWindowTitle(Caption + u" ["_s + context.shopName + u']');
    m_form = new EmployeesForm(this);
    setCentralWidget(m_form);
    buildActions();
    connect(m_form, &EmployeesForm::levelChosen, this, &EmployeesWindow::levelChosen);
}

EmployeesWindow::~EmployeesWindow() = default;

void EmployeesWindow::buildActions()
{
    struct Item
    {
        Command command;
        QString key;
        QString text;
        void (EmployeesWindow::*run)();
    };
    const QList<Item> items = {
        {Command::AddNew, u"AddNew"_s, u"เพิ่ม / Add"_s, &EmployeesWindow::addNew},
        {Command::Save, u"Save"_s, u"บันทึก / Save"_s, &EmployeesWindow::save},
        {Command::Delete, u"Delete"_s, u"ลบ / Delete"_s, &EmployeesWindow::deleteCurrent},
        {Command::Search, u"Search"_s, u"ค้นหา / Search"_s, &EmployeesWindow::search},
        {Command::Image, u"Image"_s, u"รูปถ่าย / Image"_s, &EmployeesWindow::importPhoto},
        {Command::SetPassword, u"SetPassword"_s, u"ตั้งรหัสผ่าน / Password"_s, &EmployeesWindow::setPassword},
    };
    for (const Item &item : items) {
        QAction *action = m_form->toolBar->addAction(item.text);
        action->setObjectName(item.key);
        // The rules are checked again when the action is triggered, so a command runs only if the
        // state at that moment allows it.
        connect(action, &QAction::triggered, this, [this, item] {
            if (allows(item.command))
                (this->*item.run)();
        });
        m_actions.add(item.command, action);
    }
    const QList<std::pair<Command, QString>> moves = {
        {Command::First, u"|<"_s}, {Command::Previous, u"<"_s},
        {Command::Next, u">"_s}, {Command::Last, u">|"_s}};
    for (const auto &[command, text] : moves) {
        QAction *action = m_form->toolBar->addAction(text);
        connect(action, &QAction::triggered, this, [this, command] {
            if (!allows(command))
                return;
            // Targets past either end are passed on and refused by goTo: Previous on row 0 asks
            // for -1 and Next on the last row asks for the size, and both do nothing.
            const int last = int(m_records.size()) - 1;
            goTo(command == Command::First      ? 0
                 : command == Command::Previous ? m_position - 1
                 : command == Command::Next     ? m_position + 1
                                                         : last);
        });
        m_actions.add(command, action);
    }
    QAction *close = m_form->toolBar->addAction(u"ปิด / Close"_s);
    close->setObjectName(u"Close"_s);
    // Close is not guarded by allows(); its entry in m_actions only lets the rules be applied to
    // it.
    connect(close, &QAction::triggered, this, &QWidget::close);
    m_actions.add(Command::Close, close);
}

bool EmployeesWindow::load()
{
    return reload(m_context.employee.id);
}

bool EmployeesWindow::reload(qint64 standOn)
{
    const std::optional<QList<EmployeeRecord>> records = m_register.all();
    const std::optional<bool> exclusive = m_register.exclusiveExists();
    // Both reads must succeed before anything changes; on a failure the old rows, position and
    // flag stay as they were.
    if (!records || !exclusive) {
        reportFailure(m_register.lastError());
        return false;
    }
    m_records = *records;
    m_exclusiveExists = *exclusive;
    // The default is the last row (-1 when the register is empty), and a row whose id equals
    // standOn replaces it, so an id that matches no row leaves the window on the last row.
    m_position = int(m_records.size()) - 1;
    for (int index = 0; index < m_records.size(); ++index) {
        if (m_records.at(index).id == standOn)
            m_position = index;
    }
    showCurrent();
    return true;
}

EmployeesRules::State EmployeesWindow::currentState() const
{
    EmployeesRules::State state;
    state.currentRight = m_context.employee.right;
    state.exclusiveExists = m_exclusiveExists;
    state.rowCount = int(m_records.size());
    state.position = m_position;
    state.rowRight = m_position >= 0 ? m_records.at(m_position).right : 0;
    return state;
}

bool EmployeesWindow::allows(Command command) const
{
    return EmployeesRules::rules(currentState()).isEnabled(command);
}

void EmployeesWindow::refresh()
{
    const CommandStates<Command> states = EmployeesRules::rules(currentState());
    m_actions.apply(states);
    // The rights panel is shown under one rule but can be edited only under Save's rule, so a
    // login that may not save the row sees its rights greyed out.
    m_form->rightsPanel->setVisible(states.isShown(Command::RightsPanel));
    m_form->rightsPanel->setEnabled(states.isEnabled(Command::Save));
    m_form->levelList->setEnabled(states.isEnabled(Command::ChooseLevel));
}

void EmployeesWindow::showCurrent()
{
    const bool hasRow = m_position >= 0 && m_position < m_records.size();
    const EmployeeRecord record = hasRow ? m_records.at(m_position) : EmployeeRecord();
    m_form->show(record);
    m_form->setPosition(m_position, int(m_records.size()));
    const QString photo = record.photo.trimmed();
    // A blank photo name clears the picture, and a file that cannot be loaded gives a null pixmap,
    // which also shows nothing.
    m_form->setPhoto(photo.isEmpty() ? QPixmap() : QPixmap(DataPaths::photographPath(m_context.appPath, photo)));
    refresh();
}

void EmployeesWindow::goTo(int position)
{
    // Out-of-range targets and the current row do nothing. The shown row is saved before moving,
    // and a failed save keeps the window on that row.
    if (position < 0 || position >= m_records.size() || position == m_position)
        return;
    if (!saveCurrent())
        return;
    m_position = position;
    showCurrent();
}

bool EmployeesWindow::ownRow() const
{
    return m_position >= 0 && m_records.at(m_position).id == m_context.employee.id;
}

// Writes the shown row when it changed and this login may edit it.
bool EmployeesWindow::saveCurrent()
{
    // Returning true when there is nothing to write lets callers go on, so only a failed write
    // stops them. An unchanged row is not written.
    if (m_position < 0 || !allows(Command::Save))
        return true;
    const EmployeeRecord edited = m_form->edited(m_records.at(m_position));
    if (edited == m_records.at(m_position))
        return true;
    if (!m_register.save(edited)) {
        reportFailure(m_register.lastError());
        return false;
    }
    m_records[m_position] = edited;
    // The flag can only turn on here; reload reads it again from the register.
    m_exclusiveExists = m_exclusiveExists || edited.right == ExclusiveLevel;
    return true;
}

void EmployeesWindow::addNew()
{
    if (!saveCurrent())
        return;
    const std::optional<qint64> id = m_register.addNew();
    if (!id) {
        reportFailure(m_register.lastError());
        return;
    }
    // Reloading on the new id shows the added row, and its name box is then selected for typing.
    reload(*id);
    m_form->nameBox->selectAll();
    m_form->nameBox->setFocus();
}

void EmployeesWindow::save()
{
    if (saveCurrent())
        reload(m_records.value(m_position).id);
}

void EmployeesWindow::deleteCurrent()
{
    if (m_position < 0)
        return;
    if (ownRow()) {
        m_prompts.message(Prompts::Icon::Critical, windowTitle(), EmployeeLevelRules::deleteSelfText());
        return;
    }
    const EmployeeRecord &record = m_records.at(m_position);
    if (!m_prompts.confirm(Prompts::Icon::Warning, windowTitle(), EmployeeLevelRules::deleteQuestion(record.name)))
        return;
    const EmployeeRegister::DeleteOutcome outcome = m_register.remove(record.id);
    if (outcome == EmployeeRegister::DeleteOutcome::Failed) {
        reportFailure(m_register.lastError());
        return;
    }
    if (outcome == EmployeeRegister::DeleteOutcome::Deleted) {
        // The next row's id keeps the window in place after reload. Deleting the last row passes
        // 0, and reload falls back to the new last row unless some row has id 0. An outcome other
        // than Failed or Deleted leaves the window unchanged.
        const qint64 next = m_position + 1 < m_records.size() ? m_records.at(m_position + 1).id : 0;
        reload(next);
    }
}

void EmployeesWindow::search()
{
    if (!saveCurrent())
        return;
    QSqlQueryModel rows;
    QString error;
    // The search list is read by its own query, not from m_records, so a row picked there is
    // matched back by its id.
    if (!QueryRows::load(rows, m_context.shopDb, EmployeeRegister::searchListStatement(), {}, &error)) {
        reportFailure(error);
        return;
    }
    TableSearchRequest request;
    request.mode = int(SearchMode::EmployeeRegisterSearch);
    request.caption = windowTitle() + u"(ทะเบียนพนักงาน)"_s;
    request.columns = {{u"EmployeeId"_s, 1500, Qt::AlignCenter},
                       {u"EmployeeName"_s, 3250},
                       {u"Position"_s, 2500, Qt::AlignCenter}};
    TableSearchWindow window(m_context.search, m_prompts, rows, request, this);
    // Moving in the search list moves the register: column 0 holds the id, which is matched
    // against m_records and shown through goTo, and goTo saves the row being left. rows and window
    // are locals of this call, and exec blocks until the search closes, so the model outlives
    // every call of the lambda.
    connect(&window, &SearchWindow::currentRowChanged, this, [this, &rows](int row) {
        const qint64 id = rows.index(row, 0).data().toLongLong();
        for (int index = 0; index < m_records.size(); ++index) {
            if (m_records.at(index).id == id)
                goTo(index);
        }
    });
    window.exec();
}

void EmployeesWindow::importPhoto()
{
    const QString path = m_prompts.openFileName(windowTitle(), m_context.appPath,
                                                u"Picture Files (*.bmp *.jpg *.gif *.wmf *.png)"_s);
    if (path.isEmpty() || m_position < 0)
        return;
    // The copy goes into the directory of a path built by DataPaths::photographPath, the same call
    // showCurrent uses to load photos.
    const QString folder = QFileInfo(DataPaths::photographPath(m_context.appPath, u"x"_s)).absolutePath();
    const PictureFile::Imported outcome = PictureFile::import(path, folder, PictureFile::PhotoNameLength);
    switch (outcome.check) {
    case PictureFile::Acceptance::TooLarge:
        m_prompts.message(Prompts::Icon::Critical, PictureFile::tooLargeTitle(),
                          PictureFile::tooLargeText(m_context.appTitle));
        return;
    case PictureFile::Acceptance::BadName:
        m_prompts.message(Prompts::Icon::Critical, windowTitle(),
                          PictureFile::badNameText(outcome.name, PictureFile::PhotoNameLength));
        return;
    case PictureFile::Acceptance::CopyFailed:
        // A failed copy only warns: the name still goes into the Photo box, and the preview is
        // loaded from the chosen file.
        m_prompts.message(Prompts::Icon::Warning, windowTitle(), outcome.error);
        break;
    case PictureFile::Acceptance::Accepted:
        break;
    }
    // The name is only in the box until saveCurrent writes the row.
    m_form->findChild<QLineEdit *>(u"Photo"_s)->setText(outcome.name);
    m_form->setPhoto(QPixmap(path));
}

void EmployeesWindow::setPassword()
{
    if (m_position < 0 || !saveCurrent())
        return;
    const QString title = windowTitle();
    const std::optional<QString> typed = m_prompts.inputText(title, u"รหัสผ่านใหม่ / New password"_s, {}, true);
    if (!typed)
        return;
    const std::optional<QString> repeated =
        m_prompts.inputText(title, u"พิมพ์รหัสผ่านอีกครั้ง / Type the password again"_s, {}, true);
    if (!repeated)
        return;
    // The register compares the two entries and decides the outcome. On Set only the cached flag
    // and the label change, and nothing is reloaded.
    switch (m_register.setPassword(m_records.at(m_position).id, *typed, *repeated)) {
    case EmployeeRegister::PasswordOutcome::Set:
        m_records[m_position].passwordSet = true;
        m_form->passwordState->setText(EmployeeLevelRules::passwordState(true));
        return;
    case EmployeeRegister::PasswordOutcome::Empty:
        m_prompts.message(Prompts::Icon::Warning, title, u"ยังไม่ได้พิมพ์รหัสผ่าน / The password is empty."_s);
        return;
    case EmployeeRegister::PasswordOutcome::Mismatch:
        m_prompts.message(Prompts::Icon::Warning, title,
                          u"รหัสผ่านที่พิมพ์ทั้งสองครั้งไม่ตรงกัน / The two passwords differ."_s);
        return;
    case EmployeeRegister::PasswordOutcome::Failed:
        reportFailure(m_register.lastError());
        return;
    }
}

void EmployeesWindow::levelChosen(int level)
{
    if (m_position < 0 || !allows(Command::ChooseLevel))
        return;
    // Accepted leaves the new index in the list, to be taken by edited() on the next save. Any
    // refusal puts back the row's stored level, and only a refused self-demotion shows a message
    // saying why.
    const auto choice = EmployeeLevelRules::chooseLevel(m_context.employee.right, m_exclusiveExists, ownRow(), level);
    if (choice == EmployeeLevelRules::LevelChoice::Accepted)
        return;
    m_form->levelList->setCurrentIndex(m_records.at(m_position).right);
    if (choice == EmployeeLevelRules::LevelChoice::RefusedSelfDemotion)
        m_prompts.message(Prompts::Icon::Information, windowTitle(), EmployeeLevelRules::selfDemotionText());
}

void EmployeesWindow::reportFailure(const QString &error)
{
    m_prompts.message(Prompts::Icon::Critical, windowTitle(), error);
}
