/*
 * Builds the dialog in which a supervisor types an employee number and a password over the shop
 * database. The dialog filters events on both fields. Leaving the number field, or pressing Enter
 * in it, looks up the approver and shows the name or a not-found text; Enter in the password field
 * accepts. approver() returns the result of the last lookup, and password() the trimmed text; the
 * caller judges them.
 */
#include "shell/ui/supervisor_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Field limits: at most 6 characters for the number and 10 for the password.
constexpr int UserLength = 6;
constexpr int PasswordLength = 10;

} // namespace

SupervisorDialog::SupervisorDialog(Database &shop, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_shop(shop)
{
    setObjectName(u"frmAllowMe"_s);
    setWindowTitle(u"Input  User's ID. and Password"_s);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"โปรดระบุเลขประจำตัว และ รหัสผ่าน ของผู้ดูแลระบบ"_s, this));
    auto *grid = new QGridLayout;
    m_user = new QLineEdit(this);
    m_user->setObjectName(u"txtUser"_s);
    m_user->setMaxLength(UserLength);
    m_user->installEventFilter(this);
    m_name = new QLabel(u"ของ..."_s, this);
    m_name->setObjectName(u"lblName"_s);
    m_password = new QLineEdit(this);
    m_password->setObjectName(u"txtPWD"_s);
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMaxLength(PasswordLength);
    m_password->installEventFilter(this);
    grid->addWidget(new QLabel(u"User's ID. :"_s, this), 0, 0);
    grid->addWidget(m_user, 0, 1);
    grid->addWidget(new QLabel(u"<< ป้อน เลขประจำตัวผู้ใช้ "_s, this), 0, 2);
    grid->addWidget(m_name, 1, 1, 1, 2);
    grid->addWidget(new QLabel(u"Password :"_s, this), 2, 0);
    grid->addWidget(m_password, 2, 1);
    grid->addWidget(new QLabel(u"<< รหัสผ่าน"_s, this), 2, 2);
    layout->addLayout(grid);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Auto-default is off so that Enter never presses OK; Enter is handled in eventFilter instead.
    for (QAbstractButton *button : buttons->buttons()) {
        if (auto *push = qobject_cast<QPushButton *>(button))
            push->setAutoDefault(false);
    }
    buttons->button(QDialogButtonBox::Ok)->setObjectName(u"cmdOK"_s);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(u"cmdCancel"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &SupervisorDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SupervisorDialog::reject);
    layout->addWidget(buttons);
}

QString SupervisorDialog::password() const
{
    return m_password->text().trimmed();
}

// A non-numeric entry converts to 0, so "abc" looks up employee 0. Each lookup replaces
// m_approver, so a miss clears an earlier find.
void SupervisorDialog::lookUpApprover()
{
    const QString typed = m_user->text().trimmed();
    m_approver = SupervisorApproval::findApprover(m_shop, typed.toLongLong());
    if (m_approver) {
        m_name->setText(m_approver->name);
        m_password->setFocus();
        return;
    }
    // On a miss the field is cleared and keeps focus, so the empty text does not trigger another
    // lookup when focus later leaves.
    m_name->setText(u"( ไม่พบผู้ใช้ รหัส "_s + typed + u"  )"_s);
    m_user->clear();
    m_user->setFocus();
}

bool SupervisorDialog::eventFilter(QObject *watched, QEvent *event)
{
    // An empty number field is not looked up when focus leaves.
    if (watched == m_user && event->type() == QEvent::FocusOut && !m_user->text().trimmed().isEmpty())
        lookUpApprover();
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter in the password field accepts even when no approver was found; the caller's
        // decision then refuses it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_user)
                lookUpApprover();
            else
                accept();
            // The key is consumed so it does not reach the field or a button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
