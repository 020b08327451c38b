#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTableView;
class QToolButton;

// The query tool's widgets and layout: the table and field lists above, the statement
// box with its buttons, then the result list with its row count and time. The widgets
// are children of the form; the window wires them.
class QueryToolForm : public QWidget
{
    Q_OBJECT

public:
    explicit QueryToolForm(QWidget *parent = nullptr);

    QListWidget *tables() const { return m_tables; }
    QListWidget *fields() const { return m_fields; }
    QPlainTextEdit *statement() const { return m_statement; }
    QToolButton *executeButton() const { return m_execute; }
    QToolButton *copyButton() const { return m_copy; }
    QToolButton *saveButton() const { return m_save; }
    QLabel *notice() const { return m_notice; }
    QTableView *results() const { return m_results; }
    QLabel *resultInfo() const { return m_resultInfo; }

private:
    QListWidget *m_tables;
    QListWidget *m_fields;
    QPlainTextEdit *m_statement;
    QToolButton *m_execute;
    QToolButton *m_copy;
    QToolButton *m_save;
    QLabel *m_notice;
    QTableView *m_results;
    QLabel *m_resultInfo;
};
