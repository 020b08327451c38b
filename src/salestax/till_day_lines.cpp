/*
 * Groups bills into report lines by day and by bill series. add() widens each line's bill range,
 * counts the bill's state, adds paid amounts and records every bill number. lines() runs after all
 * bills are added: it sorts the numbers, counts the gaps in each range and formats the range text.
 * The lines come out in QMap key order, which is by date and then by series.
 */
#include "salestax/till_day_lines.h"

#include "core/doc_number.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TillDayLines::TillDayLines(QString buyerName)
    : m_buyerName(std::move(buyerName))
{
}

void TillDayLines::add(const TaxBill &bill)
{
    m_numbers << bill.number;
    // The series is the number divided by 100000, so bill 690200187 falls in series 6902.
    const Key key{bill.date, seriesOf(bill.number)};
    auto found = m_lines.find(key);
    if (found == m_lines.end()) {
        SalesTaxLine line;
        line.date = bill.date;
        line.buyerName = m_buyerName;
        line.firstBill = bill.number;
        line.lastBill = bill.number;
        found = m_lines.insert(key, line);
    }
    SalesTaxLine &line = *found;
    // min and max keep the range correct even when bills arrive out of number order.
    line.firstBill = std::min(line.firstBill, bill.number);
    line.lastBill = std::max(line.lastBill, bill.number);
    switch (bill.state) {
    case TaxBill::State::Paid:
        ++line.paidBills;
        line.amounts += bill.split;
        break;
    case TaxBill::State::Replaced: ++line.replacedBills; break;
    case TaxBill::State::Voided: ++line.voidedBills; break;
    case TaxBill::State::Unpaid: ++line.unpaidBills; break;
    }
}

int TillDayLines::missingIn(qint64 first, qint64 last) const
{
    // Two binary searches over the sorted numbers count those within [first, last], and the rest
    // of the range is missing: range 101..105 holding 101, 102 and 105 gives 5 - 3 = 2.
    const auto from = std::lower_bound(m_numbers.cbegin(), m_numbers.cend(), first);
    const auto to = std::upper_bound(from, m_numbers.cend(), last);
    return int(last - first + 1 - (to - from));
}

QList<SalesTaxLine> TillDayLines::lines(const SystemConfig &config)
{
    // numbers sorted once for every range; a number seen twice is one bill
    std::sort(m_numbers.begin(), m_numbers.end());
    m_numbers.erase(std::unique(m_numbers.begin(), m_numbers.end()), m_numbers.end());
    QList<SalesTaxLine> lines;
    lines.reserve(m_lines.size());
    // Each line is copied, so m_lines itself never stores missing counts or document texts.
    for (SalesTaxLine line : m_lines) {
        line.missingNumbers = missingIn(line.firstBill, line.lastBill);
        const QString first = formatDocNumber(line.firstBill, line.date, DocSeries::PosBill, config);
        const QString last = formatDocNumber(line.lastBill, line.date, DocSeries::PosBill, config);
        // A single-bill line shows one number; otherwise an en dash joins the first and last
        // numbers, both formatted with the line's date.
        line.documentText = line.firstBill == line.lastBill ? first : first + u'–' + last;
        lines << line;
    }
    return lines;
}
