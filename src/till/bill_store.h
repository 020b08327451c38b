#pragma once

#include "sale/bill_totals.h"
#include "sale/statement_cache.h"
#include "till/bill_header.h"

#include <QList>
#include <QString>

#include <optional>

class BillLines;
class Database;
struct BillLine;
struct StockLine;

// Bills in the shop database: reading a bill onto the screen and saving it back, with
// the statements of saving kept prepared from one save to the next.
class BillStore
{
public:
    explicit BillStore(Database &shopDb);

    // The header of bill billNumber; nullopt with *error empty when there is no such bill,
    // nullopt with the engine's text in *error when it could not be read.
    std::optional<BillHeader> loadHeader(qint64 billNumber, QString *error);

    // Replaces the lines on screen by the saved lines of the bill, numbered 1, 2, 3 ... in
    // their saved order, with names, units and categories from the product register.
    // On failure the screen's lines are left as they were and *error says why.
    bool loadBillLines(BillLines &lines, qint64 billNumber, QString *error);

    // Saves the bill on screen (header.refferenceId; nothing for bill 0): drops lines without
    // a code, recomputes the totals into header, and in one transaction gives back the stock
    // of the lines saved before, takes the stock of the new lines, replaces the saved lines
    // and writes the header. On failure nothing in the shop database changes and *error says why.
    // The totals saved are also put in *totals when given.
    bool saveBill(BillLines &lines, BillHeader &header, QString *error, BillTotals *totals = nullptr);

private:
    bool storeBill(const QList<BillLine> &lines, const BillHeader &header, QString *error);
    std::optional<bool> writeHeader(const BillHeader &header);
    std::optional<QList<StockLine>> savedStockLines(qint64 billNumber);
    bool insertLines(const QList<BillLine> &lines);

    Database &m_db;
    StatementCache m_statements;
};
