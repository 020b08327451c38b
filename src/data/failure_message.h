#pragma once

#include <QString>

class Database;

// What a cashier is told when a step on a database failed: for a full disk or a server
// that cannot be reached, the cause in Thai and that the bill on screen is kept, with the
// engine's own words as the reason; for anything else the engine's text as it stands.
namespace FailureMessage {

QString diskFull(const QString &reason);
QString connectionLost(const QString &reason);
// error: the text the step failed with; db: the database whose last statement failed.
QString explain(const Database &db, const QString &error);

} // namespace FailureMessage
