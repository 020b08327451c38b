#pragma once

#include "money.h"
#include "sales_checks.h"
#include "stock_shortage.h"

#include <QString>

#include <optional>

class BillLines;
struct BillLine;
struct SalesContext;

// The bill-grid columns a cashier may change.
enum class LineField { Quantity, UnitPrice, DiscountRate, DiscountAmount, Remark };

// What a change typed into the bill grid came to.
struct LineEditOutcome
{
    enum class Status {
        Changed,  // the line was changed; the bill totals need recomputing
        Refused,  // the old value stays; show message when there is one
        Failed,   // error says why; the line is unchanged
    };

    Status status = Status::Failed;
    std::optional<Refusal> message;         // an error box to show (an empty title takes the window's)
    std::optional<StockShortage> shortage;  // show the shortage notice; the change went on
    QString error;
};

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
    LineEditOutcome edit(int serialNo, LineField field, const QString &text, double vatRate);
    // The unit price chosen in the price picker.
    LineEditOutcome setUnitPrice(int serialNo, Money price, double vatRate);

private:
    LineEditOutcome store(const BillLine &line, bool scaleSet);

    SalesContext &m_context;
    BillLines &m_lines;
};
