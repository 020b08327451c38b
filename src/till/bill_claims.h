#pragma once

#include <QString>

#include <optional>

class Database;

// Which till is ringing up which open bill, kept in the shop database so that a bill
// open on one till is never offered for reuse on another. A claim names the till and
// the last time it showed life (seconds since the epoch); a till that dies leaves its
// claim behind, which its own next start drops and any other till may take over once
// it has been silent for StaleAfterSeconds.
namespace BillClaims {

constexpr qint64 StaleAfterSeconds = 30 * 60;

// Takes the claim on the bill, or refreshes it, in one statement: true when the bill was
// free, already this till's or claimed by a till silent for too long; false when another
// live till holds it; nullopt on failure.
std::optional<bool> take(Database &shopDb, qint64 billNumber, const QString &till, qint64 now);

// Refreshes this till's claim: false when the till no longer holds it (another till took
// the bill over while this one was silent); nullopt on failure.
std::optional<bool> refresh(Database &shopDb, qint64 billNumber, const QString &till, qint64 now);

// True when a till other than this one has shown life on the bill recently.
std::optional<bool> heldElsewhere(Database &shopDb, qint64 billNumber, const QString &till, qint64 now);

// Drops this till's claim on the bill (nothing when it has none).
bool release(Database &shopDb, qint64 billNumber, const QString &till);

// Drops every claim of this till: at start the bills of a run that ended without releasing them.
bool releaseAll(Database &shopDb, const QString &till);

// The name a till goes by: the machine and its work database, one per running sales screen.
QString tillOf(const Database &workDb);

} // namespace BillClaims
