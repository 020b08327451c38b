/*
 * Keeps one claim per bill in the BillClaim table, holding the till's name and a heartbeat in
 * seconds. take() upserts the claim in one statement and uses the affected row count to learn
 * whether this till won. heldElsewhere() uses the same StaleAfterSeconds cutoff as take(), and the
 * release calls delete only rows of the given till.
 */
#include "till/bill_claims.h"

#include "data/database.h"

#include <QSysInfo>

using namespace Qt::StringLiterals;

namespace {

constexpr int TillWidth = 255;

QString tillKey(const QString &till)
{
    // Every statement cuts the till name to 255 characters, so stored keys and compared keys
    // match.
    return till.left(TillWidth);
}

} // namespace

namespace BillClaims {

std::optional<bool> take(Database &shopDb, qint64 billNumber, const QString &till, qint64 now)
{
    // insert, or take over a claim of this till or a silent one; the row count says who won
    const auto won = shopDb.execCounted(
        u"INSERT INTO BillClaim (RefferenceId, Till, Heartbeat) VALUES (?, ?, ?) "
        "ON CONFLICT (RefferenceId) DO UPDATE SET Till = excluded.Till, Heartbeat = excluded.Heartbeat "
        "WHERE BillClaim.Till = excluded.Till OR BillClaim.Heartbeat < ?"_s,
        {billNumber, tillKey(till), now, now - StaleAfterSeconds});
    if (!won)
        return std::nullopt;
    // A conflict that fails the WHERE updates no row, which gives 0 and so false. With now at
    // 10000 the cutoff is 8200: a rival heartbeat of 8000 is taken over, and one of 8200 is not.
    return *won > 0;
}

std::optional<bool> refresh(Database &shopDb, qint64 billNumber, const QString &till, qint64 now)
{
    const auto kept = shopDb.execCounted(u"UPDATE BillClaim SET Heartbeat = ? WHERE RefferenceId = ? AND Till = ?"_s,
                                         {now, billNumber, tillKey(till)});
    if (!kept)
        return std::nullopt;
    // Zero rows means the claim is gone or now names another till.
    return *kept > 0;
}

std::optional<bool> heldElsewhere(Database &shopDb, qint64 billNumber, const QString &till, qint64 now)
{
    const auto claims = shopDb.scalar(
        u"SELECT COUNT(*) FROM BillClaim WHERE RefferenceId = ? AND Till <> ? AND Heartbeat >= ?"_s,
        {billNumber, tillKey(till), now - StaleAfterSeconds});
    if (!claims)
        return std::nullopt;
    return claims->toInt() > 0;
}

bool release(Database &shopDb, qint64 billNumber, const QString &till)
{
    return shopDb.exec(u"DELETE FROM BillClaim WHERE RefferenceId = ? AND Till = ?"_s, {billNumber, tillKey(till)});
}

bool releaseAll(Database &shopDb, const QString &till)
{
    return shopDb.exec(u"DELETE FROM BillClaim WHERE Till = ?"_s, {tillKey(till)});
}

QString tillOf(const Database &workDb)
{
    return QSysInfo::machineHostName() + u'|' + workDb.connectionText();
}

} // namespace BillClaims
