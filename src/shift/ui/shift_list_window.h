#pragma once

#include "shift/shift_access.h"
#include "shift/shift_list.h"
#include "shift/shift_list_window_rules.h"
#include "widgets/command_actions.h"

#include <QDialog>

class Database;
class Prompts;
class ShiftListForm;

// The owner's list of shifts by the day they opened, each with its expected and counted cash
// and over/short, and each day's over/short; a login below supervisor sees his own shifts only.
class ShiftListWindow : public QDialog
{
    Q_OBJECT

public:
    // shopDb and prompts must outlive the window; it opens on today's shifts.
    ShiftListWindow(Database &shopDb, Prompts &prompts, ShiftViewer viewer, QDate today, QWidget *parent = nullptr);
    ~ShiftListWindow() override;

    ShiftListForm &form() const { return *m_form; }
    ShiftListWindowRules::State currentState() const;

    void showShifts();

private:
    void buildActions();
    void refreshCommands();
    void fillGrid(const QList<ShiftListRow> &rows);
    void addShiftRow(const ShiftListRow &row);
    void addDayTotalRow(const ShiftDayTotal &total);

    Database &m_shopDb;
    Prompts &m_prompts;
    ShiftViewer m_viewer;
    ShiftListForm *m_form;
    CommandActions<ShiftListWindowRules::Command> m_actions;
};
