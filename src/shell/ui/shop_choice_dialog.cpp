/*
 * Lets the user choose one of three shop sources with radio buttons, each followed by its own form
 * page, and turns the checked one into a ShopChoice. The constructor sends `current` either to the
 * file page or to the server page, depending on whether it is a server connection. Typing in a
 * page's text fields, or browsing to a file, checks that page's option, so the choice follows the
 * page last edited. accept validates through readChoice and keeps the dialog open with a warning
 * while anything is missing. m_choice is stored only when validation passes.
 */
#include "shell/ui/shop_choice_dialog.h"

#include "data/database.h"
#include "session/server_address.h"
#include "widgets/prompts.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString ShopFileFilter = u"Shop Database Files (*.db);;All Files (*)"_s;
constexpr int MaxPort = 65535;
constexpr int MaxEmployeeId = 999999;

QHBoxLayout *fileRow(QLineEdit *edit, QPushButton *browse)
{
    auto *row = new QHBoxLayout;
    row->addWidget(edit, 1);
    row->addWidget(browse);
    return row;
}

} // namespace

ShopChoiceDialog::ShopChoiceDialog(Prompts &prompts, const QString &current, const QString &startFolder,
                                   QWidget *parent)
    : QDialog(parent)
    , m_prompts(prompts)
    , m_startFolder(startFolder)
{
    setObjectName(u"frmShopChoice"_s);
    setWindowTitle(u"ค้นหาเครื่องคอมพิวเตอร์ ที่ให้บริการฐานข้อมูล และ เลือกแฟ้มฐานข้อมูล"_s);
    auto *layout = new QVBoxLayout(this);
    // Decides which option starts checked and which page receives `current`; the other page gets
    // an empty string, so a server address never lands in the file field or the reverse.
    const bool server = Database::isServerConnection(current);
    m_fileOption = new QRadioButton(u"แฟ้มฐานข้อมูลของร้าน (Shop file)"_s, this);
    m_fileOption->setObjectName(u"optFile"_s);
    m_serverOption = new QRadioButton(u"เครื่องบริการฐานข้อมูล PostgreSQL (Shop server)"_s, this);
    m_serverOption->setObjectName(u"optServer"_s);
    m_newOption = new QRadioButton(u"สร้างร้านค้าใหม่ (New empty shop file)"_s, this);
    m_newOption->setObjectName(u"optNew"_s);
    (server ? m_serverOption : m_fileOption)->setChecked(true);
    layout->addWidget(m_fileOption);
    layout->addWidget(buildFilePage(server ? QString() : current));
    layout->addWidget(m_serverOption);
    layout->addWidget(buildServerPage(server ? current : QString()));
    layout->addWidget(m_newOption);
    layout->addWidget(buildNewShopPage());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &ShopChoiceDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ShopChoiceDialog::reject);
    layout->addWidget(buttons);
}

QWidget *ShopChoiceDialog::buildFilePage(const QString &current)
{
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    m_file = new QLineEdit(current, page);
    m_file->setObjectName(u"txtFile"_s);
    auto *browse = new QPushButton(u"..."_s, page);
    connect(browse, &QPushButton::clicked, this, &ShopChoiceDialog::browseFile);
    form->addRow(u"แฟ้ม :"_s, fileRow(m_file, browse));
    connect(m_file, &QLineEdit::textEdited, this, [this] { m_fileOption->setChecked(true); });
    return page;
}

QWidget *ShopChoiceDialog::buildServerPage(const QString &current)
{
    // An empty or unparsable `current` falls back to a default ServerAddress, and the fields show
    // its values.
    const ServerAddress address = ServerAddress::fromUri(current).value_or(ServerAddress());
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    m_host = new QLineEdit(address.host, page);
    m_host->setObjectName(u"txtHost"_s);
    m_port = new QSpinBox(page);
    m_port->setObjectName(u"txtPort"_s);
    m_port->setRange(1, MaxPort);
    // The range is set before the value, so a preset port outside 1 to 65535 is clamped into range
    // by the spin box.
    m_port->setValue(address.port);
    m_database = new QLineEdit(address.database, page);
    m_database->setObjectName(u"txtDatabase"_s);
    m_user = new QLineEdit(address.user, page);
    m_user->setObjectName(u"txtServerUser"_s);
    form->addRow(u"เครื่องบริการ (host) :"_s, m_host);
    form->addRow(u"Port :"_s, m_port);
    form->addRow(u"ฐานข้อมูล (database) :"_s, m_database);
    form->addRow(u"ผู้ใช้ (user) :"_s, m_user);
    // The port spin box is left out, so changing only the port does not switch the checked option
    // to the server.
    for (QLineEdit *edit : {m_host, m_database, m_user})
        connect(edit, &QLineEdit::textEdited, this, [this] { m_serverOption->setChecked(true); });
    return page;
}

QWidget *ShopChoiceDialog::buildNewShopPage()
{
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    m_newFile = new QLineEdit(page);
    m_newFile->setObjectName(u"txtNewFile"_s);
    auto *browse = new QPushButton(u"..."_s, page);
    connect(browse, &QPushButton::clicked, this, &ShopChoiceDialog::browseNewFile);
    m_adminId = new QSpinBox(page);
    m_adminId->setObjectName(u"txtAdminId"_s);
    // The spin box starts at 0 and is clamped to 1 by this range, so a new administrator's id
    // defaults to 1.
    m_adminId->setRange(1, MaxEmployeeId);
    m_adminName = new QLineEdit(u"ผู้ดูแลระบบ"_s, page);
    m_adminName->setObjectName(u"txtAdminName"_s);
    m_adminPassword = new QLineEdit(page);
    m_adminPassword->setObjectName(u"txtAdminPassword"_s);
    m_adminPassword->setEchoMode(QLineEdit::Password);
    m_adminPasswordAgain = new QLineEdit(page);
    m_adminPasswordAgain->setObjectName(u"txtAdminPasswordAgain"_s);
    m_adminPasswordAgain->setEchoMode(QLineEdit::Password);
    form->addRow(u"แฟ้มใหม่ :"_s, fileRow(m_newFile, browse));
    form->addRow(u"รหัสผู้ดูแลระบบ :"_s, m_adminId);
    form->addRow(u"ชื่อผู้ดูแลระบบ :"_s, m_adminName);
    form->addRow(u"รหัสผ่าน :"_s, m_adminPassword);
    form->addRow(u"ยืนยันรหัสผ่าน :"_s, m_adminPasswordAgain);
    connect(m_newFile, &QLineEdit::textEdited, this, [this] { m_newOption->setChecked(true); });
    return page;
}

void ShopChoiceDialog::browseFile()
{
    const QString path = m_prompts.openFileName(u"โปรดเลือกแฟ้มฐานข้อมูล"_s, m_startFolder, ShopFileFilter);
    // An empty path leaves the field and the checked option unchanged.
    if (path.isEmpty())
        return;
    m_file->setText(path);
    m_fileOption->setChecked(true);
}

void ShopChoiceDialog::browseNewFile()
{
    const QString path = m_prompts.saveFileName(u"สร้างแฟ้มฐานข้อมูลใหม่"_s, m_startFolder, ShopFileFilter);
    if (path.isEmpty())
        return;
    m_newFile->setText(path);
    m_newOption->setChecked(true);
}

std::optional<ShopChoice> ShopChoiceDialog::readChoice(QString *problem) const
{
    ShopChoice choice;
    // Only the checked option's page is read; the fields on the other pages are ignored even when
    // filled.
    if (m_fileOption->isChecked()) {
        choice.connection = m_file->text().trimmed();
        if (choice.connection.isEmpty())
            *problem = u"โปรดเลือกแฟ้มฐานข้อมูล"_s;
    } else if (m_serverOption->isChecked()) {
        choice.kind = ShopChoice::ShopServer;
        // The braces fill host, port, database and user in that order, each text trimmed.
        const ServerAddress address{m_host->text().trimmed(), m_port->value(), m_database->text().trimmed(),
                                    m_user->text().trimmed()};
        if (address.host.isEmpty() || address.database.isEmpty() || address.user.isEmpty())
            *problem = u"โปรดระบุเครื่องบริการ ฐานข้อมูล และผู้ใช้\nGive the server, the database and the user."_s;
        // The address is built even when a field is missing; the nullopt below discards it in that
        // case.
        choice.connection = address.toUri();
    } else {
        choice.kind = ShopChoice::NewShopFile;
        choice.connection = m_newFile->text().trimmed();
        choice.administrator = {m_adminId->value(), m_adminName->text().trimmed(), m_adminPassword->text().trimmed()};
        // The checks run in order and only the first failure is reported. For example, an existing
        // file with an empty password reports that the file exists.
        if (choice.connection.isEmpty())
            *problem = u"โปรดระบุชื่อแฟ้มฐานข้อมูลใหม่"_s;
        else if (QFileInfo::exists(choice.connection))
            *problem = u"แฟ้มข้อมูลนี้มีอยู่แล้ว...!\nThe file already exists."_s;
        else if (choice.administrator.name.isEmpty() || choice.administrator.password.trimmed().isEmpty())
            *problem = u"โปรดระบุชื่อและรหัสผ่านของผู้ดูแลระบบ"_s;
        else if (m_adminPassword->text() != m_adminPasswordAgain->text())
            *problem = u"รหัสผ่านทั้งสองช่องไม่ตรงกัน\nThe two passwords differ."_s;
    }
    // Success depends on `problem` arriving empty, since only the branches above ever write to it.
    if (!problem->isEmpty())
        return std::nullopt;
    return choice;
}

void ShopChoiceDialog::accept()
{
    QString problem;
    const std::optional<ShopChoice> choice = readChoice(&problem);
    // The dialog stays open after the warning, and m_choice keeps its earlier value.
    if (!choice) {
        m_prompts.message(Prompts::Icon::Warning, windowTitle(), problem);
        return;
    }
    // Storing the choice before QDialog::accept means choice() is already valid when exec returns
    // Accepted.
    m_choice = *choice;
    QDialog::accept();
}
