#pragma once

#include "till/line_edit_outcome.h"
#include "till/stock_shortage.h"
#include "till/ui/product_list_pick.h"

#include <QObject>
#include <QString>

#include <optional>

class BillSession;
class Prompts;
class StockNoticeWindow;
class TillDevices;
class QWidget;
struct SalesContext;

// What the cashier types into the bill: codes in the code box (with the questions and
// product lists they lead to) and edits in the grid's cells. It shows the shortage notice
// and the line on the customer display; the window redraws on linesChanged/totalsChanged.
class BillEntry : public QObject
{
    Q_OBJECT

public:
    // Everything is borrowed and must outlive the entry; pickProduct shows the product lists;
    // window titles the failure messages.
    BillEntry(BillSession &session, SalesContext &context, Prompts &prompts, TillDevices &devices,
              StockNoticeWindow &notice, ProductPicker pickProduct, QWidget *window);

    // Enter in the code box with its text.
    void enterCode(const QString &text);
    // A grid cell typed into; true when the line changed.
    bool editLine(int serialNo, LineField field, const QString &text);
    // The line over the bill total on the customer display, labelled as the display is set.
    void showLineOnDisplay(int serialNo);

Q_SIGNALS:
    // Lines were added, merged or replaced; serialNo is the line to stand on (0: the last).
    void linesChanged(int serialNo);
    // A line changed in place: the totals and commands are out of date.
    void totalsChanged();

private:
    void handle(const EntryOutcome &outcome);
    void addUnknownCode(const EntryOutcome &outcome);
    void pickFromList(const EntryOutcome &outcome);
    void importPriceList(const EntryOutcome &outcome);
    void showShortage(const std::optional<StockShortage> &shortage);
    void fail(const QString &error);

    BillSession &m_session;
    SalesContext &m_context;
    Prompts &m_prompts;
    TillDevices &m_devices;
    StockNoticeWindow &m_notice;
    ProductPicker m_pickProduct;
    QWidget *m_window;
};
