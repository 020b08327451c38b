#include "querytool/statement_check.h"

#include "querytool/jet_tokenizer.h"

#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

using Tokens = QList<JetToken>;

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

// The statement's tokens; a text the tokenizer cannot read is taken word by word, every
// word counting as the start of a statement, so that nothing slips through an unclosed quote.
Tokens tokensOf(const QString &statement, bool *readWhole)
{
    QString error;
    if (auto tokens = JetTokenizer::tokenize(statement, &error)) {
        *readWhole = true;
        return *tokens;
    }
    *readWhole = false;
    Tokens words;
    static const QRegularExpression word(u"\\w+"_s);
    for (auto match = word.globalMatch(statement); match.hasNext();)
        words.append({JetToken::Kind::Word, match.next().captured()});
    return words;
}

// Statements that open, write or leave other files than the shop's own tables.
const QSet<QString> &outsideStatements()
{
    static const QSet<QString> words = {u"ATTACH"_s, u"DETACH"_s, u"COPY"_s};
    return words;
}

// Functions that read or write files or other databases.
const QSet<QString> &outsideFunctions()
{
    static const QSet<QString> names = {
        u"LOAD_EXTENSION"_s, u"LO_IMPORT"_s, u"LO_EXPORT"_s, u"PG_READ_FILE"_s, u"PG_READ_BINARY_FILE"_s,
        u"PG_LS_DIR"_s, u"PG_STAT_FILE"_s, u"PG_FILE_WRITE"_s, u"DBLINK"_s, u"DBLINK_EXEC"_s,
    };
    return names;
}

// Pragmas that take an argument only to read about a table or check the file.
const QSet<QString> &readingPragmas()
{
    static const QSet<QString> names = {
        u"TABLE_INFO"_s, u"TABLE_XINFO"_s, u"INDEX_LIST"_s, u"INDEX_INFO"_s, u"INDEX_XINFO"_s,
        u"FOREIGN_KEY_LIST"_s, u"FOREIGN_KEY_CHECK"_s, u"INTEGRITY_CHECK"_s, u"QUICK_CHECK"_s,
    };
    return names;
}

bool startsStatement(const Tokens &tokens, qsizetype i, bool readWhole)
{
    return !readWhole || i == 0 || tokens.at(i - 1).isSymbol(u";");
}

// PRAGMA name = value or PRAGMA name(value) sets how the file is kept, unless it only reads.
bool setsPragma(const Tokens &tokens, qsizetype i)
{
    if (i + 2 >= tokens.size())
        return false;
    const bool withArgument = tokens.at(i + 2).isSymbol(u"=") || tokens.at(i + 2).isSymbol(u"(");
    return withArgument && !readingPragmas().contains(tokens.at(i + 1).text.toUpper());
}

bool vacuumsIntoAFile(const Tokens &tokens, qsizetype i)
{
    for (qsizetype next = i + 1; next < tokens.size() && !tokens.at(next).isSymbol(u";"); ++next) {
        if (tokens.at(next).isWord(u"INTO"))
            return true;
    }
    return false;
}

bool reachesOutside(const Tokens &tokens, qsizetype i, bool readWhole)
{
    const JetToken &token = tokens.at(i);
    if (token.kind != JetToken::Kind::Word)
        return false;
    const QString upper = token.text.toUpper();
    const bool calls = !readWhole || (i + 1 < tokens.size() && tokens.at(i + 1).isSymbol(u"("));
    if (calls && outsideFunctions().contains(upper))
        return true;
    if (!startsStatement(tokens, i, readWhole))
        return false;
    if (outsideStatements().contains(upper))
        return true;
    if (upper == u"PRAGMA")
        return !readWhole || setsPragma(tokens, i);
    return upper == u"VACUUM" && vacuumsIntoAFile(tokens, i);
}

// Counted on the characters when the text cannot be read as tokens.
int nestingDepth(const Tokens &tokens, bool readWhole, const QString &statement)
{
    if (readWhole)
        return JetTokenizer::nestingDepth(tokens);
    int depth = 0;
    int deepest = 0;
    for (const QChar c : statement) {
        if (c == u'(')
            deepest = std::max(deepest, ++depth);
        else if (c == u')')
            --depth;
    }
    return deepest;
}

std::optional<QString> outsideRefusal(const Tokens &tokens, bool readWhole)
{
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (reachesOutside(tokens, i, readWhole))
            return u"%1 reaches outside the shop's tables (ATTACH, DETACH, COPY, VACUUM INTO, setting a "
                   "PRAGMA, file functions); the query tool does not run it."_s.arg(tokens.at(i).text);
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
    bool readWhole = false;
    const Tokens tokens = tokensOf(statement, &readWhole);
    if (nestingDepth(tokens, readWhole, statement) > JetTokenizer::maxNesting)
        return u"Parentheses are nested deeper than %1 levels; the query tool does not run the statement."_s.arg(
            JetTokenizer::maxNesting);
    return outsideRefusal(tokens, readWhole);
}

bool onlyReads(const QString &statement)
{
    bool readWhole = false;
    const Tokens tokens = tokensOf(statement, &readWhole);
    if (tokens.isEmpty() || !tokens.first().isWord(u"SELECT"))
        return false;
    return std::none_of(tokens.cbegin(), tokens.cend(), [](const JetToken &token) { return token.isWord(u"INTO"); });
}

} // namespace StatementCheck
