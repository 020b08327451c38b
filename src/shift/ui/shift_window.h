#pragma once

#include "core/money.h"
#include "shift/cash_count.h"
#include "shift/shift_access.h"
#include "shift/shift_store.h"
#include "shift/shift_window_rules.h"
#include "widgets/command_actions.h"
#include "widgets/dialog_runner.h"

#include <QDialog>

#include <functional>
#include <optional>

class Database;
class Prompts;
class ShiftWindowForm;
struct ShiftReading;

// What the shift window needs from the rest of the till: who works at which till, the
// owner's limit for cash movements and the devices a movement or a reading goes to.
struct ShiftWindowNeeds
{
    QString till;                 // the name the till goes by (BillClaims::tillOf)
    ShiftViewer viewer;           // the logged-in employee
    QString employeeName;
    Money cashMovementLimit;      // above it a supervisor approves a cash movement
    // Asks a supervisor at the till; the approver's number, or nullopt when refused.
    std::function<std::optional<qint64>(QWidget *parent, Money amount)> approve;
    std::function<void()> openDrawer;
    // Prints a reading or a movement's slip on the receipt printer; false with the reason.
    std::function<bool(const ShiftReading &reading, QString *error)> printReading;
    std::function<bool(const TillShift &shift, const CashMovement &movement, QString *error)> printSlip;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    DialogRunner runDialog = DialogRunners::modal();   // shows the shift list
};

// The till's shift: the opening float, cash in and out, an X reading, and closing by a blind
// count of the drawer that prints the Z reading.
class ShiftWindow : public QDialog
{
    Q_OBJECT

public:
    // shopDb and prompts must outlive the window.
    ShiftWindow(Database &shopDb, Prompts &prompts, ShiftWindowNeeds needs, QWidget *parent = nullptr);
    ~ShiftWindow() override;

    ShiftWindowForm &form() const { return *m_form; }
    ShiftWindowRules::State currentState() const;
    // The till's shift as the window shows it; nullopt when the till has none open.
    const std::optional<TillShift> &shift() const { return m_shift; }

    void openShift();
    void cashIn() { moveCash(CashMovement::Kind::In); }
    void cashOut() { moveCash(CashMovement::Kind::Out); }
    void xReading();
    void closeShift();
    void showShiftList();

protected:
    // F2 opens, F3 and F4 move cash, F6 prints an X reading, F7 lists the shifts, F9 closes,
    // Esc leaves: from any box.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildActions();
    bool allows(ShiftWindowRules::Command command) const;
    void refreshCommands();
    void loadShift();
    void showHeading();
    void readCount();
    void showCountResult();
    void moveCash(CashMovement::Kind kind);
    std::optional<QString> askReason(CashMovement::Kind kind);
    void printReading(const ShiftReading &reading);
    void showFailure(const QString &text);

    Database &m_shopDb;
    Prompts &m_prompts;
    ShiftWindowNeeds m_needs;
    ShiftStore m_store;
    ShiftWindowForm *m_form;
    CommandActions<ShiftWindowRules::Command> m_actions;
    std::optional<TillShift> m_shift;
    std::optional<ShiftClosing> m_closing;
    CashCount m_count;
};
