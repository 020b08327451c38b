#include "shopsetup/ui/system_setup_window.h"

#include "session/app_state.h"
#include "shopsetup/system_setup.h"
#include "shopsetup/ui/system_setup_form.h"
#include "widgets/fonts.h"
#include "widgets/prompts.h"

#include <QAction>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString Settings = u"Settings"_s;

} // namespace

SystemSetupWindow::SystemSetupWindow(AppState &state, Prompts &prompts, QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_prompts(prompts)
{
    setObjectName(u"frmSystemSetup"_s);
    setWindowTitle(u"กำหนดค่าเริ่มต้นของระบบและเลขที่เอกสาร"_s);
    auto *layout = new QVBoxLayout(this);
    m_form = new SystemSetupForm(this);
    layout->addWidget(m_form);
    addAction(SystemSetupCommand::Ok, m_form->okButton, &SystemSetupWindow::accept);
    addAction(SystemSetupCommand::Cancel, m_form->cancelButton, &SystemSetupWindow::reject);
    addAction(SystemSetupCommand::ChooseFont, m_form->fontButton, &SystemSetupWindow::chooseFont);
}

void SystemSetupWindow::addAction(SystemSetupCommand command, QToolButton *button, void (SystemSetupWindow::*run)())
{
    auto *action = new QAction(button->text(), this);
    action->setObjectName(button->objectName());
    connect(action, &QAction::triggered, this, run);
    button->setDefaultAction(action);
    m_actions.add(command, action);
}

SystemSetupWindow::~SystemSetupWindow() = default;

void SystemSetupWindow::load()
{
    QString error;
    const std::optional<QList<DocNumberRow>> rows =
        m_state.shopDb ? SystemSetup::open(*m_state.shopDb, &error) : std::nullopt;
    m_numberingLoaded = rows.has_value();
    if (rows)
        m_form->showRows(*rows);
    else
        m_prompts.message(Prompts::Icon::Critical, windowTitle(), error);
    m_form->bind(m_state.config);
    m_form->showFont(m_state.displayFont.name, m_state.displayFont.size);
    m_form->grid->setFont(Fonts::displayFont(m_state.displayFont));
    applyStates();
}

void SystemSetupWindow::applyStates()
{
    m_actions.apply(systemSetupCommandStates({m_numberingLoaded}));
}

void SystemSetupWindow::accept()
{
    QString error;
    if (!SystemSetup::accept(*m_state.shopDb, m_state.config, m_form->rows(), &error)) {
        m_prompts.message(Prompts::Icon::Critical, windowTitle(), error);
        return;
    }
    QDialog::accept();
}

void SystemSetupWindow::chooseFont()
{
    const std::optional<QFont> font =
        m_prompts.chooseFont(u"เลือกรูปแบบตัวอักษร [Select Font]"_s, Fonts::displayFont(m_state.displayFont));
    if (!font)
        return;
    m_state.displayFont.name = font->family();
    m_state.displayFont.size = qRound(font->pointSizeF());
    m_state.displayFont.bold = font->bold();
    m_state.settings().setText(Settings, u"FontName"_s, m_state.displayFont.name);
    m_state.settings().setNumber(Settings, u"FontSize"_s, m_state.displayFont.size);
    m_state.settings().setFlag(Settings, u"FontBold"_s, m_state.displayFont.bold);
    m_form->showFont(m_state.displayFont.name, m_state.displayFont.size);
    m_form->grid->setFont(Fonts::displayFont(m_state.displayFont));
}
