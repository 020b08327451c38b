/*
 * Builds the query tool's widget tree. The table and field lists sit side by side in a horizontal
 * splitter. Below them come the statement box with its button row and a hidden notice, then the
 * result table with its info label, all stacked in a vertical splitter. Object names are set on
 * the widgets so they can be found by name. Nothing is connected here; the window does that
 * through the accessors.
 */
#include "querytool/ui/query_tool_form.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Stacks the caption above the widget with no margins; the buddy lets a mnemonic in the caption
// move focus to the widget.
QWidget *labelled(const QString &caption, QWidget *widget, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(caption, box);
    label->setBuddy(widget);
    layout->addWidget(label);
    layout->addWidget(widget);
    return box;
}

// The button has only a name and a style here; its caption and enabled state come later from the
// action the window sets as its default action.
QToolButton *commandButton(const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

QueryToolForm::QueryToolForm(QWidget *parent)
    : QWidget(parent)
    , m_tables(new QListWidget(this))
    , m_fields(new QListWidget(this))
    , m_statement(new QPlainTextEdit(this))
    , m_execute(commandButton(u"cmdExecuteSQL"_s, this))
    , m_copy(commandButton(u"cmdCopy"_s, this))
    , m_save(commandButton(u"cmdSave"_s, this))
    , m_notice(new QLabel(this))
    , m_results(new QTableView(this))
    , m_resultInfo(new QLabel(this))
{
    m_tables->setObjectName(u"lstQueryDefs"_s);
    m_fields->setObjectName(u"LstFld"_s);
    m_statement->setObjectName(u"txtSql"_s);
    m_results->setObjectName(u"lstResult"_s);
    m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_results->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Row height follows the font plus 6 pixels, so a font 16 pixels high gives rows of 22.
    m_results->verticalHeader()->setDefaultSectionSize(m_results->fontMetrics().height() + 6);
    m_notice->setWordWrap(true);
    // Stays hidden until the window has a translation problem to report.
    m_notice->hide();

    auto *lists = new QSplitter(Qt::Horizontal, this);
    lists->addWidget(labelled(u"รายชื่อตารางข้อมูล"_s, m_tables, lists));
    lists->addWidget(labelled(u"Field"_s, m_fields, lists));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_execute);
    buttons->addStretch();
    buttons->addWidget(m_copy);
    buttons->addWidget(m_save);

    auto *statementBox = new QWidget(this);
    auto *statementLayout = new QVBoxLayout(statementBox);
    statementLayout->setContentsMargins(0, 0, 0, 0);
    statementLayout->addWidget(labelled(u"SQL Statement:"_s, m_statement, statementBox));
    statementLayout->addLayout(buttons);
    statementLayout->addWidget(m_notice);

    auto *resultBox = new QWidget(this);
    auto *resultLayout = new QVBoxLayout(resultBox);
    resultLayout->setContentsMargins(0, 0, 0, 0);
    resultLayout->addWidget(m_results);
    resultLayout->addWidget(m_resultInfo);

    auto *parts = new QSplitter(Qt::Vertical, this);
    parts->addWidget(lists);
    parts->addWidget(statementBox);
    parts->addWidget(resultBox);
    // Only the result part, at index 2, takes extra height when the window grows; the lists and
    // the statement keep their share.
    parts->setStretchFactor(2, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(parts);
}
