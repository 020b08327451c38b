/*
 * Supplies the Thai texts for asking a Buddhist-era year and confirming the deletion of stored
 * ProductReport summaries, checks a typed year against the allowed range, and deletes the rows of
 * one period and year.
 */
#include "querytool/summary_deletion.h"

#include "data/database.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace SummaryDeletion {

QString yearPromptTitle()
{
    return u"โปรดระบุปี พ.ศ. ... "_s;
}

QString yearPromptText(Period kind)
{
    const QStringList monthly = {u"โปรดระบุปี พ.ศ. "_s,
                                 u"ที่ท่านต้องการลบ..."_s,
                                 u"... ข้อมูลรายงานสรุปรายเดือน "_s,
                                 u"หมายเหตุ... "_s,
                                 u"   ระบบจะลบ รายงานสรุปรายเดือนทุกเดือน "_s,
                                 u"   ในปี พ.ศ. ที่ท่านระบุ "_s,
                                 QString(),
                                 u"ให้ระบุปี พ.ศ. ในช่องข้างล่างนี้ ...."_s};
    const QStringList annual = {u"โปรดระบุปี พ.ศ. "_s, u"ที่ท่านต้องการลบ..."_s,
                                u"... ข้อมูลรายงานยอดคงเหลือ/ยกไปรายปี"_s, QString(),
                                u"ให้ระบุปี พ.ศ. ในช่องข้างล่างนี้ ...."_s};
    // Lines are joined with newlines; each empty QString leaves a blank line.
    return (kind == Period::Monthly ? monthly : annual).join(u'\n');
}

QString yearRefusedText()
{
    return u"ตัวเลขปี พ.ศ. ที่ท่านป้อน...\nไม่น่าจะถูกต้อง"_s;
}

QString confirmTitle(Period kind)
{
    return kind == Period::Monthly ? u"ลบรายงานรายเดือน"_s : u"ลบรายงานรายปี"_s;
}

QString confirmText(Period kind, int year)
{
    const QString what = kind == Period::Monthly ? u"รายงานสรุปรายเดือน ปี พ.ศ. "_s : u"รายงานสรุปรายปี พ.ศ. "_s;
    return u"โปรดยืนยันการลบข้อมูล...\n"_s + what + QString::number(year);
}

std::optional<int> acceptedYear(const QString &answer)
{
    bool number = false;
    // Only surrounding blanks are allowed; '2565a' or '25.6' fails toInt. For example ' 2565 '
    // gives 2565, while '2539' gives nullopt.
    const int year = answer.trimmed().toInt(&number);
    if (!number || year < FirstYear || year > LastYear)
        return std::nullopt;
    return year;
}

std::optional<int> deleteSummaries(Database &db, Period kind, int year)
{
    // Monthly rows are months 1 to 12; the annual carried balance is stored as month 13.
    const QString months = kind == Period::Monthly ? u"OnMonth < 13"_s : u"OnMonth = 13"_s;
    // The year is bound as a parameter rather than written into the text.
    return db.execCounted(u"DELETE FROM ProductReport WHERE %1 AND OnYear = ?"_s.arg(months), {year});
}

} // namespace SummaryDeletion
