#pragma once

#include "core/money.h"
#include "till/line_edit_outcome.h"

#include <QString>

class BillLines;
struct BillLine;
struct SalesContext;

// Changes to single lines of the bill: typed into the grid or chosen in the price picker.
class LineEditor
{
public:
    // Remarks longer than this are cut.
    static constexpr int MaxRemarkLength = 25;

    LineEditor(SalesContext &context, BillLines &lines);

    // Applies text typed into a column of line serialNo: numbers for every column but the
    // remark. A new quantity, price or discount percent recomputes the discount amount,
    // total and VAT, and a set's quantity carries to its components; a typed discount
    // amount clears the percent.
    LineEditOutcome edit(int serialNo, LineField field, const QString &typed, double vatRate);
    // The unit price chosen in the price picker.
    LineEditOutcome setUnitPrice(int serialNo, Money price, double vatRate);

private:
    LineEditOutcome store(const BillLine &line, bool scaleSet);

    SalesContext &m_context;
    BillLines &m_lines;
};
