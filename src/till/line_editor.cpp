/*
 * Applies one cashier edit to one bill line and reports it as Changed, Refused (optionally with a
 * message box) or Failed (with error text). Each call first finds the line in BillLines and strips
 * control characters from the typed text. It then checks the value against EntryBounds built from
 * the config, writes it into the line and reruns LineArithmetic with the caller's VAT rate.
 * Finally it saves the line through store. Quantity edits also check the set's components before
 * the change and report a stock shortage after the save. setUnitPrice follows the same path for a
 * price that has already been parsed.
 */
#include "till/line_editor.h"

#include "core/input_text.h"
#include "data/database.h"
#include "sale/bill_line.h"
#include "sale/bill_lines.h"
#include "sale/line_arithmetic.h"
#include "till/entry_bounds.h"
#include "till/product_catalog.h"
#include "till/sales_context.h"

using namespace Qt::StringLiterals;

namespace {

// Only the status is set here; the callers below add the error or message they need.
LineEditOutcome withStatus(LineEditOutcome::Status status)
{
    LineEditOutcome outcome;
    outcome.status = status;
    return outcome;
}

LineEditOutcome failed(const QString &error)
{
    LineEditOutcome outcome = withStatus(LineEditOutcome::Status::Failed);
    outcome.error = error;
    return outcome;
}

LineEditOutcome lineMissing(const BillLines &lines, int serialNo)
{
    // The collection's own error text comes first, so a failed look-up is reported as that
    // failure. The generic "no line N" text is used only when lastError() is empty.
    return failed(lines.lastError().isEmpty() ? u"There is no line %1 on the bill."_s.arg(serialNo) : lines.lastError());
}

std::optional<double> quantityFrom(const QString &text)
{
    bool ok = false;
    const double quantity = QString(text).remove(u',').trimmed().toDouble(&ok);
    return ok ? std::optional<double>(quantity) : std::nullopt;
}

LineEditOutcome refusedWith(const Refusal &refusal)
{
    LineEditOutcome outcome = withStatus(LineEditOutcome::Status::Refused);
    outcome.message = refusal;
    return outcome;
}

Refusal componentRemarkRefusal()
{
    // The refusal shown when a remark is typed on a line that is a set component.
    return {u"Do not be Permitted to Edit"_s, u"สินค้าจัดชุด\nไม่อนุญาตแก้ไขช่องนี้\nDo not Permit to Edit"_s};
}

Refusal remarkCutNotice()
{
    // The first text is left empty; only the body tells the cashier that the remark was cut.
    return {QString(), u"ช่องหมายเหตุนี้\n ใส่ข้อความได้ไม่เกิน 25 ตัวอักษร"_s};
}

} // namespace

LineEditor::LineEditor(SalesContext &context, BillLines &lines)
    : m_context(context)
    , m_lines(lines)
{
}

LineEditOutcome LineEditor::edit(int serialNo, LineField field, const QString &typed, double vatRate)
{
    // Changes are made on this line and reach the bill only through store; every early return
    // leaves the stored line as it was.
    auto line = m_lines.line(serialNo);
    if (!line)
        return lineMissing(m_lines, serialNo);
    // A bare Refused with no message, returned when the typed text does not parse as a number.
    const LineEditOutcome refused = withStatus(LineEditOutcome::Status::Refused);
    const QString text = InputText::withoutControls(typed);
    // The bounds are read from the config on each call, so a config change takes effect on the
    // next edit.
    const EntryBounds bounds = EntryBounds::fromConfig(m_context.config);

    switch (field) {
    case LineField::Quantity: {
        const auto typedQuantity = quantityFrom(text);
        if (!typedQuantity)
            return refused;
        // From here on the code uses the value that checkQuantity hands back, not the typed
        // number.
        const EntryBounds::Quantity quantity = bounds.checkQuantity(*typedQuantity);
        if (quantity.refusal)
            return refusedWith(*quantity.refusal);
        // The components are looked up before the line is changed, so a database failure here
        // leaves the line untouched. A product that is not a set yields an empty list.
        const auto components = ProductCatalog(m_context.shopDb).setComponents(line->productCode);
        if (!components)
            return failed(m_context.shopDb.lastError());
        // lineRefusal weighs the new quantity together with the unit price and the set's
        // components.
        if (const auto beyond = bounds.lineRefusal(quantity.value, line->unitPrice, *components))
            return refusedWith(*beyond);
        line->quantity = quantity.value;
        LineArithmetic::applyDiscountRate(*line, vatRate);
        // Passing true saves through updateWithSet, which is the path for quantity changes.
        LineEditOutcome outcome = store(*line, true);
        // The shortage check runs after the save with the accepted quantity. It sends whether the
        // config's stockAlert is exactly 1.
        outcome.shortage = StockShortage::checkProduct(m_context.shopDb, m_context.config.stockAlert == 1,
                                                       line->productCode, quantity.value);
        return outcome;
    }
    case LineField::UnitPrice:
    case LineField::DiscountRate:
    case LineField::DiscountAmount: {
        const auto value = Money::fromString(text);
        if (!value)
            return refused;
        if (const auto tooLarge = bounds.amountRefusal(*value))
            return refusedWith(*tooLarge);
        // The value is stored first and then recomputed. A typed discount amount drives
        // applyDiscountAmount; a price or percent change recomputes from the rate.
        if (field == LineField::UnitPrice)
            line->unitPrice = *value;
        else if (field == LineField::DiscountRate)
            line->discount = *value;
        else
            line->discSum = *value;
        if (field == LineField::DiscountAmount)
            LineArithmetic::applyDiscountAmount(*line, vatRate);
        else
            LineArithmetic::applyDiscountRate(*line, vatRate);
        return store(*line, false);
    }
    case LineField::Remark: {
        // Remarks on set components are refused before anything is changed.
        if (line->isSetComponent())
            return refusedWith(componentRemarkRefusal());
        // Text longer than MaxRemarkLength is cut: a 30-character remark keeps its first 25
        // characters.
        line->model = text.left(MaxRemarkLength);
        LineEditOutcome outcome = store(*line, false);
        // The cut notice is added only when the shortened remark was actually saved.
        if (text.size() > MaxRemarkLength && outcome.status == LineEditOutcome::Status::Changed)
            outcome.message = remarkCutNotice();
        return outcome;
    }
    }
    // Reached only for a LineField value that none of the cases handle.
    return refused;
}

// This mirrors the UnitPrice case of edit but takes Money directly, so there is no text to parse
// or refuse. Only the amount bound applies.
LineEditOutcome LineEditor::setUnitPrice(int serialNo, Money price, double vatRate)
{
    auto line = m_lines.line(serialNo);
    if (!line)
        return lineMissing(m_lines, serialNo);
    if (const auto tooLarge = EntryBounds::fromConfig(m_context.config).amountRefusal(price))
        return refusedWith(*tooLarge);
    line->unitPrice = price;
    LineArithmetic::applyDiscountRate(*line, vatRate);
    return store(*line, false);
}

LineEditOutcome LineEditor::store(const BillLine &line, bool scaleSet)
{
    // scaleSet chooses updateWithSet for quantity edits and update for everything else. A failed
    // save returns the collection's lastError().
    if (!(scaleSet ? m_lines.updateWithSet(line) : m_lines.update(line)))
        return failed(m_lines.lastError());
    return withStatus(LineEditOutcome::Status::Changed);
}
