#pragma once

#include "sale/bill_line.h"
#include "widgets/dialog_runner.h"

#include <QString>

class BillSession;
class Prompts;
class QWidget;
struct SalesContext;

// The sales screen's commands on one line of the bill: choosing its price level, deleting it
// (asked, or confirmed by name on Shift+Delete) and showing what the customer paid for its
// product before. Failures are shown; the results tell the screen whether to show the lines again.
class BillLineCommands
{
public:
    // Everything is borrowed; parent holds the dialogs, title heads the failure messages.
    BillLineCommands(BillSession &session, const SalesContext &context, Prompts &prompts, QWidget *parent,
                     QString title);

    // Tests put in a runner that works the dialogs; windows keep the modal one.
    void setDialogRunner(DialogRunner runner) { m_runDialog = std::move(runner); }

    // True when the line of serialNo took the price the cashier chose.
    bool choosePrice(int serialNo);
    // True when the cashier confirmed and the line of serialNo went.
    bool deleteAsked(int serialNo);
    // Shift+Delete: true when the cashier confirmed the line by its product (deleting may
    // still have failed, shown).
    bool deleteConfirmedByName(const BillLine &line);
    // What the bill's customer paid for the product of line before; nothing without a customer.
    void showPurchaseHistory(const BillLine &line);

private:
    void fail(const QString &error);

    BillSession &m_session;
    const SalesContext &m_context;
    Prompts &m_prompts;
    QWidget *m_parent;
    QString m_title;
    DialogRunner m_runDialog = DialogRunners::modal();
};
