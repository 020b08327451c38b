#pragma once

#include "core/system_config.h"
#include "salestax/sales_tax_line.h"
#include "salestax/tax_bill.h"

#include <QList>
#include <QMap>

// Gathers a month's till bills into one line per day and per till. The shop keeps no till
// on a bill: a till is known by its bill series (the number's first four digits, one series
// per cashier), whose numbers run without gaps.
class TillDayLines
{
public:
    // buyerName: what the lines show as buyer, naming the POS registration number.
    explicit TillDayLines(QString buyerName);

    static qint64 seriesOf(qint64 billNumber) { return billNumber / 100000; }

    void add(const TaxBill &bill);
    // The lines by day, then by series; a number of a line's range held by no bill of
    // the month counts as missing.
    QList<SalesTaxLine> lines(const SystemConfig &config);

private:
    using Key = std::pair<QDate, qint64>;   // day, series

    int missingIn(qint64 first, qint64 last) const;

    QString m_buyerName;
    QMap<Key, SalesTaxLine> m_lines;
    QList<qint64> m_numbers;   // every bill of the month, for the gaps
};
