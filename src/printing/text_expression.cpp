/*
 * Parses a template item's text into parts in one left-to-right pass. Literal characters are
 * gathered into a run, and each braced placeholder is handed to parsePlaceholder. parsePlaceholder
 * decides between Page, Pages, Today, sum, count and a plain field, and keeps whatever follows the
 * first colon as the format. The query methods only scan the finished parts.
 */
#include "printing/text_expression.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

using Part = TextExpression::Part;

std::optional<Part> parsePlaceholder(const QString &inside, QString *error)
{
    // The argument is everything between the parentheses with no ')' inside it; "SUM(T.F)" matches
    // as well, since case is ignored.
    static const QRegularExpression aggregate(uR"(^(sum|count)\s*\(([^)]*)\)$)"_s,
                                              QRegularExpression::CaseInsensitiveOption);
    // Only the first colon splits the text: "T.F:a:b" gives the name "T.F" and the format "a:b".
    const qsizetype colon = inside.indexOf(u':');
    const QString name = (colon < 0 ? inside : inside.left(colon)).trimmed();
    Part part;
    part.format = colon < 0 ? QString() : inside.mid(colon + 1).trimmed();

    if (name.compare(u"Page"_s, Qt::CaseInsensitive) == 0) {
        part.kind = Part::Kind::Page;
        return part;
    }
    if (name.compare(u"Pages"_s, Qt::CaseInsensitive) == 0) {
        part.kind = Part::Kind::Pages;
        return part;
    }
    if (name.compare(u"Today"_s, Qt::CaseInsensitive) == 0) {
        part.kind = Part::Kind::Today;
        return part;
    }
    // A name that is not one of the three words is a field, unless it reads sum(...) or
    // count(...), in which case only the inner text is parsed as the field.
    QString fieldText = name;
    part.kind = Part::Kind::Field;
    if (const auto match = aggregate.match(name); match.hasMatch()) {
        part.kind = match.captured(1).compare(u"sum"_s, Qt::CaseInsensitive) == 0 ? Part::Kind::Sum
                                                                                  : Part::Kind::Count;
        fieldText = match.captured(2);
    }
    part.field = FieldRef::parse(fieldText);
    // An aggregate whose inner text is not a valid field is refused here as well, so every Field,
    // Sum and Count part carries a valid field.
    if (!part.field.isValid()) {
        *error = u"\"{%1}\" is neither a field written as Table.Field nor one of "
                 "{Page}, {Pages}, {Today}, {sum(Table.Field)}, {count(Table.Field)}"_s.arg(inside);
        return std::nullopt;
    }
    return part;
}

void appendLiteral(QList<Part> &parts, const QString &text)
{
    // Empty runs add no part, so two adjacent placeholders have nothing between them and an empty
    // text gives no parts.
    if (text.isEmpty())
        return;
    if (!parts.isEmpty() && parts.last().kind == Part::Kind::Literal)
        parts.last().literal += text;
    else
        parts << Part{Part::Kind::Literal, text, {}, {}};
}

} // namespace

std::optional<TextExpression> TextExpression::parse(const QString &text, QString *error)
{
    TextExpression expression;
    QString literal;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A doubled brace is one literal brace and skips the second. "}}}" gives one "}" and then
        // fails on the third.
        const bool doubled = i + 1 < text.size() && text.at(i + 1) == c;
        if ((c == u'{' || c == u'}') && doubled) {
            literal += c;
            ++i;
            continue;
        }
        if (c == u'}') {
            *error = u"a \"}\" without its \"{\" at character %1 of \"%2\" (write \"}}\" for a brace)"_s
                         .arg(i + 1).arg(text);
            return std::nullopt;
        }
        if (c != u'{') {
            literal += c;
            continue;
        }
        // A placeholder ends at the first "}" after its "{", so a "{" inside it becomes part of
        // the placeholder text.
        const qsizetype close = text.indexOf(u'}', i + 1);
        if (close < 0) {
            *error = u"a \"{\" without its \"}\" in \"%1\" (write \"{{\" for a brace)"_s.arg(text);
            return std::nullopt;
        }
        const auto part = parsePlaceholder(text.mid(i + 1, close - i - 1), error);
        if (!part)
            return std::nullopt;
        // The literal gathered so far is flushed before the placeholder, so parts keep the order
        // they have in the text.
        appendLiteral(expression.m_parts, literal);
        literal.clear();
        expression.m_parts << *part;
        // i lands on the closing brace, and the loop's ++i then moves past it.
        i = close;
    }
    appendLiteral(expression.m_parts, literal);
    return expression;
}

// Only parts with a valid field are kept; parsePlaceholder sets a field only on Field, Sum and
// Count parts.
QList<FieldRef> TextExpression::fields() const
{
    QList<FieldRef> result;
    for (const Part &part : m_parts) {
        if (part.field.isValid())
            result << part.field;
    }
    return result;
}

bool TextExpression::hasAggregate() const
{
    return std::any_of(m_parts.cbegin(), m_parts.cend(), [](const Part &part) {
        return part.kind == Part::Kind::Sum || part.kind == Part::Kind::Count;
    });
}

bool TextExpression::usesPageCount() const
{
    return std::any_of(m_parts.cbegin(), m_parts.cend(),
                       [](const Part &part) { return part.kind == Part::Kind::Pages; });
}
