/*
 * Implements the login dialog. The constructor builds the widgets, applies the command rules and
 * starts a clock, and load then opens the shop from the settings or from a given connection, which
 * fills the captions and the staff list. The employee is identified either from the staff combo or
 * by a typed number. m_staffListMode decides which panel shows, and clicking either title label
 * toggles it. Buttons are enabled from LoginWindowRules, fed by the mode and the length of the
 * active password, and logIn accepts the dialog only on success so the caller can take the shop
 * and employee.
 */
#include "shell/ui/login_window.h"

#include "core/failure_log.h"
#include "session/access_codes.h"
#include "session/data_paths.h"
#include "session/login.h"
#include "session/main_menu_setup.h"
#include "session/shop_connection.h"
#include "session/staff_list.h"
#include "shell/ui/shop_choice_dialog.h"
#include "widgets/fonts.h"
#include "widgets/prompts.h"
#include "widgets/thai_date_edit.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <tuple>

using namespace Qt::StringLiterals;

using Command = LoginWindowRules::Command;

namespace {

// With 1.2-second ticks the shown seconds sometimes jump by two, e.g. ticks at 4.8 s and 6.0 s
// show second 4 and then second 6.
constexpr int ClockMilliseconds = 1200;
constexpr int StaffPasswordLength = 11;
constexpr int NumberBoxLength = 14;
constexpr int PhotographSize = 120;
constexpr int TitleFontSize = 18;

// Returns true only for a key press of Return or keypad Enter. Key releases and every other event
// give false.
bool isEnter(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

LoginWindow::LoginWindow(const LoginContext &context, Prompts &prompts, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_prompts(prompts)
{
    setObjectName(u"frmLogin2017"_s);
    setWindowTitle(context.appTitle);
    buildWindow();
    // refreshCommands needs the panels and password boxes made by buildWindow, so it must come
    // after it. showTime fills the time label before the first tick.
    refreshCommands();
    showTime();
    m_clock = new QTimer(this);
    m_clock->setObjectName(u"Timer1"_s);
    connect(m_clock, &QTimer::timeout, this, &LoginWindow::showTime);
    m_clock->start(ClockMilliseconds);
}

LoginWindow::~LoginWindow() = default;

void LoginWindow::buildWindow()
{
    auto *layout = new QVBoxLayout(this);
    m_title = new QLabel(m_context.appTitle, this);
    m_title->setObjectName(u"lblLabels0"_s);
    m_title->setFont(Fonts::thaiFont(u"KodchiangUPC"_s, TitleFontSize, true));
    // Mouse releases on either title label switch between the staff list and number entry, as
    // handled in eventFilter.
    m_title->installEventFilter(this);
    m_branchTitle = new QLabel(this);
    m_branchTitle->setObjectName(u"lblLabels1"_s);
    m_branchTitle->installEventFilter(this);
    layout->addWidget(m_title);
    layout->addWidget(m_branchTitle);

    auto *dateRow = new QHBoxLayout;
    auto *dateLabel = new QLabel(u"โปรดตรวจสอบวันที่ปัจจุบัน => "_s, this);
    dateLabel->setObjectName(u"lblDate"_s);
    m_date = new ThaiDateEdit(m_context.workingDate, this);
    m_date->setObjectName(u"Date01"_s);
    m_date->setCalendarPopup(true);
    m_time = new QLabel(this);
    m_time->setObjectName(u"lblTime"_s);
    dateRow->addWidget(dateLabel);
    dateRow->addWidget(m_date);
    dateRow->addWidget(m_time);
    layout->addLayout(dateRow);

    auto *body = new QHBoxLayout;
    auto *entry = new QVBoxLayout;
    entry->addWidget(buildStaffPanel());
    entry->addWidget(buildNumberPanel());
    body->addLayout(entry, 1);
    auto *photoColumn = new QVBoxLayout;
    m_photograph = new QLabel(this);
    m_photograph->setObjectName(u"ImgMan"_s);
    m_photograph->setFixedSize(PhotographSize, PhotographSize);
    m_photograph->setScaledContents(true);
    // The photograph stays hidden until showPhotograph finds an existing file for the chosen
    // employee.
    m_photograph->hide();
    m_branch = new QLabel(this);
    m_branch->setObjectName(u"lblCode"_s);
    photoColumn->addWidget(m_photograph);
    photoColumn->addWidget(m_branch);
    photoColumn->addStretch(1);
    body->addLayout(photoColumn);
    layout->addLayout(body);

    auto *databaseRow = new QGridLayout;
    auto *databaseLabel = new QLabel(u"ขณะนี้กำลังติดต่อฐานข้อมูลชื่อ"_s, this);
    databaseLabel->setObjectName(u"lblLabels5"_s);
    m_databasePath = new QLabel(u"DataBase"_s, this);
    m_databasePath->setObjectName(u"lblLabels4"_s);
    m_databasePath->setWordWrap(true);
    databaseRow->addWidget(databaseLabel, 0, 0);
    databaseRow->addWidget(m_databasePath, 1, 0);
    layout->addLayout(databaseRow);

    auto *buttons = new QHBoxLayout;
    auto *server = new QPushButton(u"ฐานข้อมูล..."_s, this);
    server->setObjectName(u"CmdServer"_s);
    server->setToolTip(u"ค้นหาเครื่องคอมพิวเตอร์ ที่ให้บริการฐานข้อมูล และ เลือกแฟ้มฐานข้อมูล"_s);
    m_ok = new QPushButton(u"OK"_s, this);
    m_ok->setObjectName(u"cmdOK"_s);
    auto *cancel = new QPushButton(u"Cancel"_s, this);
    cancel->setObjectName(u"cmdCancel"_s);
    // Each button is paired with its command. A click runs the member function only if the rules
    // allow the command at that moment, not just when the button looks enabled.
    const QList<std::tuple<Command, QPushButton *, void (LoginWindow::*)()>> commands = {
        {Command::ChooseShop, server, &LoginWindow::chooseShop},
        {Command::Ok, m_ok, &LoginWindow::logIn},
        {Command::Cancel, cancel, &LoginWindow::reject},
    };
    for (const auto &[command, button, run] : commands) {
        // Enter in the boxes moves the focus as the login's own rules say; only a focused OK takes it
        button->setAutoDefault(button == m_ok);
        buttons->addWidget(button);
        m_actions.add(command, button);
        connect(button, &QPushButton::clicked, this, [this, command, run] {
            if (allows(command))
                (this->*run)();
        });
    }
    layout->addLayout(buttons);
}

QWidget *LoginWindow::buildStaffPanel()
{
    m_staffPanel = new QWidget(this);
    m_staffPanel->setObjectName(u"StaffPanel"_s);
    auto *layout = new QVBoxLayout(m_staffPanel);
    m_staff = new QComboBox(m_staffPanel);
    m_staff->setObjectName(u"ComboStaff"_s);
    m_staff->setPlaceholderText(u"ชื่อ-นามสกุลเจ้าหน้าที่"_s);
    // Enter in the staff combo moves the focus to its password box; see eventFilter.
    m_staff->installEventFilter(this);
    connect(m_staff, &QComboBox::currentIndexChanged, this, &LoginWindow::staffChosen);
    m_staffPassword = new QLineEdit(m_staffPanel);
    m_staffPassword->setObjectName(u"txtPwd"_s);
    m_staffPassword->setEchoMode(QLineEdit::Password);
    m_staffPassword->setMaxLength(StaffPasswordLength);
    m_staffPassword->installEventFilter(this);
    // Typing in either password box recomputes the commands, because the rules depend on the
    // trimmed password length.
    connect(m_staffPassword, &QLineEdit::textChanged, this, &LoginWindow::refreshCommands);
    layout->addWidget(m_staff);
    layout->addWidget(new QLabel(u"Password รหัสผ่าน"_s, m_staffPanel));
    layout->addWidget(m_staffPassword);
    return m_staffPanel;
}

QWidget *LoginWindow::buildNumberPanel()
{
    m_numberPanel = new QFrame(this);
    m_numberPanel->setObjectName(u"Pic1"_s);
    auto *layout = new QGridLayout(m_numberPanel);
    m_user = new QLineEdit(m_numberPanel);
    m_user->setObjectName(u"txtUser"_s);
    m_user->setMaxLength(NumberBoxLength);
    m_user->installEventFilter(this);
    m_password = new QLineEdit(m_numberPanel);
    m_password->setObjectName(u"txtPassword"_s);
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMaxLength(NumberBoxLength);
    m_password->installEventFilter(this);
    connect(m_password, &QLineEdit::textChanged, this, &LoginWindow::refreshCommands);
    m_userName = new QLabel(u"< ป้อนรหัสผู้ใช้ User's ID."_s, m_numberPanel);
    m_userName->setObjectName(u"lblUser"_s);
    layout->addWidget(new QLabel(u"รหัสผู้ใช้ :"_s, m_numberPanel), 0, 0);
    layout->addWidget(m_user, 0, 1);
    layout->addWidget(m_userName, 1, 1);
    layout->addWidget(new QLabel(u"รหัสผ่าน :"_s, m_numberPanel), 2, 0);
    layout->addWidget(m_password, 2, 1);
    return m_numberPanel;
}

LoginWindowRules::State LoginWindow::currentState() const
{
    // The state is the mode plus the trimmed length of the password box in use, e.g. "  ab "
    // counts as 2.
    return {m_staffListMode, int(passwordBox()->text().trimmed().size())};
}

bool LoginWindow::allows(Command command) const
{
    // The rules are rebuilt from the current state on every call, so the answer matches the mode
    // and password at that moment.
    return LoginWindowRules::rules(currentState()).isEnabled(command);
}

void LoginWindow::refreshCommands()
{
    const CommandStates<Command> states = LoginWindowRules::rules(currentState());
    m_actions.apply(states);
    // The rules also decide which entry panel is visible, so switching the mode swaps the panels.
    m_staffPanel->setVisible(states.isShown(Command::StaffList));
    m_numberPanel->setVisible(states.isShown(Command::NumberEntry));
}

// The password box of the entry in use.
QLineEdit *LoginWindow::passwordBox() const
{
    return m_staffListMode ? m_staffPassword : m_password;
}

QDate LoginWindow::workingDate() const
{
    return m_date->date();
}

void LoginWindow::showTime()
{
    m_time->setText(QTime::currentTime().toString(u"HH:mm:ss"_s));
}

void LoginWindow::setNotReady()
{
    m_databasePath->setText(u"Not Ready...!"_s);
}

void LoginWindow::load(const QString &connection)
{
    // The chosen employee is cleared and the window returns to number entry before anything opens,
    // so nothing from an earlier shop remains. The path label reads not-ready until a shop opens.
    m_employeeId = 0;
    m_employeeName.clear();
    setStaffListMode(false);
    m_staff->clear();
    setNotReady();
    // An empty connection means the one stored in the settings under this program folder.
    const QString shop = connection.isEmpty() ? ShopConnection::stored(m_context.settings, m_context.appPath)
                                              : connection;
    // A connection with an unopenable reason is dropped without a message, which leaves the
    // not-ready label and no new shop.
    if (!ShopConnection::unopenableReason(shop).isEmpty())
        return;
    m_databasePath->setText(ShopConnection::withoutPassword(shop));
    openShop(shop);
}

QString LoginWindow::openFailedText(const QString &error, const QString &connection)
{
    return error + u"\n\nไม่สามารถเปิด Database File ชื่อ "_s + ShopConnection::withoutPassword(connection)
           + u"\nเนื่องจากมีผู้อื่น หรือ โปรแกรมอื่นกำลังใช้งานอยู่ "_s;
}

bool LoginWindow::openShop(const QString &connection)
{
    const AccessCodes codes = AccessCodes::fromSettings(m_context.settings);
    const auto askPassword = [this]() {
        return m_prompts.inputText(u"รหัสผ่านฐานข้อมูล"_s, u"รหัสผ่านของฐานข้อมูลบนเครื่องบริการ (server password)"_s,
                                   QString(), true);
    };
    QString error;
    // The server password from the access codes is tried, and askPassword is passed so the open
    // can ask the user for one.
    ShopConnection::Opened opened = ShopConnection::open(connection, codes.serverPasswordToTry(), askPassword, &error);
    // On failure m_shop is left untouched, so a shop opened earlier stays in use.
    if (!opened.db) {
        m_prompts.message(Prompts::Icon::Critical, u"คนอื่นกำลังใช้งาน Database"_s, openFailedText(error, connection));
        return false;
    }
    m_shop.db = std::move(opened.db);
    m_shop.serverPassword = opened.password;
    m_shop.dataFilePath = ShopConnection::withoutPassword(connection);
    // A server shop has no folder of its own, so the user's work folder serves as its data folder.
    // A file shop uses the folder derived from its file path.
    m_shop.dataFolder = Database::isServerConnection(connection) ? m_context.workFolder
                                                                : DataPaths::dataFolderOf(m_shop.dataFilePath);
    m_databasePath->setText(m_shop.dataFilePath);
    showShopCaption();
    fillStaffList();
    return true;
}

void LoginWindow::showShopCaption()
{
    m_shop.details = MainMenuSetup::loadShopDetails(*m_shop.db);
    // A failed read is logged, and the captions fall back to a default ShopDetails so the window
    // still shows.
    if (!m_shop.details)
        FailureLog::record(u"Reading the shop's details"_s, m_shop.db->lastError());
    const ShopDetails shop = m_shop.details.value_or(ShopDetails());
    const QString branch = QString::number(shop.branch);
    setWindowTitle(m_context.appTitle + u"  ["_s + shop.name + u"  Brach : "_s + branch + u']');
    m_title->setText(m_context.appTitle.trimmed() + u" ( "_s + branch + u" )"_s);
    m_branchTitle->setText(shop.name);
}

void LoginWindow::fillStaffList()
{
    // Each item reads "id : name" and holds the id as item data, e.g. id 7 with name N gives "7 :
    // N".
    m_staff->clear();
    const std::optional<QList<StaffList::Entry>> staff = StaffList::all(*m_shop.db);
    if (!staff)
        FailureLog::record(u"Reading the staff list"_s, m_shop.db->lastError());
    for (const StaffList::Entry &entry : staff.value_or(QList<StaffList::Entry>()))
        m_staff->addItem(QString::number(entry.id) + u" : "_s + entry.name, entry.id);
    if (m_staff->count() > 0)
        staffChosen(0);
    m_numberPanel->raise();
}

void LoginWindow::staffChosen(int index)
{
    // An index of -1 comes from an emptied combo and leaves the chosen employee as it was.
    if (index < 0)
        return;
    const QString item = m_staff->itemText(index);
    const qsizetype separator = item.indexOf(u" : "_s);
    m_employeeId = m_staff->itemData(index).toLongLong();
    // The name is the text after " : ", e.g. "7 : N" gives "N". An item without that separator
    // gives an empty name.
    m_employeeName = separator < 0 ? QString() : item.mid(separator + 3);
    showPhotograph(m_employeeId);
    if (isStaffListMode())
        m_staffPassword->setFocus();
}

void LoginWindow::showPhotograph(qint64 employeeId)
{
    // Hiding first means an employee without a badge or a photo file shows no photograph left over
    // from the previous one.
    m_photograph->hide();
    if (!m_shop.db)
        return;
    const std::optional<StaffList::Badge> badge = StaffList::badge(*m_shop.db, employeeId);
    if (!badge)
        return;
    m_photograph->setToolTip(badge->name);
    m_branch->setText(u"Branch : "_s + badge->branch);
    const QString path = DataPaths::photographPath(m_context.appPath, badge->photo);
    // An empty photo name or a path that is not a file keeps the photograph hidden, although the
    // tooltip and branch are already set.
    if (badge->photo.isEmpty() || !QFileInfo(path).isFile())
        return;
    m_photograph->setPixmap(QPixmap(path));
    m_photograph->show();
}

void LoginWindow::setStaffListMode(bool staffList)
{
    m_staffListMode = staffList;
    refreshCommands();
    (staffList ? static_cast<QWidget *>(m_staffPassword) : m_user)->setFocus();
}

void LoginWindow::lookUpEmployeeNumber()
{
    const QString typed = m_user->text().trimmed();
    // Text that is not a number converts to 0, which is looked up like any other number. Without
    // an open shop nothing is found.
    const std::optional<StaffList::Entry> found =
        m_shop.db ? StaffList::find(*m_shop.db, typed.toLongLong()) : std::nullopt;
    if (found) {
        m_employeeId = found->id;
        m_employeeName = found->name;
        m_userName->setText(m_employeeName);
        m_password->setFocus();
        return;
    }
    m_employeeId = 0;
    // On a miss the id goes back to 0, and the message repeats what was typed before the box is
    // cleared.
    m_employeeName = u" "_s;
    m_userName->setText(u"( ไม่พบผู้ใช้ รหัส "_s + typed + u"  )"_s);
    m_user->clear();
    m_user->setFocus();
}

bool LoginWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Clicks on the titles toggle the entry mode and are consumed there.
    if ((watched == m_title || watched == m_branchTitle) && event->type() == QEvent::MouseButtonRelease) {
        setStaffListMode(!isStaffListMode());
        return true;
    }
    // Leaving a non-empty number box looks the number up, just as Enter does. The focus-out event
    // still passes on.
    if (watched == m_user && event->type() == QEvent::FocusOut && !m_user->text().trimmed().isEmpty())
        lookUpEmployeeNumber();
    // Every Enter press on a filtered widget is consumed below, so it never reaches a default
    // button; other events go to QDialog.
    if (!isEnter(event))
        return QDialog::eventFilter(watched, event);
    if (watched == m_user && !m_user->text().trimmed().isEmpty()) {
        lookUpEmployeeNumber();
    } else if (watched == m_staff) {
        m_staffPassword->setFocus();
    } else if ((watched == m_staffPassword || watched == m_password) && allows(Command::Ok)) {
        m_ok->setFocus();
    }
    return true;
}

void LoginWindow::logIn()
{
    const AccessCodes codes = AccessCodes::fromSettings(m_context.settings);
    // The check uses today's system date, not the working date chosen in the date box.
    const LoginOutcome outcome = Login::logIn(m_shop.db.get(), codes, m_employeeId, m_employeeName,
                                              passwordBox()->text().trimmed(), QDate::currentDate());
    if (outcome.kind != LoginOutcome::LoggedIn) {
        m_prompts.message(Prompts::Icon::Critical, Login::refusalTitle(outcome, m_employeeName),
                          Login::refusalText(outcome));
        // On refusal the password is selected for retyping in whichever box is in use.
        passwordBox()->selectAll();
        passwordBox()->setFocus();
        return;
    }
    m_employee = outcome.employee;
    // The clock is stopped before accept, so it no longer updates the label once the dialog is
    // closed.
    m_clock->stop();
    accept();
}

void LoginWindow::chooseShop()
{
    ShopChoiceDialog dialog(m_prompts, m_shop.dataFilePath, m_shop.dataFolder, this);
    // A cancelled dialog changes nothing.
    if (dialog.exec() == QDialog::Accepted)
        applyShopChoice(dialog.choice());
}

bool LoginWindow::applyShopChoice(const ShopChoice &choice)
{
    // A new shop file is created first. If that fails, nothing is stored and the current shop
    // stays.
    if (choice.kind == ShopChoice::NewShopFile) {
        QString error;
        if (!ShopDatabase::createShopFile(choice.connection, choice.administrator, &error)) {
            m_prompts.message(Prompts::Icon::Critical, u"สร้างร้านค้าใหม่"_s, error);
            return false;
        }
    }
    // The choice is stored in the settings before opening, so it stays the stored shop even if the
    // open then fails.
    ShopConnection::store(m_context.settings, m_context.appPath, choice.connection);
    m_databasePath->setText(choice.connection);
    return openShop(choice.connection);
}
