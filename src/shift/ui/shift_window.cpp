/*
 * Runs the till's shift dialog. It loads the till's open shift through ShiftStore and from there
 * opens a shift with a float, records cash in and out with a reason (and an approval above the
 * limit), prints X readings, and closes with the drawer count to print the Z reading. Each command
 * first asks ShiftWindowRules whether the current state allows it, so buttons and F-keys share one
 * check. The count, typed as a total or entered by pieces, is kept in m_count. After closing,
 * m_closing holds the result and m_shift is cleared, so the window then shows the closed shift.
 */
#include "shift/ui/shift_window.h"

#include "shift/reading_tables.h"
#include "shift/shift_reading.h"
#include "shift/ui/amount_prompt.h"
#include "shift/ui/shift_list_window.h"
#include "shift/ui/shift_window_form.h"
#include "widgets/prompts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using ShiftWindowRules::Command;

namespace {

const QString Title = u"กะการขาย"_s;

} // namespace

ShiftWindow::ShiftWindow(Database &shopDb, Prompts &prompts, ShiftWindowNeeds needs, QWidget *parent)
    : QDialog(parent)
    , m_shopDb(shopDb)
    , m_prompts(prompts)
    , m_needs(std::move(needs))
    , m_store(shopDb)
    , m_form(new ShiftWindowForm(this))
{
    setWindowTitle(Title);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_form);
    buildActions();
    // loadShift also calls refreshCommands, so the buttons match the shift it finds.
    loadShift();
}

ShiftWindow::~ShiftWindow() = default;

void ShiftWindow::buildActions()
{
    m_actions.add(Command::OpenShift, m_form->openShift);
    m_actions.add(Command::CashIn, m_form->cashIn);
    m_actions.add(Command::CashOut, m_form->cashOut);
    m_actions.add(Command::XReading, m_form->xReading);
    m_actions.add(Command::CloseShift, m_form->closeShift);
    m_actions.add(Command::ShiftList, m_form->shiftList);
    m_actions.add(Command::Exit, m_form->exit);
    connect(m_form->openShift, &QPushButton::clicked, this, &ShiftWindow::openShift);
    connect(m_form->cashIn, &QPushButton::clicked, this, &ShiftWindow::cashIn);
    connect(m_form->cashOut, &QPushButton::clicked, this, &ShiftWindow::cashOut);
    connect(m_form->xReading, &QPushButton::clicked, this, &ShiftWindow::xReading);
    connect(m_form->closeShift, &QPushButton::clicked, this, &ShiftWindow::closeShift);
    connect(m_form->shiftList, &QPushButton::clicked, this, &ShiftWindow::showShiftList);
    connect(m_form->exit, &QPushButton::clicked, this, &QDialog::reject);
    // Any change to a piece count, or to the typed total, rebuilds the count.
    for (QSpinBox *box : std::as_const(m_form->pieces))
        connect(box, &QSpinBox::valueChanged, this, &ShiftWindow::readCount);
    connect(m_form->typedTotal, &QLineEdit::textEdited, this, &ShiftWindow::readCount);
}

ShiftWindowRules::State ShiftWindow::currentState() const
{
    ShiftWindowRules::State state;
    state.hasOpenShift = m_shift.has_value();
    // maySee is false when there is no shift, because m_shift is tested first.
    state.maySee = m_shift && m_needs.viewer.maySee(m_shift->employeeId);
    state.countEntered = m_count.isEntered();
    // closedHere stays true until a new shift is opened in this window.
    state.closedHere = m_closing.has_value();
    return state;
}

void ShiftWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // The F-keys call the same command methods, so the rules apply as they do for the buttons.
    // Other keys, Esc included, go to QDialog.
    case Qt::Key_F2: openShift(); return;
    case Qt::Key_F3: cashIn(); return;
    case Qt::Key_F4: cashOut(); return;
    case Qt::Key_F6: xReading(); return;
    case Qt::Key_F7: showShiftList(); return;
    case Qt::Key_F9: closeShift(); return;
    default: QDialog::keyPressEvent(event);
    }
}

bool ShiftWindow::allows(Command command) const
{
    return ShiftWindowRules::rules(currentState()).isEnabled(command);
}

void ShiftWindow::refreshCommands()
{
    const CommandStates<Command> states = ShiftWindowRules::rules(currentState());
    m_actions.apply(states);
    // The result panel's visibility comes from its own rule, OverShort, not from a command button.
    m_form->result->setVisible(states.isShown(Command::OverShort));
}

void ShiftWindow::loadShift()
{
    QString error;
    m_shift = m_store.openShiftOf(m_needs.till, &error);
    // A lookup that finds no shift leaves both error and m_shift empty, so only a real failure is
    // shown.
    if (!error.isEmpty())
        showFailure(error);
    showHeading();
    refreshCommands();
}

void ShiftWindow::showHeading()
{
    // A shift closed here comes first; m_shift has been cleared by then.
    if (m_closing) {
        // The Z number is padded to four digits, so 7 shows as 0007.
        m_form->heading->setText(u"ปิดกะที่ %1 แล้ว  รายงาน Z เลขที่ %2"_s.arg(m_closing->shift.shiftId)
                                     .arg(m_closing->shift.zNumber, 4, 10, QChar(u'0')));
        return;
    }
    if (!m_shift) {
        m_form->heading->setText(u"เครื่องนี้ยังไม่ได้เปิดกะ  โปรดเปิดกะพร้อมเงินทอนตั้งต้น"_s);
        return;
    }
    if (!m_needs.viewer.maySee(m_shift->employeeId)) {
        // another cashier's shift: neither its float nor its takings are shown
        m_form->heading->setText(u"กะที่เปิดอยู่เป็นของพนักงานรหัส %1  ไม่มีสิทธิดูกะนี้"_s.arg(m_shift->employeeId));
        return;
    }
    m_form->heading->setText(u"กะที่ %1  เปิดเมื่อ %2  พนักงานรหัส %3  เงินทอนตั้งต้น %4"_s.arg(m_shift->shiftId)
                                 .arg(ReadingText::dateTime(m_shift->openedDate, m_shift->openedTime))
                                 .arg(m_shift->employeeId)
                                 .arg(ReadingText::amount(m_shift->openingFloat)));
}

void ShiftWindow::readCount()
{
    const QString typed = m_form->typedTotal->text().trimmed();
    // A typed total wins over the piece counts. A total that does not parse leaves a fresh count
    // with nothing set.
    if (!typed.isEmpty()) {
        const std::optional<Money> total = Money::fromString(typed);
        m_count = CashCount();
        if (total)
            m_count.setTotal(*total);
    } else {
        m_count = CashCount();
        // Every spin box is read, zeros included.
        for (auto it = m_form->pieces.cbegin(); it != m_form->pieces.cend(); ++it)
            m_count.setPieces(it.key(), it.value()->value());
    }
    showCountResult();
    refreshCommands();
}

void ShiftWindow::showCountResult()
{
    // Without a shift, a count or the right to see the shift, nothing is updated and the old
    // labels remain.
    if (!m_shift || !m_count.isEntered() || !m_needs.viewer.maySee(m_shift->employeeId))
        return;
    QString error;
    // The figures are read fresh each time, so expected cash includes cash moved since the shift
    // opened.
    const std::optional<ShiftFigures> figures = m_store.figures(m_shift->shiftId, &error);
    if (!figures) {
        showFailure(error);
        return;
    }
    const Money counted = m_count.total();
    const Money overShort = figures->overShort(counted);
    m_form->counted->setText(ReadingText::amount(counted));
    m_form->expected->setText(ReadingText::amount(figures->expectedCash()));
    m_form->overShort->setText(ReadingText::overShort(overShort));
}

void ShiftWindow::openShift()
{
    if (!allows(Command::OpenShift))
        return;
    const std::optional<Money> openingFloat = askBahtAmount(m_prompts, u"เงินทอนตั้งต้น"_s);
    if (!openingFloat)
        return;
    QString error;
    const std::optional<ShiftStart> start =
        m_store.openOrContinue(m_needs.till, m_needs.viewer.employeeId, *openingFloat, m_needs.now(), &error);
    if (!start) {
        showFailure(error);
        return;
    }
    // Clearing m_closing makes the heading show the new shift instead of the closed one.
    m_closing.reset();
    m_shift = start->shift;
    if (m_needs.openDrawer)
        m_needs.openDrawer();
    showHeading();
    refreshCommands();
}

std::optional<QString> ShiftWindow::askReason(CashMovement::Kind kind)
{
    const QStringList usual = CashMovement::usualReasons(kind);
    // The prompt lists the usual reasons numbered from 1. Typing 2 picks usual[1]; 0, or a number
    // past the list, is kept as typed text.
    QStringList label{u"เหตุผล: พิมพ์หมายเลข หรือพิมพ์เหตุผลเอง"_s};
    for (qsizetype i = 0; i < usual.size(); ++i)
        label << u"%1. %2"_s.arg(i + 1).arg(usual[i]);
    const std::optional<QString> typed = m_prompts.inputText(CashMovement::kindText(kind), label.join(u'\n'));
    if (!typed)
        return std::nullopt;
    bool isNumber = false;
    const int picked = typed->trimmed().toInt(&isNumber);
    if (isNumber && picked >= 1 && picked <= usual.size())
        return usual[picked - 1];
    return typed->trimmed();
}

void ShiftWindow::moveCash(CashMovement::Kind kind)
{
    // Cash in and cash out are separate commands, so the rules can allow each on its own.
    if (!allows(kind == CashMovement::Kind::In ? Command::CashIn : Command::CashOut))
        return;
    const std::optional<Money> amount = askBahtAmount(m_prompts, CashMovement::kindText(kind));
    if (!amount)
        return;
    const std::optional<QString> reason = askReason(kind);
    if (!reason)
        return;
    CashMovement movement;
    movement.kind = kind;
    movement.amount = *amount;
    movement.reason = *reason;
    movement.employeeId = m_needs.viewer.employeeId;
    movement.at = m_needs.now();
    // Above the limit a supervisor must approve. A refusal, or no approve callback, drops the
    // movement before anything is saved.
    if (CashMovement::needsApproval(*amount, m_needs.cashMovementLimit)) {
        const std::optional<qint64> approver = m_needs.approve ? m_needs.approve(this, *amount) : std::nullopt;
        if (!approver)
            return;
        movement.approverId = *approver;
    }
    QString error;
    const std::optional<CashMovement> recorded = m_store.addMovement(m_shift->shiftId, movement, &error);
    if (!recorded) {
        showFailure(error);
        return;
    }
    if (m_needs.openDrawer)
        m_needs.openDrawer();
    // A failed slip is reported, but the movement stays recorded.
    if (m_needs.printSlip && !m_needs.printSlip(*m_shift, *recorded, &error))
        showFailure(error);
    // The movement changed the expected cash, so the shown over/short is worked out again.
    showCountResult();
    refreshCommands();
}

void ShiftWindow::xReading()
{
    if (!allows(Command::XReading))
        return;
    QString error;
    const std::optional<ShiftFigures> figures = m_store.figures(m_shift->shiftId, &error);
    // Movements are read only when the figures were read, so one error string covers both, and an
    // empty movements means either read failed.
    const std::optional<QList<CashMovement>> movements = figures ? m_store.movements(m_shift->shiftId, &error)
                                                                 : std::nullopt;
    if (!movements) {
        showFailure(error);
        return;
    }
    // An X reading carries no counted cash (nullopt), unlike the Z reading.
    printReading(ShiftReading{ShiftReading::Kind::X, *m_shift, *figures, *movements, std::nullopt,
                              m_needs.employeeName, m_needs.now()});
}

void ShiftWindow::closeShift()
{
    if (!allows(Command::CloseShift))
        return;
    const QString question = u"ปิดกะที่ %1 ด้วยเงินสดที่นับได้ %2 บาท และพิมพ์รายงาน Z ?\nหลังปิดกะแล้วจะแก้ไขไม่ได้"_s
                                 .arg(m_shift->shiftId)
                                 .arg(ReadingText::amount(m_count.total()));
    if (!m_prompts.confirm(Prompts::Icon::Question, Title, question))
        return;
    QString error;
    std::optional<ShiftClosing> closing =
        m_store.close(m_shift->shiftId, m_count, m_needs.viewer.employeeId, m_needs.now(), &error);
    // After a failure the window reloads the till's shift, so what it shows follows the database.
    if (!closing) {
        showFailure(error);
        loadShift();
        return;
    }
    // The result is shown while m_shift is still set; after the reset, showCountResult would
    // return early.
    showCountResult();
    m_closing = std::move(closing);
    m_shift.reset();
    showHeading();
    refreshCommands();
    // The Z reading prints after the window shows the closed state; a print failure does not undo
    // the closing.
    printReading(ShiftReading{ShiftReading::Kind::Z, m_closing->shift, m_closing->figures, m_closing->movements,
                              m_closing->counted, m_needs.employeeName, m_needs.now()});
}

void ShiftWindow::printReading(const ShiftReading &reading)
{
    QString error;
    if (m_needs.printReading && !m_needs.printReading(reading, &error))
        showFailure(error);
}

void ShiftWindow::showShiftList()
{
    if (!allows(Command::ShiftList))
        return;
    // The list opens on the date of now(), for the same viewer, as a child of this window.
    ShiftListWindow list(m_shopDb, m_prompts, m_needs.viewer, m_needs.now().date(), this);
    m_needs.runDialog(list);
}

void ShiftWindow::showFailure(const QString &text)
{
    m_prompts.message(Prompts::Icon::Critical, Title, text);
}
