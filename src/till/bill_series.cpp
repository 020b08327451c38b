/*
 * Gives each employee a block of bill numbers per year. The prefix is the year code followed by
 * the employee id padded to two digits, and the block runs from prefix×100000+1 to
 * prefix×100000+99999. A prefix of "6605" gives 660500001 to 660599999.
 */
#include "till/bill_series.h"

#include "core/thai_dates.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 RunningNumbers = 100000;

} // namespace

BillSeries::BillSeries(const QString &billYearCode, qint64 employeeId)
    : m_yearCode(billYearCode)
    , m_employeeId(employeeId)
{
}

BillSeries BillSeries::forDate(QDate date, qint64 employeeId)
{
    return BillSeries(ThaiDates::billYearCode(date), employeeId);
}

QString BillSeries::prefix() const
{
    // The field width of 2 with '0' padding turns employee 5 into "05". An id above 99 would make
    // the prefix longer.
    return m_yearCode + u"%1"_s.arg(m_employeeId, 2, 10, QChar(u'0'));
}

qint64 BillSeries::firstNumber() const
{
    return prefix().toLongLong() * RunningNumbers + 1;
}

qint64 BillSeries::lastNumber() const
{
    return prefix().toLongLong() * RunningNumbers + RunningNumbers - 1;
}

bool BillSeries::contains(qint64 billNumber) const
{
    return billNumber >= firstNumber() && billNumber <= lastNumber();
}
