/*
 * Runs the dialog that edits the shop-wide options, the document numbering, the PromptPay receiver
 * and the program font, all shown in a SystemSetupForm. The constructor ties the OK, Cancel and
 * font buttons to actions that check SystemSetupRules. The rules' state is only whether the
 * numbering loaded. load() reads the numbering and the PromptPay setting from the shop database,
 * fills the form and then sets the action states. accept() checks the typed PromptPay id first,
 * then saves it and the numbering, and closes the dialog only when both saves succeed.
 */
#include "shopsetup/ui/system_setup_window.h"

#include "promptpay/promptpay_setting.h"
#include "shopsetup/system_setup.h"
#include "shopsetup/ui/system_setup_form.h"
#include "widgets/fonts.h"
#include "widgets/prompts.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

using Command = SystemSetupRules::Command;

SystemSetupWindow::SystemSetupWindow(Database *shopDb, const SystemConfig &config, SettingsStore &settings,
                                     Prompts &prompts, QWidget *parent)
    : QDialog(parent)
    , m_shopDb(shopDb)
    , m_config(config)
    , m_settings(settings)
    , m_font(DisplayFont::read(settings))
    , m_prompts(prompts)
{
    setObjectName(u"frmSystemSetup"_s);
    setWindowTitle(u"กำหนดค่าเริ่มต้นของระบบและเลขที่เอกสาร"_s);
    auto *layout = new QVBoxLayout(this);
    m_form = new SystemSetupForm(this);
    layout->addWidget(m_form);
    addAction(Command::Ok, m_form->okButton, &SystemSetupWindow::accept);
    addAction(Command::Cancel, m_form->cancelButton, &SystemSetupWindow::reject);
    addAction(Command::ChooseFont, m_form->fontButton, &SystemSetupWindow::chooseFont);
    // A typed edit and a change of kind both check the box again, because the kind decides which
    // parser reads the text.
    connect(m_form->promptPayId, &QLineEdit::textEdited, this, &SystemSetupWindow::checkPromptPay);
    connect(m_form->promptPayKind, &QComboBox::currentIndexChanged, this, &SystemSetupWindow::checkPromptPay);
}

void SystemSetupWindow::addAction(Command command, QToolButton *button, void (SystemSetupWindow::*run)())
{
    // The action takes the button's text and object name, and setDefaultAction below makes the
    // button show and fire this action.
    auto *action = new QAction(button->text(), this);
    action->setObjectName(button->objectName());
    // The rules are checked again when the action fires, so a command that is disabled in the
    // current state does nothing even if it is triggered.
    connect(action, &QAction::triggered, this, [this, command, run] {
        if (SystemSetupRules::rules(currentState()).isEnabled(command))
            (this->*run)();
    });
    button->setDefaultAction(action);
    m_actions.add(command, action);
}

SystemSetupWindow::~SystemSetupWindow() = default;

void SystemSetupWindow::load()
{
    QString error;
    // A null shop database counts as a failed load. m_numberingLoaded keeps the outcome for
    // currentState().
    const std::optional<QList<DocNumberRow>> rows = m_shopDb ? SystemSetup::open(*m_shopDb, &error) : std::nullopt;
    m_numberingLoaded = rows.has_value();
    if (rows)
        m_form->showRows(*rows);
    else
        m_prompts.message(Prompts::Icon::Critical, windowTitle(), error);
    std::optional<PromptPayReceiver> receiver;
    if (m_shopDb && !PromptPaySetting::load(*m_shopDb, &receiver, &error))
        m_prompts.message(Prompts::Icon::Critical, windowTitle(), error);
    showPromptPay(receiver);
    m_form->bind(m_config);
    m_form->showFont(m_font.name, m_font.size);
    m_form->grid->setFont(Fonts::displayFont(m_font));
    // Runs last, so the action states reflect whether the numbering loaded.
    applyStates();
}

SystemSetupRules::State SystemSetupWindow::currentState() const
{
    return {m_numberingLoaded};
}

void SystemSetupWindow::applyStates()
{
    m_actions.apply(SystemSetupRules::rules(currentState()));
}

void SystemSetupWindow::accept()
{
    // Checked again because accept() is public and can be reached without going through the OK
    // action.
    if (!SystemSetupRules::rules(currentState()).isEnabled(Command::Ok))
        return;
    QString error;
    std::optional<PromptPayReceiver> receiver;
    // The PromptPay box is read before anything is saved, so an invalid id only shows a warning
    // and writes nothing.
    if (!readPromptPay(&receiver, &error)) {
        m_prompts.message(Prompts::Icon::Warning, windowTitle(), error);
        return;
    }
    // The PromptPay setting is saved first, and the numbering is written only when that save
    // succeeds. On either failure the dialog stays open.
    if (!PromptPaySetting::save(*m_shopDb, receiver, &error)
        || !SystemSetup::accept(*m_shopDb, m_config, m_form->rows(), &error)) {
        m_prompts.message(Prompts::Icon::Critical, windowTitle(), error);
        return;
    }
    QDialog::accept();
}

void SystemSetupWindow::chooseFont()
{
    const std::optional<QFont> font =
        m_prompts.chooseFont(u"เลือกรูปแบบตัวอักษร [Select Font]"_s, Fonts::displayFont(m_font));
    if (!font)
        return;
    // The point size is rounded to whole points, so 10.5 becomes 11. The font is written to the
    // settings at once, so Cancel does not undo it.
    m_font = {font->family(), qRound(font->pointSizeF()), font->bold()};
    m_font.write(m_settings);
    m_form->showFont(m_font.name, m_font.size);
    m_form->grid->setFont(Fonts::displayFont(m_font));
}

void SystemSetupWindow::showPromptPay(const std::optional<PromptPayReceiver> &receiver)
{
    const bool biller = receiver && receiver->kind == PromptPayReceiver::Kind::Biller;
    // Index 1 is the biller kind. With no receiver the combo shows index 0 and the box is empty.
    m_form->promptPayKind->setCurrentIndex(biller ? 1 : 0);
    m_form->promptPayId->setText(receiver ? PromptPayReceivers::displayText(*receiver) : QString());
    m_form->promptPayMessage->clear();
}

bool SystemSetupWindow::readPromptPay(std::optional<PromptPayReceiver> *receiver, QString *error) const
{
    const QString typed = m_form->promptPayId->text();
    // Text that is only whitespace means no receiver, which accept() then saves as the setting.
    if (typed.trimmed().isEmpty()) {
        receiver->reset();
        return true;
    }
    const bool biller = m_form->promptPayKind->currentIndex() == 1;
    *receiver = biller ? PromptPayReceivers::readBillerId(typed, error) : PromptPayReceivers::readId(typed, error);
    // Success means the parser for the chosen kind returned a receiver. Otherwise the parser's
    // *error is the text that accept() and checkPromptPay() show.
    return receiver->has_value();
}

void SystemSetupWindow::checkPromptPay()
{
    std::optional<PromptPayReceiver> receiver;
    QString error;
    // Runs on each edit. It shows the reason under the box, or clears it when the text parses or
    // is empty.
    m_form->promptPayMessage->setText(readPromptPay(&receiver, &error) ? QString() : error);
}
