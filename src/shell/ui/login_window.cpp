#include "shell/ui/login_window.h"

#include "session/access_codes.h"
#include "session/app_state.h"
#include "session/data_paths.h"
#include "session/login.h"
#include "session/main_menu_setup.h"
#include "session/shop_connection.h"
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

using namespace Qt::StringLiterals;

namespace {

constexpr int ClockMilliseconds = 1200;
constexpr int StaffPasswordLength = 11;
constexpr int NumberBoxLength = 14;
constexpr int StaffListThreshold = 3;  // a staff-list password needs more than 3 characters
constexpr int NumberModeThreshold = 2; // a password after an employee number needs more than 2
constexpr int PhotographSize = 120;
constexpr int TitleFontSize = 18;

bool isEnter(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

LoginWindow::LoginWindow(AppState &state, Prompts &prompts, QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_prompts(prompts)
{
    setObjectName(u"frmLogin2017"_s);
    setWindowTitle(state.appTitle);
    buildWindow();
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
    m_title = new QLabel(m_state.appTitle, this);
    m_title->setObjectName(u"lblLabels0"_s);
    m_title->setFont(Fonts::thaiFont(u"KodchiangUPC"_s, TitleFontSize, true));
    m_title->installEventFilter(this);
    m_branchTitle = new QLabel(this);
    m_branchTitle->setObjectName(u"lblLabels1"_s);
    m_branchTitle->installEventFilter(this);
    layout->addWidget(m_title);
    layout->addWidget(m_branchTitle);

    auto *dateRow = new QHBoxLayout;
    auto *dateLabel = new QLabel(u"โปรดตรวจสอบวันที่ปัจจุบัน => "_s, this);
    dateLabel->setObjectName(u"lblDate"_s);
    m_date = new ThaiDateEdit(m_state.workingDate(), this);
    m_date->setObjectName(u"Date01"_s);
    m_date->setCalendarPopup(true);
    connect(m_date, &QDateEdit::dateChanged, this, [this](QDate date) { m_state.setWorkingDate(date); });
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
    m_server = new QPushButton(u"ฐานข้อมูล..."_s, this);
    m_server->setObjectName(u"CmdServer"_s);
    m_server->setToolTip(u"ค้นหาเครื่องคอมพิวเตอร์ ที่ให้บริการฐานข้อมูล และ เลือกแฟ้มฐานข้อมูล"_s);
    m_ok = new QPushButton(u"OK"_s, this);
    m_ok->setObjectName(u"cmdOK"_s);
    m_ok->setEnabled(false);
    m_cancel = new QPushButton(u"Cancel"_s, this);
    m_cancel->setObjectName(u"cmdCancel"_s);
    for (QPushButton *button : {m_server, m_ok, m_cancel}) {
        // Enter in the boxes moves the focus as the login's own rules say; only a focused OK takes it
        button->setAutoDefault(button == m_ok);
        buttons->addWidget(button);
    }
    connect(m_server, &QPushButton::clicked, this, &LoginWindow::chooseShop);
    connect(m_ok, &QPushButton::clicked, this, &LoginWindow::logIn);
    connect(m_cancel, &QPushButton::clicked, this, &LoginWindow::reject);
    layout->addLayout(buttons);
}

QWidget *LoginWindow::buildStaffPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"StaffPanel"_s);
    auto *layout = new QVBoxLayout(panel);
    m_staff = new QComboBox(panel);
    m_staff->setObjectName(u"ComboStaff"_s);
    m_staff->setPlaceholderText(u"ชื่อ-นามสกุลเจ้าหน้าที่"_s);
    m_staff->installEventFilter(this);
    connect(m_staff, &QComboBox::currentIndexChanged, this, &LoginWindow::staffChosen);
    m_staffPassword = new QLineEdit(panel);
    m_staffPassword->setObjectName(u"txtPwd"_s);
    m_staffPassword->setEchoMode(QLineEdit::Password);
    m_staffPassword->setMaxLength(StaffPasswordLength);
    m_staffPassword->installEventFilter(this);
    connect(m_staffPassword, &QLineEdit::textChanged, this,
            [this](const QString &text) { passwordTyped(text, StaffListThreshold); });
    layout->addWidget(m_staff);
    layout->addWidget(new QLabel(u"Password รหัสผ่าน"_s, panel));
    layout->addWidget(m_staffPassword);
    return panel;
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
    connect(m_password, &QLineEdit::textChanged, this,
            [this](const QString &text) { passwordTyped(text, NumberModeThreshold); });
    m_userName = new QLabel(u"< ป้อนรหัสผู้ใช้ User's ID."_s, m_numberPanel);
    m_userName->setObjectName(u"lblUser"_s);
    layout->addWidget(new QLabel(u"รหัสผู้ใช้ :"_s, m_numberPanel), 0, 0);
    layout->addWidget(m_user, 0, 1);
    layout->addWidget(m_userName, 1, 1);
    layout->addWidget(new QLabel(u"รหัสผ่าน :"_s, m_numberPanel), 2, 0);
    layout->addWidget(m_password, 2, 1);
    return m_numberPanel;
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
    m_employeeId = 0;
    m_employeeName.clear();
    m_typedPassword.clear();
    setStaffListMode(false);
    m_staff->clear();
    setNotReady();
    const QString shop = connection.isEmpty() ? ShopConnection::stored(m_state.settings(), m_state.appPath)
                                              : connection;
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
    const AccessCodes codes = AccessCodes::fromSettings(m_state.settings());
    const auto askPassword = [this]() {
        return m_prompts.inputText(u"รหัสผ่านฐานข้อมูล"_s, u"รหัสผ่านของฐานข้อมูลบนเครื่องบริการ (server password)"_s,
                                   QString(), true);
    };
    QString error;
    ShopConnection::Opened opened = ShopConnection::open(connection, codes.serverPasswordToTry(), askPassword, &error);
    if (!opened.db) {
        m_prompts.message(Prompts::Icon::Critical, u"คนอื่นกำลังใช้งาน Database"_s, openFailedText(error, connection));
        return false;
    }
    m_state.shopDb = std::move(opened.db);
    m_state.serverPassword = opened.password;
    m_state.dataFilePath = ShopConnection::withoutPassword(connection);
    m_state.dataFolder = Database::isServerConnection(connection) ? m_state.workFolder
                                                                 : DataPaths::dataFolderOf(m_state.dataFilePath);
    m_databasePath->setText(m_state.dataFilePath);
    showShopCaption();
    fillStaffList();
    return true;
}

void LoginWindow::showShopCaption()
{
    MainMenuSetup::loadShop(m_state);
    const QString branch = QString::number(m_state.shop.branch);
    setWindowTitle(m_state.appTitle + u"  ["_s + m_state.shop.name + u"  Brach : "_s + branch + u']');
    m_title->setText(m_state.appTitle.trimmed() + u" ( "_s + branch + u" )"_s);
    m_branchTitle->setText(m_state.shop.name);
}

void LoginWindow::fillStaffList()
{
    m_staff->clear();
    auto staff = m_state.shopDb->query(u"SELECT EmployeeId, EmployeeName FROM Employees ORDER BY EmployeeId"_s);
    while (staff && staff->next()) {
        const qint64 id = staff->value(0).toLongLong();
        m_staff->addItem(QString::number(id) + u" : "_s + staff->value(1).toString(), id);
    }
    if (m_staff->count() > 0)
        staffChosen(0);
    m_numberPanel->raise();
}

void LoginWindow::staffChosen(int index)
{
    if (index < 0)
        return;
    const QString item = m_staff->itemText(index);
    const qsizetype separator = item.indexOf(u" : "_s);
    m_employeeId = m_staff->itemData(index).toLongLong();
    m_employeeName = separator < 0 ? QString() : item.mid(separator + 3);
    showPhotograph(m_employeeId);
    if (isStaffListMode())
        m_staffPassword->setFocus();
}

void LoginWindow::showPhotograph(qint64 employeeId)
{
    m_photograph->hide();
    if (!m_state.shopDb)
        return;
    auto row = m_state.shopDb->query(u"SELECT EmployeeName, Branch, Photo FROM Employees WHERE EmployeeId = ?"_s,
                                     {employeeId});
    if (!row || !row->next())
        return;
    m_photograph->setToolTip(row->value(0).toString());
    m_branch->setText(u"Branch : "_s + row->value(1).toString());
    const QString photo = row->value(2).toString().trimmed();
    const QString path = m_state.photographPath(photo);
    if (photo.isEmpty() || !QFileInfo(path).isFile())
        return;
    m_photograph->setPixmap(QPixmap(path));
    m_photograph->show();
}

bool LoginWindow::isStaffListMode() const
{
    return m_numberPanel->isHidden();
}

void LoginWindow::setStaffListMode(bool staffList)
{
    m_numberPanel->setHidden(staffList);
    m_staff->setVisible(staffList);
    m_staffPassword->setVisible(staffList);
    m_staffPassword->parentWidget()->setVisible(staffList);
    m_passwordThreshold = staffList ? StaffListThreshold : NumberModeThreshold;
    passwordTyped(staffList ? m_staffPassword->text() : m_password->text(), m_passwordThreshold);
    (staffList ? static_cast<QWidget *>(m_staffPassword) : m_user)->setFocus();
}

void LoginWindow::passwordTyped(const QString &text, int longerThan)
{
    if (longerThan != m_passwordThreshold)
        return;
    m_typedPassword = text.trimmed();
    m_ok->setEnabled(m_typedPassword.size() > longerThan);
}

void LoginWindow::lookUpEmployeeNumber()
{
    const QString typed = m_user->text().trimmed();
    const qint64 id = typed.toLongLong();
    auto row = m_state.shopDb ? m_state.shopDb->query(
                                    u"SELECT EmployeeId, EmployeeName FROM Employees WHERE EmployeeId = ?"_s, {id})
                              : std::nullopt;
    if (row && row->next()) {
        m_employeeId = id;
        m_employeeName = row->value(1).toString();
        m_userName->setText(m_employeeName);
        m_password->setFocus();
        return;
    }
    m_employeeId = 0;
    m_employeeName = u" "_s;
    m_userName->setText(u"( ไม่พบผู้ใช้ รหัส "_s + typed + u"  )"_s);
    m_user->clear();
    m_user->setFocus();
}

bool LoginWindow::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_title || watched == m_branchTitle) && event->type() == QEvent::MouseButtonRelease) {
        setStaffListMode(!isStaffListMode());
        return true;
    }
    if (watched == m_user && event->type() == QEvent::FocusOut && !m_user->text().trimmed().isEmpty())
        lookUpEmployeeNumber();
    if (!isEnter(event))
        return QDialog::eventFilter(watched, event);
    if (watched == m_user && !m_user->text().trimmed().isEmpty()) {
        lookUpEmployeeNumber();
    } else if (watched == m_staff) {
        m_staffPassword->setFocus();
    } else if ((watched == m_staffPassword || watched == m_password) && m_ok->isEnabled()) {
        m_ok->setFocus();
    }
    return true;
}

void LoginWindow::logIn()
{
    const AccessCodes codes = AccessCodes::fromSettings(m_state.settings());
    const LoginOutcome outcome = Login::logIn(m_state.shopDb.get(), codes, m_employeeId, m_employeeName,
                                              m_typedPassword, QDate::currentDate());
    if (outcome.kind != LoginOutcome::LoggedIn) {
        m_prompts.message(Prompts::Icon::Critical, Login::refusalTitle(outcome, m_employeeName),
                          Login::refusalText(outcome));
        QLineEdit *box = isStaffListMode() ? m_staffPassword : m_password;
        box->selectAll();
        box->setFocus();
        return;
    }
    m_state.employee = outcome.employee;
    m_clock->stop();
    accept();
}

void LoginWindow::chooseShop()
{
    ShopChoiceDialog dialog(m_prompts, m_state.dataFilePath, m_state.dataFolder, this);
    if (dialog.exec() == QDialog::Accepted)
        applyShopChoice(dialog.choice());
}

bool LoginWindow::applyShopChoice(const ShopChoice &choice)
{
    if (choice.kind == ShopChoice::NewShopFile) {
        QString error;
        if (!ShopDatabase::createShopFile(choice.connection, choice.administrator, &error)) {
            m_prompts.message(Prompts::Icon::Critical, u"สร้างร้านค้าใหม่"_s, error);
            return false;
        }
    }
    ShopConnection::store(m_state.settings(), m_state.appPath, choice.connection);
    m_databasePath->setText(choice.connection);
    return openShop(choice.connection);
}
