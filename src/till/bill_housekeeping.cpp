/*
 * Deletes SaleOrder bills, and their SaleOrderDetails lines, that the sales screen cannot work
 * with: bills numbered below 10, bills numbered 0, and an employee's empty bill. Every deletion
 * goes through execAll, which runs its statements in one transaction and stops at the first
 * failure. The count and question helpers let the caller ask before deleting.
 */
#include "till/bill_housekeeping.h"

#include "data/database.h"
#include "data/transaction.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 LowestSafeNumber = 10;
constexpr int MostLowBillsAskedAbout = 10;

// Runs the statements in one transaction; false with *error when any fails.
bool execAll(Database &db, const QList<std::pair<QString, QVariantList>> &statements, QString *error)
{
    // When the transaction cannot start, its error is reported before any statement runs.
    Transaction transaction(db);
    if (!transaction.isActive()) {
        *error = transaction.error();
        return false;
    }
    // On the first failing statement it returns with that statement's error, before the commit is
    // reached.
    for (const auto &[sql, values] : statements) {
        if (!db.exec(sql, values)) {
            *error = db.lastError();
            return false;
        }
    }
    if (!transaction.commit()) {
        *error = transaction.error();
        return false;
    }
    return true;
}

} // namespace

namespace BillHousekeeping {

std::optional<int> countLowBillNumbers(Database &shopDb)
{
    const auto count = shopDb.scalar(u"SELECT COUNT(*) FROM SaleOrder WHERE RefferenceId < ?"_s, {LowestSafeNumber});
    if (!count)
        return std::nullopt;
    return count->toInt();
}

bool shouldAskAboutLowBillNumbers(int count)
{
    // Zero bills needs no question, and more than 10 are not offered: a count of 3 asks, a count
    // of 11 does not.
    return count >= 1 && count <= MostLowBillsAskedAbout;
}

Question lowBillNumbersQuestion(int count)
{
    const QStringList lines = {
        u"ขณะนี้ มีเลขที่บิล ที่น้อยกว่า 10 "_s,
        u"จำนวน %1 ใบ"_s.arg(count),
        u"ซึ่ง ตัวเลขดังกล่าวนี้ จะเป็นเหตุให้เกิด"_s,
        u"ERROR หรือ ข้อผิดพลาดในการทำงาน"_s,
        u"ของระบบขายหน้าร้าน หรือ POS"_s,
        QString(),
        u"ท่านจะต้องลบบิล %1 ใบ นี้ออกจากระบบ"_s.arg(count),
        u"โปรดยืนยัน...."_s,
    };
    return {u"พบเลขบิล ที่อาจรบกวนระบบ POS"_s, lines.join(u'\n')};
}

bool deleteLowBillNumbers(Database &shopDb, QString *error)
{
    // Lines are deleted before their bill headers, using the same bound.
    return execAll(shopDb,
                   {{u"DELETE FROM SaleOrderDetails WHERE RefferenceId < ?"_s, {LowestSafeNumber}},
                    {u"DELETE FROM SaleOrder WHERE RefferenceId < ?"_s, {LowestSafeNumber}}},
                   error);
}

std::optional<qint64> billCount(Database &shopDb)
{
    return shopDb.rowCount(u"SaleOrder"_s);
}

bool deleteUnnumberedBills(Database &shopDb, QString *error)
{
    return execAll(shopDb,
                   {{u"DELETE FROM SaleOrderDetails WHERE RefferenceId = ?"_s, {0}},
                    {u"DELETE FROM SaleOrder WHERE RefferenceId = ?"_s, {0}}},
                   error);
}

bool deleteIfEmpty(Database &shopDb, qint64 employeeId, qint64 billNumber, QString *error)
{
    // The bill goes only when it belongs to employeeId, totals 0 and has no lines. Otherwise no
    // row is deleted, and the call still succeeds.
    return execAll(shopDb,
                   {{u"DELETE FROM SaleOrder WHERE EmployeeId = ? AND SumTotal = 0 AND RefferenceId = ? AND NOT EXISTS "
                     "(SELECT 1 FROM SaleOrderDetails WHERE SaleOrderDetails.RefferenceId = ?)"_s,
                     {employeeId, billNumber, billNumber}}},
                   error);
}

} // namespace BillHousekeeping
