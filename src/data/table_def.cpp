/*
 * Turns the compact text form of a table into a TableDef: comma-separated field specs and
 * semicolon-separated index specs. parse splits each list, passes each piece to a regex reader,
 * and stops at the first piece that fails, naming it in *error. jetTypeName and
 * fieldTypeFromJetName both walk typeNames(), so a type added there can be both read and shown.
 */
#include "data/table_def.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

struct TypeName
{
    FieldType type;
    QString name;
};

const QList<TypeName> &typeNames()
{
    static const QList<TypeName> names = {
        {FieldType::Byte, u"Byte"_s},         {FieldType::Integer, u"Integer"_s},
        {FieldType::Long, u"Long"_s},         {FieldType::Single, u"Single"_s},
        {FieldType::Double, u"Double"_s},     {FieldType::Currency, u"Currency"_s},
        {FieldType::Text, u"Text"_s},         {FieldType::Memo, u"Memo"_s},
        {FieldType::Date, u"Date"_s},         {FieldType::LongBinary, u"LongBinary"_s},
        {FieldType::Boolean, u"Boolean"_s},
    };
    return names;
}

std::optional<FieldDef> parseField(const QString &text)
{
    // Accepts a name with or without brackets, a type word, an optional (size) and an optional
    // default with no spaces; "default" may be in any case. For "Amount Currency default 0" the
    // captures are Amount, Currency, empty and 0.
    static const QRegularExpression pattern(
        uR"(^\s*\[?(\w+)\]?\s+(\w+)\s*(?:\(\s*(\d+)\s*\))?\s*(?:default\s+(\S+))?\s*$)"_s,
        QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const auto type = fieldTypeFromJetName(match.captured(2));
    if (!type)
        return std::nullopt;
    // With no size the third capture is empty and toInt() returns 0, which FieldDef keeps as the
    // default length.
    return FieldDef{match.captured(1), *type, match.captured(3).toInt(), match.captured(4)};
}

std::optional<IndexDef> parseIndex(const QString &text)
{
    // This pattern is case-sensitive, so UNIQUE and WHERE count only in upper case. The column
    // list ends at the first ')', and the lazy condition keeps trailing spaces out of capture 4.
    static const QRegularExpression pattern(uR"(^\s*(UNIQUE\s+)?(\w+)\s*\(([^)]*)\)\s*(?:WHERE\s+(.+?))?\s*$)"_s);
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    IndexDef index{match.captured(2), {}, match.hasCaptured(1), match.captured(4)};
    for (const QString &field : match.captured(3).split(u',', Qt::SkipEmptyParts))
        index.fields << field.trimmed();
    // Empty parentheses leave no column, so the index is rejected.
    if (index.fields.isEmpty())
        return std::nullopt;
    return index;
}

} // namespace

std::optional<TableDef> TableDef::parse(const QString &name, const QString &fieldList,
                                        const QString &indexList, QString *error)
{
    TableDef table{name, {}, {}, {}};
    // Empty pieces, such as one after a trailing comma, are skipped, so an empty fieldList gives a
    // table with no fields rather than an error.
    for (const QString &part : fieldList.split(u',', Qt::SkipEmptyParts)) {
        const auto field = parseField(part);
        if (!field) {
            if (error)
                *error = u"%1: cannot read the field \"%2\""_s.arg(name, part.trimmed());
            return std::nullopt;
        }
        table.fields << *field;
    }
    for (const QString &part : indexList.split(u';', Qt::SkipEmptyParts)) {
        const auto index = parseIndex(part);
        if (!index) {
            if (error)
                *error = u"%1: cannot read the index \"%2\""_s.arg(name, part.trimmed());
            return std::nullopt;
        }
        table.indexes << *index;
    }
    return table;
}

const FieldDef *TableDef::field(const QString &fieldName) const
{
    for (const FieldDef &f : fields) {
        if (f.name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return &f;
    }
    return nullptr;
}

QString jetTypeName(FieldType type, int size)
{
    for (const TypeName &entry : typeNames()) {
        if (entry.type == type)
            return type == FieldType::Text ? u"Text(%1)"_s.arg(size > 0 ? size : 255) : entry.name;
    }
    return {};
}

std::optional<FieldType> fieldTypeFromJetName(const QString &name)
{
    for (const TypeName &entry : typeNames()) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return entry.type;
    }
    return std::nullopt;
}
