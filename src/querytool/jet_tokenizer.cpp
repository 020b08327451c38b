/*
 * Scans a Jet statement from left to right into tokens, choosing each token's kind by its first
 * character. A quote starts a text, [ a name, # a date, a digit or a dot before a digit a number,
 * and a letter or underscore a word; anything else is tried as a two-character symbol and then as
 * a one-character symbol. Text, name and date tokens keep their content without the marks.
 * tokenize stops at the first unclosed mark or unknown character and reports its position counted
 * from 1. nestingDepth counts the deepest parenthesis level over the finished tokens.
 */
#include "querytool/jet_tokenizer.h"

using namespace Qt::StringLiterals;

namespace {

bool startsWord(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool continuesWord(QChar c)
{
    // Combining marks count as part of a word, so a word whose letters carry vowel or tone marks
    // stays one token.
    return c.isLetterOrNumber() || c == u'_' || c.category() == QChar::Mark_NonSpacing
           || c.category() == QChar::Mark_SpacingCombining;
}

// Reads a quoted text whose quote is doubled inside it; returns the index after the closing quote.
std::optional<qsizetype> readQuoted(const QString &text, qsizetype start, QString *value)
{
    const QChar quote = text.at(start);
    for (qsizetype i = start + 1; i < text.size(); ++i) {
        if (text.at(i) != quote) {
            value->append(text.at(i));
            continue;
        }
        // A doubled quote stands for one quote: 'it''s' reads as it's.
        if (i + 1 < text.size() && text.at(i + 1) == quote) {
            value->append(quote);
            ++i;
            continue;
        }
        return i + 1;
    }
    // Running off the end of the text means the quote was never closed.
    return std::nullopt;
}

// Reads up to the closing mark; returns the index after it.
std::optional<qsizetype> readUntil(const QString &text, qsizetype start, QChar close, QString *value)
{
    // The first closing mark ends the token, so a bracketed name cannot contain ] and a date
    // cannot contain #.
    const qsizetype end = text.indexOf(close, start + 1);
    if (end < 0)
        return std::nullopt;
    *value = text.mid(start + 1, end - start - 1);
    return end + 1;
}

qsizetype readNumber(const QString &text, qsizetype start)
{
    qsizetype i = start;
    while (i < text.size() && (text.at(i).isDigit() || text.at(i) == u'.'))
        ++i;
    // An exponent counts only when digits follow its optional sign. 1e5 and 2.5E-3 are each one
    // number, but in 1e the e is left to start a word.
    if (i < text.size() && (text.at(i) == u'e' || text.at(i) == u'E')) {
        qsizetype exponent = i + 1;
        if (exponent < text.size() && (text.at(exponent) == u'+' || text.at(exponent) == u'-'))
            ++exponent;
        if (exponent < text.size() && text.at(exponent).isDigit()) {
            i = exponent;
            while (i < text.size() && text.at(i).isDigit())
                ++i;
        }
    }
    return i;
}

const QStringList &twoCharacterSymbols()
{
    static const QStringList symbols = {u"<="_s, u">="_s, u"<>"_s, u"!="_s};
    return symbols;
}

const QString &oneCharacterSymbols()
{
    static const QString symbols = u"(),.;*+-/=<>&!"_s;
    return symbols;
}

} // namespace

namespace JetTokenizer {

std::optional<QList<JetToken>> tokenize(const QString &statement, QString *error)
{
    QList<JetToken> tokens;
    qsizetype i = 0;
    while (i < statement.size()) {
        const QChar c = statement.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        JetToken token;
        std::optional<qsizetype> next;
        // Both ' and " open a text, and readQuoted closes it only at the same kind of quote.
        if (c == u'\'' || c == u'"') {
            token.kind = JetToken::Kind::String;
            next = readQuoted(statement, i, &token.text);
        } else if (c == u'[') {
            token.kind = JetToken::Kind::Name;
            next = readUntil(statement, i, u']', &token.text);
        } else if (c == u'#') {
            token.kind = JetToken::Kind::Date;
            next = readUntil(statement, i, u'#', &token.text);
        } else if (c.isDigit() || (c == u'.' && i + 1 < statement.size() && statement.at(i + 1).isDigit())) {
            token.kind = JetToken::Kind::Number;
            next = readNumber(statement, i);
            // readNumber always returns a position, so next is set here and the dereference is
            // sound.
            token.text = statement.mid(i, *next - i);
        } else if (startsWord(c)) {
            qsizetype end = i + 1;
            while (end < statement.size() && continuesWord(statement.at(end)))
                ++end;
            token.text = statement.mid(i, end - i);
            next = end;
        } else if (twoCharacterSymbols().contains(statement.mid(i, 2))) {
            token.kind = JetToken::Kind::Symbol;
            token.text = statement.mid(i, 2);
            next = i + 2;
        } else if (oneCharacterSymbols().contains(c)) {
            token.kind = JetToken::Kind::Symbol;
            token.text = c;
            next = i + 1;
        } else {
            *error = u"the mark %1 at character %2 cannot be read"_s.arg(c).arg(i + 1);
            return std::nullopt;
        }
        // Only the quote, bracket and date readers can leave next empty, so c here is the opening
        // mark that was never closed.
        if (!next) {
            *error = u"the %1 opened at character %2 is not closed"_s.arg(c).arg(i + 1);
            return std::nullopt;
        }
        tokens << token;
        i = *next;
    }
    return tokens;
}

int nestingDepth(const QList<JetToken> &tokens)
{
    // Balance is not checked here: an unmatched ) lowers the running depth, and the later opening
    // parentheses count up from there.
    int depth = 0;
    int deepest = 0;
    for (const JetToken &token : tokens) {
        if (token.isSymbol(u"("))
            deepest = std::max(deepest, ++depth);
        else if (token.isSymbol(u")"))
            --depth;
    }
    return deepest;
}

} // namespace JetTokenizer
