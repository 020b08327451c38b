#pragma once

#include "core/thai_dates.h"
#include "sale/bill_lines.h"
#include "sale/bill_totals.h"
#include "till/bill_header.h"
#include "till/bill_numbering.h"
#include "till/bill_store.h"
#include "till/item_entry.h"
#include "till/line_editor.h"

#include <QDateTime>
#include <QString>

struct SalesContext;

// The bill on the sales screen and every step taken on it: opening, showing and saving
// bills, entering codes, changing and deleting lines, the bill discount and VAT rate.
// It holds the header the window shows and keeps its totals up to date; the lines live
// in the work database (lines()), where the window's grid reads them. Steps that need
// the cashier's answer return it as a question; the window asks and calls again.
class BillSession
{
public:
    explicit BillSession(SalesContext &context);

    const BillHeader &header() const { return m_header; }
    // For the header boxes the window binds (dates, salesman, remarks, payment fields);
    // the totals fields are overwritten by the next recomputation.
    BillHeader &editableHeader() { return m_header; }
    // What the cashier sets on the header from the screen; saved with the bill.
    void setSaleDate(QDate date) { m_header.saleDate = ThaiDates::dateKey(date); }
    void setDueDate(QDate date) { m_header.dueDate = ThaiDates::dateKey(date); }
    void setRemarks(const QString &remarks) { m_header.remarks = remarks; }
    void setSaleman(qint64 employeeId) { m_header.saleman = employeeId; }
    // The card panel: card number, card name and expiry (Spare1 to Spare3).
    void setCardNumber(const QString &number) { m_header.spare1 = number; }
    void setCardName(const QString &name) { m_header.spare2 = name; }
    void setCardExpiry(const QString &expiry) { m_header.spare3 = expiry; }
    const BillTotals &totals() const { return m_totals; }
    BillLines &lines() { return m_lines; }
    const ItemEntry &entry() const { return m_entry; }

    bool hasBill() const { return m_header.refferenceId != 0; }
    // A bill is open for selling (set by opening a bill; the window clears it on payment).
    bool isBillOpen() const { return m_billOpen; }
    void setBillOpen(bool open) { m_billOpen = open; }
    // Lines or totals changed since the bill was shown or saved.
    bool isDirty() const { return m_dirty; }
    // A change kept outside the lines (serial numbers) still asks for a save.
    void markDirty() { m_dirty = true; }
    int priceLevel() const { return m_priceLevel; }
    SaleTerms terms() const;

    // The screen opens: the work database's lines are emptied and the bills this till
    // claimed in an earlier run that ended without releasing them are released.
    bool start(QString *error);

    // Command 1.1. On Opened or Reused the new bill is shown; on AskReuse ask the
    // question of BillNumbering::emptyBillQuestion and call again with the answer.
    NewBillOutcome openNewBill(const QDateTime &now, Money defaultDiscountRate,
                               EmptyBillChoice choice = EmptyBillChoice::Ask);
    // Shows a saved bill: its header, its customer's price level, its lines and totals.
    // False with *error when there is no such bill or it cannot be read.
    bool showBill(qint64 billNumber, QString *error);
    // Saves the bill on screen in one transaction (see BillStore::saveBill). A bill this
    // till opened is saved only while no other till has taken it over; once it holds lines
    // it is no longer offered for reuse and the till's claim on it is released. A save that
    // failed because the server connection was lost is tried once more on a new connection;
    // a full disk or a server out of reach is told in Thai, and the lines stay on screen.
    bool saveBill(QString *error);
    // The screen closes: bills numbered 0 go, and the open bill goes when nothing was sold on it.
    bool closeScreen(QString *error);

    // Enter in the discount-rate box. Rates and amounts beyond the largest amount a cashier
    // may type are refused with *error naming the limit (see EntryBounds).
    bool setDiscountRate(Money rate, QString *error);
    // Enter in the discount-amount box: a typed amount replaces the percentage.
    bool setDiscountAmount(Money amount, QString *error);
    bool setVatRate(double rate, QString *error);
    // The customer attached to the bill and the price level it sells at.
    void setCustomer(const QString &customerId, const QString &customerName, int priceLevel);
    // The customer's credit limit and remaining credit; 0 for none.
    void setCredit(Money limit, Money remaining);
    // ComputeBillTotals: the header totals from the lines; marks the bill changed.
    bool recomputeTotals(QString *error);

    // Enter in the code box at the time now (the first line sets the bill time).
    EntryOutcome enterCode(const QString &text, const QTime &now);
    EntryOutcome addUnregistered(const QString &code, double quantity, const QTime &now);
    EntryOutcome addPicked(const QString &code, EntrySource source, const QTime &now);
    // "***" answered Yes: the customer's price list replaces the lines.
    bool importPriceList(QString *error);

    LineEditOutcome editLine(int serialNo, LineField field, const QString &text);
    LineEditOutcome chooseLinePrice(int serialNo, Money price);
    bool deleteLine(int serialNo, QString *error);

private:
    // The claim on the bill on screen, kept while it is open here and may still be empty.
    bool keepClaim(QString *error);
    bool releaseClaim(QString *error);
    void showLife();
    bool withinBounds(Money amount, QString *error) const;
    EntryOutcome afterEntry(EntryOutcome outcome, const QTime &now);
    LineEditOutcome afterEdit(LineEditOutcome outcome);

    SalesContext &m_context;
    BillLines m_lines;
    BillStore m_store;
    ItemEntry m_entry;
    LineEditor m_editor;
    BillHeader m_header;
    BillTotals m_totals;
    QString m_customerName;
    int m_priceLevel = 0;
    Money m_creditLimit;
    Money m_creditRemaining;
    bool m_billOpen = false;
    bool m_dirty = false;
    QString m_till;
    qint64 m_claimedBill = 0;   // the bill this till holds a claim on; 0 for none
    qint64 m_lastLife = 0;      // when the claim was last refreshed
};
