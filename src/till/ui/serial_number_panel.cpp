/*
 * Shows and edits the serial numbers of one bill line by wrapping a SerialPanel, which reads,
 * adds, removes and confirms the rows, while this frame only displays them and asks the user. open
 * must succeed first: it fills the table and unlocks txtSN, and the box stays read-only while the
 * panel is closed. Enter in txtSN, caught by the event filter, passes the text to SerialPanel, and
 * the outcome decides between a refresh, a warning, a question or an error. Each addition or
 * removal rebuilds the whole table from SerialPanel and emits billChanged. OK and Cancel both hide
 * the panel, lock the box and emit closed, and only OK writes.
 */
#include "till/ui/serial_number_panel.h"

#include "core/number_format.h"
#include "widgets/prompts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Minimum width of txtSN, counted in the font's average character widths.
constexpr int SerialBoxCharacters = 20;
// Column order is relied on: showRows fills the cells in this order, and listedSerials and
// removeCurrent read column 0 as the serial number.
const QStringList ListColumns = {u"Serial Number"_s, u"Purchase"_s, u"Sale"_s, u"UnitPrice"_s, u"ProductCode"_s};

// The buttons are named CmdSerial0 to CmdSerial2 by index; auto-default is off so a focused button
// does not become the default button.
QPushButton *panelButton(const QString &caption, const QString &toolTip, int index, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(u"CmdSerial"_s + QString::number(index));
    button->setToolTip(toolTip);
    button->setAutoDefault(false);
    return button;
}

} // namespace

SerialNumberPanel::SerialNumberPanel(Database &shopDb, Database &workDb, Prompts &prompts, QWidget *parent)
    : QFrame(parent)
    , m_panel(shopDb, workDb)
    , m_prompts(prompts)
{
    setObjectName(u"PicSerial"_s);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);

    m_caption = new QLabel(this);
    m_serial = new QLineEdit(this);
    m_serial->setObjectName(u"txtSN"_s);
    m_serial->setMinimumWidth(m_serial->fontMetrics().averageCharWidth() * SerialBoxCharacters);
    // Locked until open succeeds, so nothing can be typed while the panel is hidden.
    m_serial->setReadOnly(true);
    m_serial->installEventFilter(this);
    m_skipCheck = new QCheckBox(u"ไม่ต้องตรวจสอบการซื้อ S/N."_s, this);
    m_skipCheck->setObjectName(u"ChKSN"_s);
    m_list = new QTableWidget(0, int(ListColumns.size()), this);
    m_list->setObjectName(u"grdSerial"_s);
    m_list->setHorizontalHeaderLabels(ListColumns);
    // The table is never edited in place; it changes only when showRows rebuilds it.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->verticalHeader()->hide();

    QPushButton *ok = panelButton(u"ตกลง / OK"_s, u"Save S/N. to database"_s, 0, this);
    QPushButton *remove = panelButton(u"ź / Delete"_s, u"ลบรายการ"_s, 1, this);
    QPushButton *cancel = panelButton(u"CANCEL"_s, QString(), 2, this);
    connect(ok, &QPushButton::clicked, this, &SerialNumberPanel::confirm);
    connect(remove, &QPushButton::clicked, this, &SerialNumberPanel::removeCurrent);
    connect(cancel, &QPushButton::clicked, this, &SerialNumberPanel::cancel);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(remove);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_caption);
    layout->addWidget(m_serial);
    layout->addWidget(m_skipCheck);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    hide();
}

// If SerialPanel cannot open, the price and bill number keep their earlier values. If the rows
// cannot be read, the caption is already set but the panel stays hidden.
bool SerialNumberPanel::open(const QString &productCode, const QString &productName, Money unitPrice,
                             qint64 billNumber)
{
    QString error;
    if (!m_panel.open(productCode, productName, billNumber, &error)) {
        showFailure(error);
        return false;
    }
    // Kept for confirm, which writes this price and skips the write when the bill number is not
    // positive.
    m_unitPrice = unitPrice;
    m_billNumber = billNumber;
    m_caption->setText(m_panel.caption());
    if (!showRows())
        return false;
    show();
    raise();
    m_serial->setReadOnly(false);
    m_serial->setFocus();
    return true;
}

// Rebuilds the table from SerialPanel on every call by resetting the row count and replacing each
// cell, then selects the last row. On a read failure the table keeps its old rows.
bool SerialNumberPanel::showRows()
{
    QString error;
    const std::optional<QList<SerialRow>> rows = m_panel.rows(&error);
    if (!rows) {
        showFailure(error);
        return false;
    }
    m_list->setRowCount(int(rows->size()));
    for (int row = 0; row < rows->size(); ++row) {
        const SerialRow &serial = rows->at(row);
        const QStringList cells = {serial.serialNo, QString::number(serial.purchase), QString::number(serial.sale),
                                   NumberFormat::withPattern(serial.unitPrice, u"##,##0.00"_s), serial.productCode};
        for (int column = 0; column < cells.size(); ++column)
            m_list->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    if (!rows->isEmpty())
        m_list->selectRow(int(rows->size()) - 1);
    return true;
}

// Reads column 0 of every row, which relies on showRows having set an item in each cell.
QStringList SerialNumberPanel::listedSerials() const
{
    QStringList serials;
    for (int row = 0; row < m_list->rowCount(); ++row)
        serials << m_list->item(row, 0)->text();
    return serials;
}

bool SerialNumberPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_serial && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const QString text = m_serial->text();
            // The box is cleared before enter runs, so it is already empty for the next scan while
            // a warning or question is open; returning true stops the key here.
            m_serial->clear();
            enter(text);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void SerialNumberPanel::enter(const QString &text)
{
    enterConfirmed(text, false);
}

void SerialNumberPanel::enterConfirmed(const QString &text, bool confirmed)
{
    // The skip-check box is read on each entry, so ticking it affects only the numbers entered
    // afterwards.
    const SerialEntryOutcome outcome = m_panel.enter(text, m_skipCheck->isChecked(), confirmed);
    switch (outcome.action) {
    case SerialEntryOutcome::Action::None:
        return;
    case SerialEntryOutcome::Action::Added:
        // After an addition the whole list is reloaded, and focus returns to txtSN for the next
        // scan.
        showRows();
        m_serial->setFocus();
        Q_EMIT billChanged();
        return;
    case SerialEntryOutcome::Action::AlreadyListed:
    case SerialEntryOutcome::Action::SoldElsewhere:
        m_prompts.message(Prompts::Icon::Warning, outcome.warning->title, outcome.warning->text);
        return;
    case SerialEntryOutcome::Action::AskNotInRegister:
        // When the user agrees, the number SerialPanel returned is entered again with confirmed
        // set, which goes one level deeper into this method; the raw typed text is not reused.
        if (m_prompts.confirm(Prompts::Icon::Warning, outcome.question->title, outcome.question->text))
            enterConfirmed(outcome.serialNo, true);
        return;
    case SerialEntryOutcome::Action::Failed:
        showFailure(outcome.error);
        return;
    }
}

// Does nothing when no row is current. After removing, the same index is selected again, clamped
// to the last row: removing index 4 of 5 rows leaves 4 rows, so index 3 is selected.
void SerialNumberPanel::removeCurrent()
{
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    const QString serial = m_list->item(row, 0)->text();
    const Question question = m_panel.removeQuestion(serial);
    if (!m_prompts.confirm(Prompts::Icon::Question, question.title, question.text))
        return;
    QString error;
    if (!m_panel.remove(serial, &error)) {
        showFailure(error);
        return;
    }
    showRows();
    if (m_list->rowCount() > 0)
        m_list->selectRow(std::min(row, m_list->rowCount() - 1));
    Q_EMIT billChanged();
}

void SerialNumberPanel::confirm()
{
    // The panel is hidden and the box locked before anything is written, so a failure message
    // appears over the screen rather than the panel.
    hide();
    m_serial->setReadOnly(true);
    QString error;
    // A bill number of zero or less writes nothing. closed is emitted even when the write fails.
    if (m_billNumber > 0 && !m_panel.confirm(m_unitPrice, &error))
        showFailure(error);
    Q_EMIT closed();
}

void SerialNumberPanel::cancel()
{
    hide();
    m_serial->setReadOnly(true);
    Q_EMIT closed();
}

// Every failure on the panel uses the same Critical message with the title "Serial No.".
void SerialNumberPanel::showFailure(const QString &error)
{
    m_prompts.message(Prompts::Icon::Critical, u"Serial No."_s, error);
}
