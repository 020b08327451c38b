/*
 * Translates one Jet statement into the target engine's SQL. translate tokenizes the statement,
 * refuses parentheses nested beyond maxNesting and hands the tokens to a StatementReader. The
 * reader works on ranges of token indices: query picks SELECT, DELETE or a plain sequence, and
 * sequence turns tokens into Pieces through piece, word, name, call, symbol, from and like. joined
 * then glues the pieces together, rewriting each run that holds & through the target's concat.
 * Parenthesized expressions, subqueries and function arguments recurse back into query. The first
 * failure's reason is kept, and translate then returns the statement as typed with that reason.
 */
#include "querytool/jet_translator.h"

#include "querytool/jet_tokenizer.h"

#include <QDateTime>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

using Tokens = QList<JetToken>;

const QSet<QString> &keywords()
{
    // isKeyword emits these words upper-cased as Keyword pieces, and joinedTables never takes them
    // as table names. LEFT and RIGHT are the exception when a ( follows.
    static const QSet<QString> words = {
        u"SELECT"_s, u"FROM"_s, u"WHERE"_s, u"AND"_s, u"OR"_s, u"NOT"_s, u"AS"_s, u"LIKE"_s, u"IN"_s,
        u"IS"_s, u"BETWEEN"_s, u"ORDER"_s, u"BY"_s, u"GROUP"_s, u"HAVING"_s, u"ON"_s, u"JOIN"_s,
        u"LEFT"_s, u"RIGHT"_s, u"INNER"_s, u"OUTER"_s, u"FULL"_s, u"CROSS"_s, u"SET"_s, u"VALUES"_s,
        u"INTO"_s, u"INSERT"_s, u"UPDATE"_s, u"DELETE"_s, u"UNION"_s, u"ALL"_s, u"ASC"_s, u"DESC"_s,
        u"DISTINCT"_s, u"CASE"_s, u"WHEN"_s, u"THEN"_s, u"ELSE"_s, u"END"_s, u"EXISTS"_s, u"CREATE"_s,
        u"TABLE"_s, u"ALTER"_s, u"DROP"_s, u"ADD"_s, u"COLUMN"_s, u"INDEX"_s, u"PRIMARY"_s, u"KEY"_s,
    };
    return words;
}

// Words that end a FROM clause.
const QSet<QString> &clauseEnds()
{
    static const QSet<QString> words = {u"WHERE"_s, u"GROUP"_s, u"ORDER"_s, u"HAVING"_s, u"UNION"_s};
    return words;
}

const QSet<QString> &comparisons()
{
    // != is included so that it ends an operand too; symbol() writes it as <>.
    static const QSet<QString> symbols = {u"="_s, u"<"_s, u">"_s, u"<="_s, u">="_s, u"<>"_s, u"!="_s};
    return symbols;
}

// A run of the output; the pieces between comparisons, keywords and commas form one
// operand of Jet's &, which binds below arithmetic and above comparison.
struct Piece
{
    // Operand, Operator and Concat pieces build the runs that joined() may turn into a text join.
    // A Comparison, Keyword or Comma piece ends the run.
    enum class Kind { Operand, Operator, Concat, Comparison, Keyword, Comma };
    Kind kind;
    QString sql;
};

// Reads one statement's tokens; every method returns nullopt after setting problem().
class StatementReader
{
public:
    // The reader keeps a reference to the target, which must outlive it. The tokens are moved in
    // and then trimmed by statement().
    StatementReader(const JetTarget &target, Tokens tokens)
        : m_target(target)
        , m_tokens(std::move(tokens))
    {
    }

    std::optional<QString> statement()
    {
        // Trailing semicolons are dropped so that a statement ending in ; is accepted; a ;
        // anywhere else fails in symbol().
        while (!m_tokens.isEmpty() && m_tokens.last().isSymbol(u";"))
            m_tokens.removeLast();
        if (m_tokens.isEmpty())
            return fail(u"the statement is empty"_s);
        return query(0, m_tokens.size());
    }

    QString problem() const { return m_problem; }

private:
    std::nullopt_t fail(const QString &problem)
    {
        // Only the first reason is kept. As the recursion unwinds, outer readers call fail again,
        // and this keeps the innermost, most specific reason.
        if (m_problem.isEmpty())
            m_problem = problem;
        return std::nullopt;
    }

    const JetToken &at(qsizetype i) const { return m_tokens.at(i); }
    // end is the limit of the current range, not the token count, so a reader never looks past the
    // range it was given.
    bool has(qsizetype i, qsizetype end) const { return i < end; }

    bool isKeyword(qsizetype i, qsizetype end) const
    {
        if (at(i).kind != JetToken::Kind::Word || !keywords().contains(at(i).text.toUpper()))
            return false;
        const bool calledLikeFunction = has(i + 1, end) && at(i + 1).isSymbol(u"(");
        // LEFT( and RIGHT( are Jet functions, not join words. Returning false sends them on to
        // call() and the target's rewrite.
        return !(calledLikeFunction && (at(i).isWord(u"LEFT") || at(i).isWord(u"RIGHT")));
    }

    // The index after the parenthesis that closes the one at `open`.
    std::optional<qsizetype> closing(qsizetype open, qsizetype end)
    {
        // The scan starts at the opening parenthesis, so depth becomes 1 there. For the tokens ( a
        // ( b ) ) starting at index 0 it returns 6.
        int depth = 0;
        for (qsizetype i = open; i < end; ++i) {
            if (at(i).isSymbol(u"("))
                ++depth;
            else if (at(i).isSymbol(u")") && --depth == 0)
                return i + 1;
        }
        // Reached when the range ends before depth returns to zero.
        return fail(u"a parenthesis is not closed"_s);
    }

    // The first token of [begin, end) outside parentheses for which stops(index) holds; end for none.
    template <typename Stop>
    qsizetype firstOutsideParentheses(qsizetype begin, qsizetype end, Stop stops) const
    {
        // Tokens inside parentheses never stop the scan, so the commas and keywords of a call or
        // subquery stay with the item around them.
        int depth = 0;
        for (qsizetype i = begin; i < end; ++i) {
            if (at(i).isSymbol(u"("))
                ++depth;
            else if (at(i).isSymbol(u")"))
                --depth;
            else if (depth == 0 && stops(i))
                return i;
        }
        return end;
    }

    // Splits [begin, end) at the commas outside parentheses.
    QList<std::pair<qsizetype, qsizetype>> splitAtCommas(qsizetype begin, qsizetype end) const
    {
        // There is always at least one part. For a , , b the parts are (0,1), (2,2) and (3,4), and
        // callers reject an empty pair such as (2,2).
        QList<std::pair<qsizetype, qsizetype>> parts;
        qsizetype start = begin;
        while (true) {
            const qsizetype comma = firstOutsideParentheses(start, end, [this](qsizetype i) { return at(i).isSymbol(u","); });
            parts.append({start, comma});
            if (comma == end)
                return parts;
            start = comma + 1;
        }
    }

    // A SELECT with Jet's TOP and DISTINCTROW, a DELETE with its "*", or any other statement.
    std::optional<QString> query(qsizetype begin, qsizetype end)
    {
        // Only the first token of the range decides, so a subquery inside parentheses is read the
        // same way when symbol() recurses into query.
        if (at(begin).isWord(u"SELECT"))
            return select(begin + 1, end);
        if (at(begin).isWord(u"DELETE"))
            return deleteRows(begin + 1, end);
        return sequence(begin, end);
    }

    std::optional<QString> select(qsizetype i, qsizetype end)
    {
        // Modifiers are read until the first other token. TOP n becomes a LIMIT at the end, so
        // SELECT TOP 5 a FROM t becomes SELECT a FROM t LIMIT 5.
        QString head = u"SELECT"_s;
        QString limit;
        for (; has(i, end); ++i) {
            // DISTINCTROW has no engine counterpart and is dropped.
            if (at(i).isWord(u"DISTINCTROW"))
                continue;
            if (at(i).isWord(u"DISTINCT") || at(i).isWord(u"ALL")) {
                head += u' ' + at(i).text.toUpper();
                continue;
            }
            if (at(i).isWord(u"TOP")) {
                if (!has(i + 1, end) || at(i + 1).kind != JetToken::Kind::Number)
                    return fail(u"TOP is not followed by a number of rows"_s);
                if (has(i + 2, end) && at(i + 2).isWord(u"PERCENT"))
                    return fail(u"TOP ... PERCENT has no counterpart"_s);
                limit = u" LIMIT "_s + at(i + 1).text;
                ++i;
                continue;
            }
            break;
        }
        const auto rest = sequence(i, end);
        if (!rest)
            return std::nullopt;
        // The limit follows everything that comes after it, including any ORDER BY.
        return head + u' ' + *rest + limit;
    }

    std::optional<QString> deleteRows(qsizetype i, qsizetype end)
    {
        // DELETE * FROM T and DELETE T.* FROM T name the rows of the table after FROM
        if (has(i, end) && at(i).isSymbol(u"*"))
            ++i;
        else if (has(i + 2, end) && (at(i).kind == JetToken::Kind::Word || at(i).kind == JetToken::Kind::Name)
                 && (at(i + 1).isSymbol(u".") || at(i + 1).isSymbol(u"!")) && at(i + 2).isSymbol(u"*"))
            i += 3;
        // With the marker skipped, DELETE * FROM t becomes DELETE FROM t.
        const auto rest = sequence(i, end);
        if (!rest)
            return std::nullopt;
        return u"DELETE "_s + *rest;
    }

    std::optional<QString> sequence(qsizetype begin, qsizetype end)
    {
        QList<Piece> pieces;
        qsizetype i = begin;
        while (i < end) {
            // Each reader appends its pieces and returns the index where the next piece starts, or
            // nullopt once fail has recorded the reason.
            const auto next = piece(i, end, &pieces);
            if (!next)
                return std::nullopt;
            i = *next;
        }
        return joined(pieces);
    }

    // Reads the piece at i into pieces; returns the index after it.
    std::optional<qsizetype> piece(qsizetype i, qsizetype end, QList<Piece> *pieces)
    {
        const JetToken &token = at(i);
        switch (token.kind) {
        case JetToken::Kind::String:
            // The quotes are redone for the engine, so "it's" typed with double quotes becomes
            // 'it''s'.
            pieces->append({Piece::Kind::Operand, JetTarget::stringLiteral(token.text)});
            return i + 1;
        case JetToken::Kind::Number:
            // Numbers pass through exactly as typed.
            pieces->append({Piece::Kind::Operand, token.text});
            return i + 1;
        case JetToken::Kind::Date: {
            const auto literal = date(token.text);
            if (!literal)
                return std::nullopt;
            pieces->append({Piece::Kind::Operand, *literal});
            return i + 1;
        }
        case JetToken::Kind::Name:
            return name(i, end, pieces);
        case JetToken::Kind::Word:
            return word(i, end, pieces);
        case JetToken::Kind::Symbol:
            return symbol(i, end, pieces);
        }
        return fail(u"unknown token"_s);
    }

    std::optional<qsizetype> word(qsizetype i, qsizetype end, QList<Piece> *pieces)
    {
        const JetToken &token = at(i);
        const QString upper = token.text.toUpper();
        // FROM takes over its whole clause and returns where the clause ends.
        if (upper == u"FROM")
            return from(i + 1, end, pieces);
        if (upper == u"LIKE")
            return like(i + 1, end, pieces);
        // DISTINCTROW is dropped here as well when it appears outside the SELECT head.
        if (upper == u"DISTINCTROW")
            return i + 1;
        if (upper == u"TOP")
            return fail(u"TOP is read only at the start of a SELECT"_s);
        // Keywords are written in upper case, so a typed where becomes WHERE.
        if (isKeyword(i, end)) {
            pieces->append({Piece::Kind::Keyword, upper});
            return i + 1;
        }
        if (upper == u"TRUE" || upper == u"FALSE") {
            pieces->append({Piece::Kind::Operand, m_target.booleanLiteral(upper == u"TRUE")});
            return i + 1;
        }
        // Jet's MOD becomes the % operator and joins the current run like + or -.
        if (upper == u"MOD") {
            pieces->append({Piece::Kind::Operator, u"%"_s});
            return i + 1;
        }
        // A word directly before ( is a function call; any other word is read as a name.
        if (has(i + 1, end) && at(i + 1).isSymbol(u"("))
            return call(i, end, pieces);
        return name(i, end, pieces);
    }

    // A name, or a chain of them joined by "." or Jet's "!": Table!Field.
    std::optional<qsizetype> name(qsizetype i, qsizetype end, QList<Piece> *pieces)
    {
        // Only bracketed parts are quoted by the target: [Order Lines]!Qty becomes the quoted
        // name, a dot and Qty.
        QString sql = namePart(at(i));
        ++i;
        // has(i + 1, end) requires a part after the mark. A trailing . or ! is therefore left to
        // symbol(), which rejects it.
        while (has(i + 1, end) && (at(i).isSymbol(u".") || at(i).isSymbol(u"!"))) {
            const JetToken &part = at(i + 1);
            if (part.kind == JetToken::Kind::Word || part.kind == JetToken::Kind::Name)
                sql += u'.' + namePart(part);
            else if (part.isSymbol(u"*"))
                sql += u".*"_s;
            else
                return fail(u"a name is expected after %1"_s.arg(at(i).text));
            i += 2;
        }
        pieces->append({Piece::Kind::Operand, sql});
        return i;
    }

    QString namePart(const JetToken &token) const
    {
        return token.kind == JetToken::Kind::Name ? m_target.quoteName(token.text) : token.text;
    }

    std::optional<qsizetype> call(qsizetype i, qsizetype end, QList<Piece> *pieces)
    {
        // The function name keeps its typed case; only the target's lookup ignores case.
        const QString functionName = at(i).text;
        const auto after = closing(i + 1, end);
        if (!after)
            return std::nullopt;
        QStringList args;
        // There are no arguments when nothing lies between the parentheses: for NOW ( ) at index
        // i, the call closes at i + 3, so *after - 1 is i + 2.
        if (*after - 1 > i + 2) {
            for (const auto &[argBegin, argEnd] : splitAtCommas(i + 2, *after - 1)) {
                if (argBegin == argEnd)
                    return fail(u"an argument of %1 is empty"_s.arg(functionName));
                // Each argument is read as a full query, so nested calls and subqueries are
                // translated before the target rewrites the outer function.
                const auto arg = query(argBegin, argEnd);
                if (!arg)
                    return std::nullopt;
                args << *arg;
            }
        }
        const auto rewritten = m_target.function(functionName, args);
        pieces->append({Piece::Kind::Operand,
                        rewritten ? *rewritten : functionName + u'(' + args.join(u", "_s) + u')'});
        return after;
    }

    std::optional<qsizetype> symbol(qsizetype i, qsizetype end, QList<Piece> *pieces)
    {
        const QString &text = at(i).text;
        if (text == u"(") {
            const auto after = closing(i, end);
            if (!after)
                return std::nullopt;
            // Empty parentheses fail here; a call with no arguments is handled in call() and never
            // reaches this point.
            if (*after - 1 == i + 1)
                return fail(u"empty parentheses"_s);
            const auto inside = query(i + 1, *after - 1);
            if (!inside)
                return std::nullopt;
            // The whole parenthesized expression becomes a single operand, so an & inside it never
            // mixes with the run outside.
            pieces->append({Piece::Kind::Operand, u'(' + *inside + u')'});
            return after;
        }
        if (text == u"&")
            pieces->append({Piece::Kind::Concat, text});
        else if (comparisons().contains(text))
            pieces->append({Piece::Kind::Comparison, text == u"!=" ? u"<>"_s : text});
        else if (text == u",")
            pieces->append({Piece::Kind::Comma, text});
        else if (text == u"*" || text == u"+" || text == u"-" || text == u"/")
            pieces->append({Piece::Kind::Operator, text});
        else if (text == u";")
            return fail(u"only one statement can run at a time"_s);
        else
            return fail(u"the mark %1 is not expected here"_s.arg(text));
        // The symbols handled so far each take one token.
        return i + 1;
    }

    // The FROM clause, where "FROM A, B, A LEFT JOIN B ON ..." means the join alone.
    std::optional<qsizetype> from(qsizetype begin, qsizetype end, QList<Piece> *pieces)
    {
        // The clause ends at the first WHERE, GROUP, ORDER, HAVING or UNION outside parentheses,
        // so a subquery's WHERE stays inside its item.
        const qsizetype clauseEnd = firstOutsideParentheses(begin, end, [this](qsizetype i) {
            return at(i).kind == JetToken::Kind::Word && clauseEnds().contains(at(i).text.toUpper());
        });
        const auto items = splitAtCommas(begin, clauseEnd);
        const QSet<QString> joined = joinedTables(items);
        QStringList kept;
        for (const auto &[itemBegin, itemEnd] : items) {
            // A bare table that a join item also names is dropped. In FROM A, B, A LEFT JOIN B ON
            // x, the items A and B go and only the join is kept.
            if (itemEnd - itemBegin == 1 && isTableName(at(itemBegin))
                && joined.contains(at(itemBegin).text.toUpper()))
                continue;
            if (itemBegin == itemEnd)
                return fail(u"a table of the FROM list is empty"_s);
            const auto item = sequence(itemBegin, itemEnd);
            if (!item)
                return std::nullopt;
            kept << *item;
        }
        // The whole clause becomes one Keyword piece, so joined() never treats any part of it as
        // an & operand.
        pieces->append({Piece::Kind::Keyword, u"FROM "_s + kept.join(u", "_s)});
        return clauseEnd;
    }

    static bool isTableName(const JetToken &token)
    {
        return token.kind == JetToken::Kind::Word || token.kind == JetToken::Kind::Name;
    }

    // The tables named in the FROM items that hold a JOIN, in upper case.
    QSet<QString> joinedTables(const QList<std::pair<qsizetype, qsizetype>> &items) const
    {
        QSet<QString> tables;
        for (const auto &[itemBegin, itemEnd] : items) {
            bool hasJoin = false;
            for (qsizetype i = itemBegin; i < itemEnd; ++i)
                hasJoin = hasJoin || at(i).isWord(u"JOIN");
            if (!hasJoin)
                continue;
            for (qsizetype i = itemBegin; i < itemEnd; ++i) {
                // A table stands first in its item, after JOIN, or after an opening parenthesis.
                // This also covers nested joins such as (A INNER JOIN B ON p) INNER JOIN C ON q,
                // which yield A, B and C.
                const bool tablePlace = i == itemBegin || at(i - 1).isWord(u"JOIN") || at(i - 1).isSymbol(u"(");
                if (tablePlace && isTableName(at(i)) && !keywords().contains(at(i).text.toUpper()))
                    tables.insert(at(i).text.toUpper());
            }
        }
        return tables;
    }

    // LIKE and its pattern, Jet's * and ? written as the engine's % and _.
    std::optional<qsizetype> like(qsizetype begin, qsizetype end, QList<Piece> *pieces)
    {
        // The operator comes from the target because Jet's LIKE ignores letter case.
        pieces->append({Piece::Kind::Keyword, m_target.likeOperator()});
        // A lone text pattern is converted while translating. When a symbol such as & follows the
        // text, the pattern is an expression and is converted at run time instead.
        if (has(begin, end) && at(begin).kind == JetToken::Kind::String && !patternContinues(begin + 1, end)) {
            const auto pattern = likePattern(at(begin).text);
            if (!pattern)
                return std::nullopt;
            pieces->append({Piece::Kind::Operand, *pattern});
            return begin + 1;
        }
        // The expression pattern runs up to the next comma, comparison or keyword outside
        // parentheses. In LIKE x & '*' AND y, it stops before AND.
        const qsizetype patternEnd = firstOutsideParentheses(begin, end, [this, end](qsizetype i) {
            return at(i).isSymbol(u",") || comparisons().contains(at(i).text) || isKeyword(i, end);
        });
        if (patternEnd == begin)
            return fail(u"LIKE has no pattern"_s);
        const auto pattern = sequence(begin, patternEnd);
        if (!pattern)
            return std::nullopt;
        pieces->append({Piece::Kind::Operand,
                        u"REPLACE(REPLACE(%1, '*', '%'), '?', '_')"_s.arg(*pattern)});
        return patternEnd;
    }

    bool patternContinues(qsizetype i, qsizetype end) const
    {
        return has(i, end) && at(i).kind == JetToken::Kind::Symbol && !at(i).isSymbol(u",")
               && !at(i).isSymbol(u")") && !comparisons().contains(at(i).text);
    }

    std::optional<QString> likePattern(const QString &jet)
    {
        QString sql;
        bool escaped = false;
        for (qsizetype i = 0; i < jet.size(); ++i) {
            QChar c = jet.at(i);
            if (c == u'[') {
                // [*], [?], [#] and [[] stand for the mark itself
                if (i + 2 >= jet.size() || jet.at(i + 2) != u']')
                    return fail(u"the character list %1 in a LIKE pattern has no counterpart"_s.arg(jet.mid(i)));
                c = jet.at(i + 1);
                i += 2;
            } else if (c == u'*') {
                sql += u'%';
                continue;
            } else if (c == u'?') {
                sql += u'_';
                continue;
            } else if (c == u'#') {
                return fail(u"the digit mark # in a LIKE pattern has no counterpart"_s);
            }
            // The engine's own wildcards and the escape mark are escaped, so 50% becomes '50\%'
            // ESCAPE '\'.
            if (c == u'%' || c == u'_' || c == u'\\') {
                sql += u'\\';
                escaped = true;
            }
            sql += c;
        }
        const QString literal = JetTarget::stringLiteral(sql);
        // ESCAPE is added only when something was escaped, so a plain pattern stays a plain
        // literal.
        return escaped ? literal + u" ESCAPE '\\'"_s : literal;
    }

    std::optional<QString> date(const QString &text)
    {
        // Formats with a time are tried before date-only ones, and the slashed formats put the day
        // first.
        static const QStringList withTime = {u"d/M/yyyy H:m:s"_s, u"d/M/yyyy H:m"_s, u"yyyy-M-d H:m:s"_s,
                                             u"yyyy-M-d H:m"_s};
        static const QStringList dateOnly = {u"d/M/yyyy"_s, u"yyyy-M-d"_s};
        // simplified() collapses runs of spaces, so a date and time typed with extra spaces still
        // matches the single-space formats.
        const QString trimmed = text.simplified();
        for (const QString &format : withTime) {
            const QDateTime value = QDateTime::fromString(trimmed, format);
            if (value.isValid())
                return JetTarget::dateLiteral(value, true);
        }
        for (const QString &format : dateOnly) {
            const QDate value = QDate::fromString(trimmed, format);
            // A date alone is written without its time part.
            if (value.isValid())
                return JetTarget::dateLiteral(QDateTime(value, QTime(0, 0)), false);
        }
        return fail(u"the date #%1# cannot be read"_s.arg(text));
    }

    // Joins the pieces, turning each run with & into the engine's text join.
    std::optional<QString> joined(const QList<Piece> &pieces)
    {
        // Within a run, pieces are joined by single spaces, and each & starts a new operand. a + b
        // & c gives the operands a + b and c, which is why & binds below arithmetic.
        QStringList out;
        QList<Piece> run;
        const auto flush = [&]() -> bool {
            if (run.isEmpty())
                return true;
            // The list starts with one empty operand so the first piece has somewhere to go.
            QStringList operands{QString()};
            bool concat = false;
            for (const Piece &piece : run) {
                if (piece.kind == Piece::Kind::Concat) {
                    concat = true;
                    operands.append(QString());
                } else {
                    operands.last() += (operands.last().isEmpty() ? QString() : u" "_s) + piece.sql;
                }
            }
            run.clear();
            if (!concat) {
                out << operands.first();
                return true;
            }
            // An empty operand means an & stood at the start or end of its run or twice in a row,
            // as in & b or a & & b.
            if (operands.contains(QString())) {
                fail(u"& is missing a side"_s);
                return false;
            }
            out << m_target.concat(operands);
            return true;
        };
        for (const Piece &piece : pieces) {
            if (piece.kind == Piece::Kind::Operand || piece.kind == Piece::Kind::Operator
                || piece.kind == Piece::Kind::Concat) {
                run << piece;
                continue;
            }
            if (!flush())
                return std::nullopt;
            // A comma is attached to the text before it, so the final join gives a, b rather than
            // a , b.
            if (piece.kind == Piece::Kind::Comma && !out.isEmpty())
                out.last() += u',';
            else
                out << piece.sql;
        }
        // The last run has no following piece to end it, so it is flushed here.
        if (!flush())
            return std::nullopt;
        return out.join(u' ');
    }

    const JetTarget &m_target;
    Tokens m_tokens;
    QString m_problem;
};

} // namespace

JetTranslator::JetTranslator(const JetTarget &target)
    : m_target(target)
{
}

JetTranslation JetTranslator::translate(const QString &statement) const
{
    QString problem;
    if (const auto tokens = JetTokenizer::tokenize(statement, &problem)) {
        // This bounds the reader's recursion, which goes one call deeper for each level of
        // parentheses.
        if (JetTokenizer::nestingDepth(*tokens) > JetTokenizer::maxNesting)
            return {statement, false, u"parentheses are nested deeper than %1 levels"_s.arg(JetTokenizer::maxNesting)};
        StatementReader reader(m_target, *tokens);
        if (const auto sql = reader.statement())
            return {*sql, true, {}};
        // A tokenizer failure leaves its own reason in problem; a reader failure replaces it with
        // the reader's reason.
        problem = reader.problem();
    }
    return {statement, false, problem};
}
