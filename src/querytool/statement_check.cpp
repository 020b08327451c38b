#include "querytool/statement_check.h"

using namespace Qt::StringLiterals;

namespace {

// A driver hands text to the engine up to its first NUL, so one would cut the statement short.
std::optional<qsizetype> firstControlCharacter(const QString &statement)
{
    for (qsizetype i = 0; i < statement.size(); ++i) {
        const QChar c = statement.at(i);
        if (c.category() == QChar::Other_Control && !c.isSpace())
            return i;
    }
    return std::nullopt;
}

} // namespace

namespace StatementCheck {

std::optional<QString> refusal(const QString &statement)
{
    if (const auto at = firstControlCharacter(statement))
        return u"The statement holds a control character (code %1) at character %2; remove it and run again."_s
            .arg(statement.at(*at).unicode())
            .arg(*at + 1);
    return std::nullopt;
}

} // namespace StatementCheck
