/*
 * Turns a template and its loaded data into pages of placed items. Layouter::run walks the detail
 * rows in order. Before each row it closes group footers and opens group headers from the
 * outermost group whose field changed, precomputed by findGroupChanges, and then places the detail
 * band. placeBand lays a band out with layBand and starts a new page when the band does not fit
 * above the page footer; startPage and finishPage add the report header, page header and page
 * footer. Texts are measured on a 1200 dpi image, and the total page count is written in after the
 * last page.
 */
#include "printing/report_layouter.h"

#include "core/failure_log.h"
#include "printing/report_fonts.h"
#include "printing/value_format.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextLayout>

#include <algorithm>
#include <deque>

using namespace Qt::StringLiterals;

namespace {

using Part = TextExpression::Part;

// Stands for the page count until the last page is known.
const QChar PageCountMark(0xE000);
// Absorbs rounding, so a band ending exactly at the limit still fits.
constexpr double ToleranceMm = 0.001;
// Texts are measured as on a 1200 dpi device, the resolution the PDF files are written at.
constexpr int MeasureDpi = 1200;
// About 47.24 dots per millimetre; converts widths in millimetres to the units the measuring
// metrics use.
constexpr double MeasureDotsPerMm = MeasureDpi / 25.4;

// What a band's fields read: the row shown, and the rows that sums and counts run over.
struct Scope
{
    // The defaults, row -1 with first 0 and last -1, mean no row at all, so sums and counts over
    // them run zero times.
    int row = -1;
    int first = 0;
    int last = -1;
};

struct MeasuredFont
{
    ReportFont wanted;
    QFont font;
    // Built against the 1200 dpi measuring image, so its widths are in that image's dots.
    QFontMetricsF metrics;
    double lineSpacingMm = 0;
};

struct LaidBand
{
    double heightMm = 0;
    QList<PlacedItem> items;    // relative to the band's top-left corner
};

struct ResolvedText
{
    QString text;
    // hasFields and anyValue together decide hideIfEmpty in layText.
    bool hasFields = false;
    bool anyValue = false;      // some field is neither empty nor zero
};

PlacedItem moved(PlacedItem item, QPointF offset)
{
    std::visit(
        [&](auto &placed) {
            using T = std::decay_t<decltype(placed)>;
            // Lines move their end points; every other item moves its rectangle.
            if constexpr (std::is_same_v<T, PlacedLine>)
                placed.lineMm.translate(offset);
            else
                placed.rectMm.translate(offset);
        },
        item);
    return item;
}

double bottomOf(const PlacedItem &item)
{
    return std::visit(
        [](const auto &placed) -> double {
            using T = std::decay_t<decltype(placed)>;
            if constexpr (std::is_same_v<T, PlacedLine>)
                return std::max(placed.lineMm.y1(), placed.lineMm.y2());
            else
                return placed.rectMm.bottom();
        },
        item);
}

bool isZeroOrEmpty(const QVariant &value)
{
    // Whitespace-only text counts as empty, and "0.00" counts as zero. Text such as "abc" does not
    // parse as a number and so counts as a value.
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return true;
    bool numeric = false;
    const double number = value.toDouble(&numeric);
    return numeric && number == 0;
}

QRectF fitted(const QSizeF &image, const QRectF &box)
{
    // Centres the scaled size in the box. A 200×100 image in a 50×50 box becomes 50×25, placed
    // 12.5 mm below the box top.
    const QSizeF size = image.scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.left() + (box.width() - size.width()) / 2, box.top() + (box.height() - size.height()) / 2,
                  size.width(), size.height());
}

class Layouter
{
public:
    Layouter(const ReportTemplate &report, const ReportData &data, QDate today);

    ReportDocument run();

private:
    // page flow
    void startPage();
    void finishPage();
    void placeBand(const Band &band, const Scope &scope, double keepWithMm = 0);
    void append(const LaidBand &laid, double top);
    double limitMm() const;

    // groups
    void findGroupChanges();
    int firstChangedGroup(int row) const;
    int groupEnd(int level, int row) const;
    void openGroups(int from, int row);
    void closeGroups(int from, int lastRow);

    // one band
    LaidBand layBand(const Band &band, const Scope &scope);
    double layItem(const ReportItem &item, const Scope &scope, double shiftMm, QList<PlacedItem> &out);
    double layText(const ReportItem &item, const Scope &scope, const QRectF &rect, QList<PlacedItem> &out);
    void layImage(const ReportItem &item, const Scope &scope, const QRectF &rect, QList<PlacedItem> &out);
    ResolvedText resolve(const TextExpression &text, const Scope &scope) const;
    QString aggregate(const Part &part, const Scope &scope) const;
    QStringList wrapped(const QString &text, const MeasuredFont &font, double widthMm) const;
    const MeasuredFont &measured(const ReportFont &wanted);
    QImage imageFor(const ReportItem &item, const Scope &scope);
    const QList<const ReportItem *> &itemsByTop(const Band &band);

    const ReportTemplate &m_report;
    const ReportData &m_data;
    // per row, the outermost group level whose field differs from the row before; read once
    QList<int> m_changedAt;
    const QDate m_today;
    QImage m_measureDevice;
    std::deque<MeasuredFont> m_fonts;     // a deque keeps the references handed out valid
    QHash<QString, QImage> m_images;
    // The sorted items of each band, cached by the band's address; the bands live in m_report.
    QHash<const Band *, QList<const ReportItem *>> m_itemOrder;

    ReportDocument m_document;
    // The current vertical position on the page, in millimetres from the paper's top.
    double m_y = 0;
    // Stays true until a body band is placed on the page. A band that does not fit on such a page
    // is cut rather than moved to another page.
    bool m_bodyEmpty = true;
    // The last detail row placed, -1 before the first.
    int m_lastRow = -1;
    // The first detail row of the current page; page header and footer sums start here.
    int m_pageFirstRow = 0;
    // The first row of each open group, by level; group footer sums start here.
    QList<int> m_groupStart;
};

Layouter::Layouter(const ReportTemplate &report, const ReportData &data, QDate today)
    : m_report(report), m_data(data), m_today(today), m_measureDevice(1, 1, QImage::Format_ARGB32)
{
    // 1200 / 0.0254 ≈ 47244.09, stored as 47244 dots per metre.
    const int dotsPerMeter = qRound(MeasureDpi / 0.0254);
    m_measureDevice.setDotsPerMeterX(dotsPerMeter);
    m_measureDevice.setDotsPerMeterY(dotsPerMeter);
    m_groupStart.fill(0, report.groups.size());
}

ReportDocument Layouter::run()
{
    m_document.title = m_report.title;
    // The first page is started before any row, so the report header and page header come first.
    startPage();
    const int rows = m_data.rowCount();
    findGroupChanges();
    for (int row = 0; row < rows; ++row) {
        // Row 0 has level 0, so every group opens for it. A level equal to the number of groups
        // means no group changed.
        const int changed = m_changedAt.at(row);
        // Footers of the changed levels close, over the previous row, before the headers of the
        // same levels open.
        if (row > 0)
            closeGroups(changed, row - 1);
        openGroups(changed, row);
        placeBand(m_report.detail, Scope{row, row, row});
        m_lastRow = row;
    }
    if (rows > 0)
        closeGroups(0, rows - 1);
    // The report footer sums over every row. With no rows, first 0 and last -1 give empty sums,
    // and row -1 reads null.
    placeBand(m_report.reportFooter, Scope{m_lastRow, 0, rows - 1});
    finishPage();
    // The reference is resolved only after layout, reading row 0 and summing over every row.
    m_document.reference = resolve(m_report.reference, Scope{0, 0, rows - 1}).text;

    // Every page is known now, so the mark each text carries becomes the final count, e.g. "3".
    if (m_report.usesPageCount()) {
        const QString count = QString::number(m_document.pages.size());
        for (ReportPage &page : m_document.pages) {
            for (PlacedItem &item : page.items) {
                if (auto *text = std::get_if<PlacedText>(&item))
                    text->text.replace(PageCountMark, count);
            }
        }
    }
    return std::move(m_document);
}

double Layouter::limitMm() const
{
    const PageSetup &page = m_report.page;
    // The top of the page footer's area. Height 297, bottom margin 10 and a 15 mm footer give 272.
    return page.heightMm() - page.marginsMm.bottom() - m_report.pageFooter.heightMm;
}

void Layouter::startPage()
{
    const PageSetup &page = m_report.page;
    m_document.pages.append(ReportPage{QSizeF(page.widthMm(), page.heightMm()), {}});
    m_y = page.marginsMm.top();
    m_bodyEmpty = true;
    // The page's first row is the one after the last row placed.
    m_pageFirstRow = m_lastRow + 1;
    if (m_document.pages.size() == 1) {
        // The report header goes only on the first page, through placeBand, so it counts as body.
        placeBand(m_report.reportHeader, Scope{0, 0, m_data.rowCount() - 1});
    }
    // The page header is appended directly, so it never breaks a page and leaves m_bodyEmpty true.
    // Its first row lies past its last, so its sums run over no rows.
    const LaidBand header = layBand(m_report.pageHeader, Scope{m_lastRow + 1, m_pageFirstRow, m_lastRow});
    append(header, m_y);
    m_y += header.heightMm;
}

void Layouter::finishPage()
{
    const PageSetup &page = m_report.page;
    ReportPage &current = m_document.pages.last();
    // Footer sums run over this page's detail rows, e.g. rows 20 to 39.
    const LaidBand footer = layBand(m_report.pageFooter, Scope{m_lastRow, m_pageFirstRow, m_lastRow});
    // On roll paper the footer follows the body directly and the page is cut to the content's
    // height.
    if (page.isRoll()) {
        append(footer, m_y);
        current.sizeMm.setHeight(m_y + footer.heightMm + page.marginsMm.bottom());
    } else {
        // On fixed paper the footer is pinned to the bottom margin.
        append(footer, page.heightMm() - page.marginsMm.bottom() - footer.heightMm);
    }
}

void Layouter::placeBand(const Band &band, const Scope &scope, double keepWithMm)
{
    if (band.isEmpty())
        return;
    LaidBand laid = layBand(band, scope);
    // keepWithMm asks for extra room beyond the band, e.g. a group header plus one detail band. A
    // page holding no body is never broken.
    if (m_y + laid.heightMm + keepWithMm > limitMm() + ToleranceMm && !m_bodyEmpty) {
        finishPage();
        startPage();
        // Laid out again because a {Page} field now shows the new page number.
        laid = layBand(band, scope);    // again, for a {Page} in it
    }
    const double room = limitMm() - m_y;
    if (laid.heightMm > room + ToleranceMm) {
        // a band grown taller than a whole page keeps what fits
        laid.items.removeIf([&](const PlacedItem &item) { return bottomOf(item) > room + ToleranceMm; });
        laid.heightMm = room;
    }
    append(laid, m_y);
    m_y += laid.heightMm;
    m_bodyEmpty = false;
}

void Layouter::append(const LaidBand &laid, double top)
{
    const QPointF offset(m_report.page.marginsMm.left(), top);
    ReportPage &page = m_document.pages.last();
    for (const PlacedItem &item : laid.items)
        page.items << moved(item, offset);
}

void Layouter::findGroupChanges()
{
    const int rows = m_data.rowCount();
    m_changedAt.resize(rows);
    for (int row = 0; row < rows; ++row)
        m_changedAt[row] = row == 0 ? 0 : firstChangedGroup(row);
}

int Layouter::firstChangedGroup(int row) const
{
    for (int level = 0; level < m_report.groups.size(); ++level) {
        const FieldRef &field = m_report.groups.at(level).field;
        // The outermost differing level is returned, even when inner levels are equal; values are
        // compared as QVariants.
        if (m_data.value(field, row) != m_data.value(field, row - 1))
            return level;
    }
    // No group field changed, so openGroups and closeGroups open and close nothing.
    return int(m_report.groups.size());
}

// The last row of the group at `level` that starts at or before row.
int Layouter::groupEnd(int level, int row) const
{
    // Walks forward until a row whose change level is at or outside this level. With m_changedAt
    // [0,2,1,2,0], level 1 from row 0 stops before row 2 and returns 1.
    int end = row;
    while (end + 1 < m_data.rowCount()) {
        if (m_changedAt.at(end + 1) <= level)
            break;
        ++end;
    }
    return end;
}

void Layouter::openGroups(int from, int row)
{
    for (int level = from; level < m_report.groups.size(); ++level) {
        const ReportGroup &group = m_report.groups.at(level);
        m_groupStart[level] = row;
        // No break is made on the first row or on a page that holds no body yet.
        if (group.newPage && !m_bodyEmpty && row > 0) {
            finishPage();
            startPage();
        }
        // The header's sums cover its whole group, and the header is kept with room for one detail
        // band.
        placeBand(group.header, Scope{row, row, groupEnd(level, row)}, m_report.detail.heightMm);
    }
}

void Layouter::closeGroups(int from, int lastRow)
{
    // Innermost level first, so inner footers come before outer ones.
    for (int level = int(m_report.groups.size()) - 1; level >= from; --level)
        placeBand(m_report.groups.at(level).footer, Scope{lastRow, m_groupStart.at(level), lastRow});
}

const QList<const ReportItem *> &Layouter::itemsByTop(const Band &band)
{
    auto found = m_itemOrder.find(&band);
    if (found == m_itemOrder.end()) {
        QList<const ReportItem *> items;
        for (const ReportItem &item : band.items)
            items << &item;
        // A stable sort by top; items with the same top keep template order.
        std::stable_sort(items.begin(), items.end(), [](const ReportItem *a, const ReportItem *b) {
            return a->rectMm.top() < b->rectMm.top();
        });
        found = m_itemOrder.insert(&band, items);
    }
    return *found;
}

// An item that grows (a wrapped text) pushes down the items that start below its bottom;
// the band grows by the largest push.
LaidBand Layouter::layBand(const Band &band, const Scope &scope)
{
    LaidBand laid;
    if (band.isEmpty())
        return laid;
    struct Done
    {
        double bottomMm;
        double pushMm;
    };
    QList<Done> done;
    double largestPush = 0;
    // kept per item, so that the drawing order stays the template's order
    QList<QList<PlacedItem>> placed(band.items.size());
    for (const ReportItem *item : itemsByTop(band)) {
        double shift = 0;
        // An item is pushed down by the largest push of any item ending at or above its top. If
        // item A (0–5 mm) grows by 4, item B at 6 mm moves down 4.
        for (const Done &above : std::as_const(done)) {
            if (above.bottomMm <= item->rectMm.top() + ToleranceMm)
                shift = std::max(shift, above.pushMm);
        }
        const double growth = layItem(*item, scope, shift, placed[item - band.items.constData()]);
        // The item's unshifted bottom is recorded, because the tops it is compared with are
        // unshifted too.
        done << Done{item->rectMm.bottom(), shift + growth};
        largestPush = std::max(largestPush, shift + growth);
    }
    for (const QList<PlacedItem> &items : std::as_const(placed))
        laid.items << items;
    // The band grows by the largest push of any item.
    laid.heightMm = band.heightMm + largestPush;
    return laid;
}

double Layouter::layItem(const ReportItem &item, const Scope &scope, double shiftMm, QList<PlacedItem> &out)
{
    const QRectF rect = item.rectMm.translated(0, shiftMm);
    switch (item.kind) {
    case ReportItem::Kind::Text:
        // The growth is the height the text used minus its rectangle's height.
        return layText(item, scope, rect, out) - rect.height();
    case ReportItem::Kind::Line:
        out << PlacedLine{QLineF(rect.topLeft(), rect.bottomRight()), item.thicknessMm, item.lineStyle};
        return 0;
    case ReportItem::Kind::Box:
        out << PlacedBox{rect, item.thicknessMm, item.lineStyle, item.fill};
        return 0;
    case ReportItem::Kind::Image:
        layImage(item, scope, rect, out);
        return 0;
    }
    return 0;
}

// Returns the height the text takes: its rectangle's, or more when wrapped lines need it.
double Layouter::layText(const ReportItem &item, const Scope &scope, const QRectF &rect, QList<PlacedItem> &out)
{
    const ResolvedText resolved = resolve(item.text, scope);
    // A hidden text draws nothing but keeps its rectangle's height, so items below it do not move
    // up.
    if (item.hideIfEmpty && resolved.hasFields && !resolved.anyValue)
        return rect.height();
    const MeasuredFont &font = measured(item.font);
    QString text = resolved.text;
    // Windows line ends become single newlines before the text is split into paragraphs.
    text.replace(u"\r\n"_s, u"\n"_s);
    if (!item.wrap) {
        text.replace(u'\n', u' ');
        // Without wrapping, the text is one line. Its width is converted to measuring dots, and
        // the text is cut with an ellipsis to fit.
        const QString line = font.metrics.elidedText(text, Qt::ElideRight, rect.width() * MeasureDotsPerMm);
        out << PlacedText{rect, line, font.font, item.alignment};
        return rect.height();
    }
    QStringList lines = wrapped(text, font, rect.width());
    // empty lines at the end take no room: a field that is often empty may stand on a line of its own
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Lines stack at line-spacing intervals from the rectangle's top.
        const QRectF lineRect(rect.left(), rect.top() + i * font.lineSpacingMm, rect.width(), font.lineSpacingMm);
        out << PlacedText{lineRect, lines.at(i), font.font, item.alignment};
    }
    // A 5 mm rectangle holding 3 lines of 4.2 mm takes 12.6 mm, a growth of 7.6 mm.
    return std::max(rect.height(), lines.size() * font.lineSpacingMm);
}

QStringList Layouter::wrapped(const QString &text, const MeasuredFont &font, double widthMm) const
{
    QStringList lines;
    for (const QString &paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font.font, &m_measureDevice);
        QTextOption option;
        // Breaks at word boundaries, or anywhere inside a word too long for the width.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(widthMm * MeasureDotsPerMm);
            const QString piece = paragraph.mid(line.textStart(), line.textLength());
            // Trimming removes the space left at a break, and eliding keeps any line from running
            // past the width.
            lines << font.metrics.elidedText(piece.trimmed(), Qt::ElideRight, widthMm * MeasureDotsPerMm);
        }
        layout.endLayout();
        if (paragraph.isEmpty())
            lines << QString();
    }
    return lines;
}

void Layouter::layImage(const ReportItem &item, const Scope &scope, const QRectF &rect, QList<PlacedItem> &out)
{
    const QImage image = imageFor(item, scope);
    if (image.isNull())
        return;
    // With keepAspect the picture is fitted and centred; otherwise it is stretched to the
    // rectangle.
    out << PlacedImage{item.keepAspect ? fitted(image.size(), rect) : rect, image};
}

QImage Layouter::imageFor(const ReportItem &item, const Scope &scope)
{
    const bool fromFile = !item.imageFile.isEmpty();
    // An image file, when named, takes precedence over the image field.
    const QVariant value = fromFile ? QVariant() : m_data.value(item.imageField, scope.row);
    const QByteArray bytes = value.toByteArray();
    if (!fromFile && bytes.isEmpty())
        return {};
    // The key is the file path or a hash of the bytes, so a picture repeated on every row is
    // decoded once.
    const QString key = fromFile ? item.imageFile : QString::number(qHash(bytes));
    if (const auto cached = m_images.constFind(key); cached != m_images.cend())
        return *cached;
    const QImage image = fromFile ? QImage(item.imageFile) : QImage::fromData(bytes);
    // An unreadable picture is logged and cached as null, so it is logged once per key and drawn
    // nowhere.
    if (image.isNull()) {
        FailureLog::record(u"Report %1, %2: drawing a picture"_s.arg(m_report.filePath, item.origin),
                           fromFile ? u"%1 is not a picture file that can be read"_s.arg(item.imageFile)
                                    : u"%1 holds no picture that can be read"_s.arg(item.imageField.text()));
    }
    m_images.insert(key, image);
    return image;
}

ResolvedText Layouter::resolve(const TextExpression &text, const Scope &scope) const
{
    ResolvedText result;
    for (const Part &part : text.parts()) {
        switch (part.kind) {
        case Part::Kind::Literal:
            result.text += part.literal;
            break;
        case Part::Kind::Field: {
            const QVariant value = m_data.value(part.field, scope.row);
            result.hasFields = true;
            result.anyValue = result.anyValue || !isZeroOrEmpty(value);
            result.text += ValueFormat::format(value, m_data.type(part.field), part.format);
            break;
        }
        case Part::Kind::Sum:
        case Part::Kind::Count: {
            const QString value = aggregate(part, scope);
            result.hasFields = true;
            // Formatted totals are checked the same way. A total that does not parse as a number
            // counts as a value.
            result.anyValue = result.anyValue || !isZeroOrEmpty(value);
            result.text += value;
            break;
        }
        case Part::Kind::Page:
            // The page count so far is the current page's number. This is why placeBand lays a
            // band out again after a break.
            result.text += QString::number(m_document.pages.size());
            break;
        case Part::Kind::Pages:
            // The mark is replaced with the final page count in run.
            result.text += PageCountMark;
            break;
        case Part::Kind::Today:
            result.text += ValueFormat::format(m_today, part.format);
            break;
        }
    }
    return result;
}

QString Layouter::aggregate(const Part &part, const Scope &scope) const
{
    if (part.kind == Part::Kind::Count) {
        int count = 0;
        // Counts the rows in scope whose value is not null.
        for (int row = scope.first; row <= scope.last; ++row)
            count += m_data.value(part.field, row).isNull() ? 0 : 1;
        // Without a format, the count is a plain number.
        return part.format.isEmpty() ? QString::number(count)
                                     : ValueFormat::format(QVariant(count), FieldType::Long, part.format);
    }
    Money sum;
    for (int row = scope.first; row <= scope.last; ++row)
        sum += Money::fromVariant(m_data.value(part.field, row));
    return ValueFormat::format(sum, part.format);
}

const MeasuredFont &Layouter::measured(const ReportFont &wanted)
{
    // A linear search over the fonts already measured. A match returns a reference that stays
    // valid because the fonts are kept in a deque.
    for (const MeasuredFont &font : std::as_const(m_fonts)) {
        if (font.wanted == wanted)
            return font;
    }
    const QFont font = ReportFonts::resolve(wanted);
    const QFontMetricsF metrics(font, &m_measureDevice);
    // Line spacing is converted from measuring dots to millimetres.
    m_fonts.push_back(MeasuredFont{wanted, font, metrics, metrics.lineSpacing() / MeasureDotsPerMm});
    return m_fonts.back();
}

} // namespace

namespace ReportLayouter {

ReportDocument layOut(const ReportTemplate &report, const ReportData &data, QDate today)
{
    // Each call lays out with a fresh Layouter, which holds references to report and data for the
    // length of the call.
    return Layouter(report, data, today).run();
}

} // namespace ReportLayouter
