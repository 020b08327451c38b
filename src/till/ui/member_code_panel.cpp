/*
 * Shows a framed box where the cashier types a member code. An event filter on the line edit turns
 * Return or Enter into enter(), which passes the text to MemberPanel::enter and acts on the
 * outcome: attach the customer, show a list through the picker, refuse with a message, or report a
 * failure. Finding a customer hides the panel, emits closed, and then emits customerChosen.
 */
#include "till/ui/member_code_panel.h"

#include "till/member_panel.h"
#include "widgets/prompts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The panel sits a little above the middle of the window.
constexpr double VerticalPlace = 2.2;

} // namespace

MemberCodePanel::MemberCodePanel(Database &shopDb, Prompts &prompts, CustomerPicker picker, QWidget *parent)
    : QFrame(parent)
    , m_db(shopDb)
    , m_prompts(prompts)
    , m_picker(std::move(picker))
{
    setObjectName(u"FrameCustId"_s);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    m_code = new QLineEdit(this);
    m_code->setObjectName(u"txtCustId"_s);
    m_code->setMaxLength(CodeLength);
    // The filter catches Return and Enter in the code box before QLineEdit handles them.
    m_code->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"ป้อนรหัสสมาชิก"_s, this));
    layout->addWidget(m_code);
    // The panel stays hidden until open() is called.
    hide();
}

void MemberCodePanel::open()
{
    // Sizing first gives the width and height used for placing it. In a 800×600 window, a 300×100
    // panel goes to x 250 and y int(500 / 2.2) = 227, which is above the centred 250.
    adjustSize();
    if (const QWidget *window = parentWidget())
        move((window->width() - width()) / 2, int((window->height() - height()) / VerticalPlace));
    m_code->clear();
    show();
    raise();
    m_code->setFocus();
}

bool MemberCodePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_code && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enter(m_code->text());
            // Returning true consumes the key, so the line edit never sees it.
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void MemberCodePanel::enter(const QString &text)
{
    const MemberPanelOutcome outcome = MemberPanel::enter(m_db, text);
    switch (outcome.action) {
    // Nothing to do: the panel stays open with its text.
    case MemberPanelOutcome::Action::None:
        return;
    case MemberPanelOutcome::Action::Attach:
        closePanel();
        // closePanel emits closed before customerChosen is emitted.
        Q_EMIT customerChosen(*outcome.customer, false);
        return;
    case MemberPanelOutcome::Action::ShowList:
        pickFromList(outcome.list);
        return;
    case MemberPanelOutcome::Action::Refused:
        // A refusal closes the panel before its message is shown; a failure leaves the panel open
        // so the code can be entered again.
        closePanel();
        m_prompts.message(Prompts::Icon::Critical, outcome.message->title, outcome.message->text);
        return;
    case MemberPanelOutcome::Action::Failed:
        m_prompts.message(Prompts::Icon::Critical, u"ป้อนรหัสสมาชิก"_s, outcome.error);
        return;
    }
}

void MemberCodePanel::pickFromList(const CustomerListQuery &query)
{
    const QString customerId = m_picker(query);
    // An empty code from the picker means the list was cancelled; the panel stays open.
    if (customerId.isEmpty())
        return;
    QString error;
    const std::optional<CustomerRecord> customer = CustomerLists::find(m_db, customerId, &error);
    if (!customer) {
        // An empty error means the lookup ran but found nobody, so the standard "no customer" text
        // is shown instead.
        m_prompts.message(Prompts::Icon::Critical, u"ป้อนรหัสสมาชิก"_s,
                          error.isEmpty() ? MemberPanel::noCustomerMessage(customerId).text : error);
        return;
    }
    closePanel();
    Q_EMIT customerChosen(*customer, true);
}

void MemberCodePanel::closePanel()
{
    hide();
    Q_EMIT closed();
}
