/*
 * Turns bill lines into the customer screen's rows and picks the screen that screen appears on.
 */
#include "till/customer_screen_content.h"

#include "core/number_format.h"

using namespace Qt::StringLiterals;

namespace CustomerScreenContent {

QList<CustomerScreenLine> linesOf(const QList<BillLine> &lines, int qtyDecimals)
{
    QList<CustomerScreenLine> shown;
    for (const BillLine &line : lines) {
        if (line.isSetComponent())
            continue;
        // Quantity 2 with 0 decimals and units "box" gives "2 box"; with empty units trimmed()
        // drops the trailing blank.
        const QString quantity = QString::number(line.quantity, 'f', qtyDecimals) + u' ' + line.units;
        shown << CustomerScreenLine{line.productName, quantity.trimmed(),
                                    NumberFormat::withPattern(line.totalAmount, u"##,##0.00"_s)};
    }
    return shown;
}

std::optional<int> screenFor(int chosen, int screenCount, int tillScreen)
{
    const int index = chosen - 1;
    // chosen 2 gives index 1, which is refused when tillScreen is also 1.
    if (screenCount < 2 || index < 0 || index >= screenCount || index == tillScreen)
        return std::nullopt;
    return index;
}

} // namespace CustomerScreenContent
