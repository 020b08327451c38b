#pragma once

#include "sale/bill_line.h"
#include "sale/bill_totals.h"
#include "sale/statement_cache.h"

#include <QList>
#include <QString>

#include <optional>

class Database;

// The lines of the bill on screen, kept in a lines table of the work database (the till's
// SaleOrderDetails unless another is named) which holds this one bill and nothing else.
// A failing call returns false or nullopt with the engine's text in lastError().
class BillLines
{
public:
    static inline const QString TillTable = QStringLiteral("SaleOrderDetails");

    // table: a work table with SaleOrderDetails' fields.
    explicit BillLines(Database &workDb, const QString &table = TillTable);

    Database &database() { return m_db; }
    QString lastError() const;

    // Empties the lines and the serial numbers picked for them.
    bool clear();
    // Every line in line-number order.
    std::optional<QList<BillLine>> all();
    // nullopt with an empty lastError() when there is no such line.
    std::optional<BillLine> line(int serialNo);
    // The first ordinary line of the code that a new entry of it adds to: neither a
    // free gift nor a set component. nullopt with an empty lastError() when there is none.
    std::optional<BillLine> mergeTarget(const QString &productCode);
    // Appends the line and gives it the next line number; a line whose amounts overflowed
    // is refused with BillTotals::TooLargeText.
    bool append(BillLine &line);
    // Writes back every field of the line with line.serialNo; refuses overflowed amounts as append() does.
    bool update(const BillLine &line);
    // update() and, for a set, its components scaled to the set's new quantity: both or neither.
    bool updateWithSet(const BillLine &line);
    // Deletes the line and, for a set, its components.
    bool remove(int serialNo);
    std::optional<int> count();
    std::optional<BillLineSums> sums();
    // Deletes the lines whose code is empty.
    bool removeEmptyCodes();

private:
    bool fail(const QString &what);
    // True, with the message in m_error, when the line's amounts overflowed.
    bool refuseOverflow(const BillLine &line);

    // The statement with the lines table in place of its %1.
    QString withTable(const QString &sql) const { return sql.arg(m_table); }

    Database &m_db;
    QString m_table;
    StatementCache m_statements;
    QString m_error;
};
