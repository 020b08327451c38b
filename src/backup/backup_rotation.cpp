/*
 * Picks the back-up times a rotation keeps. The times are sorted newest first, then three passes
 * keep the newest time of each of the most recent days, ISO weeks and months. The union is
 * returned newest first, with a time kept by several passes listed once.
 */
#include "backup/backup_rotation.h"

#include <QSet>

#include <algorithm>
#include <functional>

namespace BackupRotation {

namespace {

using PeriodOf = std::function<qint64(const QDate &)>;

// Adds the newest back-up of each of the first `count` periods met in `newestFirst`.
void keepNewestPerPeriod(const QList<QDateTime> &newestFirst, int count, const PeriodOf &periodOf,
                         QSet<QDateTime> &keep)
{
    QSet<qint64> periods;
    for (const QDateTime &time : newestFirst) {
        // Stops once `count` distinct periods have a kept time, so a count of zero or less keeps
        // nothing for that pass.
        if (periods.size() >= count)
            return;
        const qint64 period = periodOf(time.date());
        if (periods.contains(period))
            continue;
        periods.insert(period);
        keep.insert(time);
    }
}

qint64 dayOf(const QDate &date)
{
    return date.toJulianDay();
}

qint64 weekOf(const QDate &date)
{
    int year = 0;
    const int week = date.weekNumber(&year);
    // Year times 100 plus week, e.g. week 1 of 2025 gives 202501; the year is the one weekNumber
    // reports, so a late-December day in week 1 groups with the next year.
    return qint64(year) * 100 + week;
}

qint64 monthOf(const QDate &date)
{
    return qint64(date.year()) * 100 + date.month();
}

} // namespace

QList<QDateTime> kept(const QList<QDateTime> &taken, const BackupPolicy &policy)
{
    QList<QDateTime> newestFirst = taken;
    std::sort(newestFirst.begin(), newestFirst.end(), std::greater<>());
    QSet<QDateTime> keep;
    keepNewestPerPeriod(newestFirst, policy.daily, dayOf, keep);
    keepNewestPerPeriod(newestFirst, policy.weekly, weekOf, keep);
    keepNewestPerPeriod(newestFirst, policy.monthly, monthOf, keep);
    QList<QDateTime> result;
    for (const QDateTime &time : newestFirst) {
        if (keep.contains(time))
            result << time;
    }
    return result;
}

} // namespace BackupRotation
