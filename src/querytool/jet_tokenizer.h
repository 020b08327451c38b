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

} // namespace JetTokenizer
