#pragma once

#include <QString>

#include <optional>

// What the query tool refuses to run at all, whatever the engine would make of it, and
// which statements only read.
namespace StatementCheck {

// The reason the statement must not run; nullopt when it may.
std::optional<QString> refusal(const QString &statement);

// A SELECT that writes nothing: no INTO a new table.
bool onlyReads(const QString &statement);

} // namespace StatementCheck
