#pragma once

#include "printing/field_ref.h"

#include <QList>
#include <QString>

#include <optional>

// The text of a template item: literal parts and placeholders in braces, such as
// "เลขที่ {SaleOrder.txtId}", "{SaleOrder.FinalTotal:##,##0.00}", "{sum(SaleOrderDetails.TotalAmount)}",
// "{Page}", "{Pages}" and "{Today:thai-long}". "{{" and "}}" stand for literal braces.
class TextExpression
{
public:
    struct Part
    {
        enum class Kind { Literal, Field, Sum, Count, Page, Pages, Today };
        Kind kind = Kind::Literal;
        QString literal;
        FieldRef field;
        QString format;     // number pattern or date form after the colon; empty for none
    };

    // nullopt with the reason in *error when a brace is unmatched or a placeholder unknown.
    static std::optional<TextExpression> parse(const QString &text, QString *error);

    const QList<Part> &parts() const { return m_parts; }
    // Every database field that the text reads, in order, aggregates included.
    QList<FieldRef> fields() const;
    bool hasAggregate() const;
    bool usesPageCount() const;

private:
    QList<Part> m_parts;
};
