#pragma once

#include "querytool/query_tool_rules.h"
#include "querytool/statement_runner.h"
#include "querytool/summary_deletion.h"
#include "widgets/command_actions.h"

#include <QMainWindow>

class Database;
class Prompts;
class QListWidgetItem;
class QueryResultModel;
class QueryToolForm;
class SettingsStore;

// frmQueryTool: the technician's window into the shop database: tables with their row
// counts, a table's fields, a statement in the Jet dialect run on either engine (a query
// listed read-only, any other statement kept or undone), and the deletion of product
// summaries by year.
class QueryToolWindow : public QMainWindow
{
    Q_OBJECT

public:
    // shopDb, settings and prompts must outlive the window; title is the application title.
    QueryToolWindow(Database &shopDb, SettingsStore &settings, Prompts &prompts, const QString &title,
                    QWidget *parent = nullptr);
    ~QueryToolWindow() override;

    // Lists the tables with their row counts; false, after saying why, when they cannot be read.
    bool refreshTables();
    void execute();
    void deleteSummaries(SummaryDeletion::Period kind);

    QueryToolForm &form() const { return *m_form; }
    const CommandActions<QueryToolRules::Command> &actions() const { return m_actions; }
    const QueryResultModel &resultModel() const { return *m_model; }
    QueryToolRules::State currentState() const;

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildActions();
    bool allows(QueryToolRules::Command command) const;
    void wire();
    void refreshCommands();
    void chooseTable(QListWidgetItem *item);
    void fieldChanged(QListWidgetItem *item);
    void runSelect(const QString &statement);
    void runChange(const QString &statement);
    void showTranslation(const JetTranslation &translation);
    void showFailure(const QString &error);
    QStringList fieldNames() const;
    QStringList tableItems() const;
    void copyResult();
    void saveResult();
    void restorePlace();
    void storePlace();

    Database &m_db;
    SettingsStore &m_settings;
    Prompts &m_prompts;
    QString m_title;
    StatementRunner m_runner;
    QueryToolForm *m_form;
    QueryResultModel *m_model;
    CommandActions<QueryToolRules::Command> m_actions;
};
