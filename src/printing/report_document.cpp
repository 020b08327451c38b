/*
 * Measures and lists what a laid-out page holds. boundsOf gives each placed item's extent,
 * widening lines and boxes by half their pen thickness, and usedRectMm unites these extents. texts
 * picks out the text items and orders them by top, then left.
 */
#include "printing/report_document.h"

namespace {

QRectF boundsOf(const PlacedItem &item)
{
    return std::visit(
        [](const auto &placed) -> QRectF {
            using T = std::decay_t<decltype(placed)>;
            if constexpr (std::is_same_v<T, PlacedLine>) {
                // A 0.2 mm line from (10,5) to (10,20) gives x 9.9 to 10.1 and y 4.9 to 20.1.
                // normalized handles lines drawn upward or leftward.
                const double half = placed.thicknessMm / 2;
                return QRectF(placed.lineMm.p1(), placed.lineMm.p2()).normalized().adjusted(-half, -half, half, half);
            } else if constexpr (std::is_same_v<T, PlacedBox>) {
                const double half = placed.thicknessMm / 2;
                return placed.rectMm.adjusted(-half, -half, half, half);
            } else {
                return placed.rectMm;
            }
        },
        item);
}

} // namespace

QRectF ReportPage::usedRectMm() const
{
    QRectF used;
    for (const PlacedItem &item : items)
        used = used.isNull() ? boundsOf(item) : used.united(boundsOf(item));
    return used;
}

QStringList ReportPage::texts() const
{
    QList<const PlacedText *> placed;
    for (const PlacedItem &item : items) {
        if (const auto *text = std::get_if<PlacedText>(&item))
            placed << text;
    }
    // A stable sort, so texts at the same position keep their drawing order.
    std::stable_sort(placed.begin(), placed.end(), [](const PlacedText *a, const PlacedText *b) {
        return a->rectMm.top() < b->rectMm.top()
               || (a->rectMm.top() == b->rectMm.top() && a->rectMm.left() < b->rectMm.left());
    });
    QStringList result;
    for (const PlacedText *text : placed)
        result << text->text;
    return result;
}
