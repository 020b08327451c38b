#pragma once

#include "querytool/jet_token.h"

#include <QList>
#include <QString>

#include <optional>

// Splits a Jet statement into tokens; quotes, brackets and #dates# are read whole, so
// the marks inside them stay text.
namespace JetTokenizer {

// nullopt with the reason in *error for an unclosed quote, bracket or date, or an unknown mark.
std::optional<QList<JetToken>> tokenize(const QString &statement, QString *error);

// How deep parentheses may nest: reading them recurses, and SQLite's parser stops near 90.
inline constexpr int maxNesting = 64;

// The deepest nesting of parentheses among the tokens.
int nestingDepth(const QList<JetToken> &tokens);

} // namespace JetTokenizer
