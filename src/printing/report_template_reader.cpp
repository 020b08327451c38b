/*
 * Reads a report template from JSON text into a ReportTemplate. ReportTemplateReader::read checks
 * that the file exists, is at most 4 MiB and can be opened. parse then turns the bytes into JSON,
 * telling a template with a typing slip apart from a foreign file. TemplateParser checks the
 * format name and version, then reads the page, the base font, the data source, the five fixed
 * bands and the groups. Last, it checks that the bands fit a page and that group and aggregate
 * fields belong to the detail table. Reading stops at the first fault, and only the first message
 * is kept, with where it was found.
 */
#include "printing/report_template_reader.h"

#include "printing/value_format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Group levels a template may nest: a report needs a handful, and each level adds a pass over the rows.
constexpr int MaxGroupLevels = 20;

const QString FormatName = u"ombrapos-report"_s;
// Larger files are reported as not being templates at all, without being read.
constexpr qint64 MaxTemplateBytes = 4 * 1024 * 1024;
// Lengths are compared with this slack, so that 72.0000001 still fits in 72.
constexpr double ToleranceMm = 0.001;

// Shown for a file that is too large, for text that is not JSON and does not name our format, for
// JSON that is not an object, and for a wrong format name.
QString notOurTemplate()
{
    return u"this is not an ombrapos report template (perhaps a layout made by another program); "
           "an ombrapos template is a text file that begins with {\"format\": \"%1\", ...}"_s.arg(FormatName);
}

// "line 3, column 14" for a byte offset into the text.
QString positionOf(const QByteArray &text, int offset)
{
    const QByteArray before = text.left(offset);
    const int line = before.count('\n') + 1;
    const int column = QString::fromUtf8(before.mid(before.lastIndexOf('\n') + 1)).size() + 1;
    return u"line %1, column %2"_s.arg(line).arg(column);
}

// Reads the parts of one template, stopping at the first fault it finds.
class TemplateParser
{
public:
    // m_path becomes the template's filePath and is the folder from which image files are found.
    explicit TemplateParser(const QString &path) : m_path(path) {}

    std::optional<ReportTemplate> parse(const QJsonObject &root);
    QString error() const { return m_error; }

private:
    bool fail(const QString &where, const QString &problem);
    bool onlyKnownKeys(const QJsonObject &object, const QStringList &known, const QString &where);
    // The value under key when it is of the wanted type or absent (undefined); nullopt otherwise.
    std::optional<QJsonValue> valueOf(const QJsonObject &object, const QString &key, QJsonValue::Type type,
                                      const QString &where);
    // One of the named choices, matched without regard to case; the first one when the key is absent.
    template<typename T>
    std::optional<T> choice(const QJsonObject &object, const QString &key,
                            const QList<std::pair<QString, T>> &choices, const QString &where)
    {
        const auto value = text(object, key, where);
        if (!value)
            return std::nullopt;
        // text() returns an empty string for an absent key, and only then does the first choice
        // apply. A key that is present as "" matches nothing and fails.
        if (value->isEmpty() && !object.contains(key))
            return choices.first().second;
        QStringList names;
        for (const auto &[name, result] : choices) {
            // The value is trimmed and compared without regard to case, so " Landscape " picks
            // landscape.
            if (name.compare(value->trimmed(), Qt::CaseInsensitive) == 0)
                return result;
            names << name;
        }
        fail(where, u"\"%1\" is \"%2\"; it must be one of %3"_s.arg(key, *value, names.join(u", "_s)));
        return std::nullopt;
    }
    std::optional<double> number(const QJsonObject &object, const QString &key, double fallback,
                                 const QString &where, double minimum = 0);
    std::optional<bool> flag(const QJsonObject &object, const QString &key, const QString &where);
    std::optional<QString> text(const QJsonObject &object, const QString &key, const QString &where);
    std::optional<QJsonObject> objectAt(const QJsonObject &object, const QString &key, const QString &where);

    bool readPage(const QJsonObject &root, PageSetup &page);
    std::optional<QMarginsF> readMargins(const QJsonValue &value, const QMarginsF &fallback);
    std::optional<ReportFont> readFont(const QJsonObject &object, const ReportFont &base, const QString &where);
    bool readData(const QJsonObject &root, ReportTemplate &report);
    std::optional<Band> readBand(const QJsonObject &object, const QString &name);
    std::optional<ReportItem> readItem(const QJsonObject &object, const QString &where, double bandHeight);
    bool readTextItem(const QJsonObject &object, ReportItem &item, const QString &where);
    bool readLineOrBox(const QJsonObject &object, ReportItem &item, const QString &where);
    bool readImageItem(const QJsonObject &object, ReportItem &item, const QString &where);
    bool readGroups(const QJsonObject &root, ReportTemplate &report);
    bool checkBandsFitPage(const ReportTemplate &report);
    bool checkDetailFields(const ReportTemplate &report);

    QString m_path;
    QString m_error;
    // Both are set by parse before any band is read: readItem checks widths against m_page, and
    // text items start from m_font.
    PageSetup m_page;
    ReportFont m_font;
};

// Keeps only the first message, so a fault reported deep inside is not overwritten by the callers
// that then fail in turn. It returns false so that a caller can return fail(...) at once.
bool TemplateParser::fail(const QString &where, const QString &problem)
{
    if (m_error.isEmpty())
        m_error = where.isEmpty() ? problem : u"%1: %2"_s.arg(where, problem);
    return false;
}

// Any key outside known stops the read, naming that key and the allowed ones, so a misspelt
// property is reported rather than ignored.
bool TemplateParser::onlyKnownKeys(const QJsonObject &object, const QStringList &known, const QString &where)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!known.contains(it.key()))
            return fail(where, u"unknown property \"%1\" (known here: %2)"_s.arg(it.key(), known.join(u", "_s)));
    }
    return true;
}

std::optional<QJsonValue> TemplateParser::valueOf(const QJsonObject &object, const QString &key,
                                                 QJsonValue::Type type, const QString &where)
{
    const QJsonValue value = object.value(key);
    // An absent key comes back as undefined, which callers turn into their default. A key that is
    // present with another type, null included, is an error.
    if (value.isUndefined() || value.type() == type)
        return value;
    // The four types named here are the only ones the helpers below ask for.
    const QString kind = type == QJsonValue::Double ? u"a number"_s
                         : type == QJsonValue::Bool ? u"true or false"_s
                         : type == QJsonValue::String ? u"a text in double quotes"_s
                                                      : u"an object in braces {...}"_s;
    fail(where, u"\"%1\" must be %2"_s.arg(key, kind));
    return std::nullopt;
}

std::optional<double> TemplateParser::number(const QJsonObject &object, const QString &key, double fallback,
                                             const QString &where, double minimum)
{
    const auto value = valueOf(object, key, QJsonValue::Double, where);
    if (!value)
        return std::nullopt;
    // An absent number takes the fallback without the minimum check. A present value below the
    // minimum fails: a font size of 0.5 with minimum 1 gives "size" must be at least 1.
    if (value->isUndefined())
        return fallback;
    if (value->toDouble() < minimum) {
        fail(where, u"\"%1\" must be at least %2"_s.arg(key).arg(minimum));
        return std::nullopt;
    }
    return value->toDouble();
}

std::optional<bool> TemplateParser::flag(const QJsonObject &object, const QString &key, const QString &where)
{
    const auto value = valueOf(object, key, QJsonValue::Bool, where);
    // An absent key gives false, since an undefined value converts to false.
    return value ? std::optional<bool>(value->toBool()) : std::nullopt;
}

std::optional<QString> TemplateParser::text(const QJsonObject &object, const QString &key, const QString &where)
{
    const auto value = valueOf(object, key, QJsonValue::String, where);
    // An absent key gives an empty text.
    return value ? std::optional<QString>(value->toString()) : std::nullopt;
}

std::optional<QJsonObject> TemplateParser::objectAt(const QJsonObject &object, const QString &key,
                                                    const QString &where)
{
    const auto value = valueOf(object, key, QJsonValue::Object, where);
    // An absent key gives an empty object, so an absent band or font reads as one with nothing
    // set.
    return value ? std::optional<QJsonObject>(value->toObject()) : std::nullopt;
}

std::optional<ReportTemplate> TemplateParser::parse(const QJsonObject &root)
{
    // The format name is checked before anything else, so a foreign JSON file gets the
    // not-our-template message rather than a complaint about its keys.
    if (root.value(u"format"_s).toString() != FormatName) {
        fail({}, notOurTemplate());
        return std::nullopt;
    }
    const QJsonValue version = root.value(u"version"_s);
    // The version must be a number from 1 up to this reader's FormatVersion; a higher one gets its
    // own message naming both versions.
    if (!version.isDouble() || version.toInt() < 1) {
        fail({}, u"\"version\" must be the number %1"_s.arg(ReportTemplateReader::FormatVersion));
        return std::nullopt;
    }
    if (version.toInt() > ReportTemplateReader::FormatVersion) {
        fail({}, u"the template is of format version %1, made for a newer ombrapos; this one reads version %2"_s
                     .arg(version.toInt()).arg(ReportTemplateReader::FormatVersion));
        return std::nullopt;
    }
    const QStringList known{u"format"_s, u"version"_s, u"title"_s, u"reference"_s, u"page"_s, u"font"_s, u"data"_s,
                            u"reportHeader"_s, u"pageHeader"_s, u"groups"_s, u"detail"_s,
                            u"pageFooter"_s, u"reportFooter"_s};
    if (!onlyKnownKeys(root, known, {}))
        return std::nullopt;

    ReportTemplate report;
    report.filePath = m_path;
    const auto title = text(root, u"title"_s, {});
    const auto font = objectAt(root, u"font"_s, {});
    // An absent title is empty, and an absent font is an empty object, which leaves the base font
    // as it is.
    if (!title || !font || !readPage(root, report.page))
        return std::nullopt;
    report.title = *title;
    const auto reference = text(root, u"reference"_s, {});
    QString problem;
    // If reference is not text, problem stays empty, but fail keeps the message that valueOf
    // already recorded.
    const auto referenceExpression = reference ? TextExpression::parse(*reference, &problem) : std::nullopt;
    if (!referenceExpression) {
        fail(u"reference"_s, problem);
        return std::nullopt;
    }
    report.reference = *referenceExpression;
    // Set before any band is read, because readItem measures items against this page's printable
    // width.
    m_page = report.page;
    // The template's font starts from Tahoma at 10 points.
    const auto baseFont = readFont(*font, ReportFont{u"Tahoma"_s, 10}, u"font"_s);
    if (!baseFont || !readData(root, report))
        return std::nullopt;
    // Item fonts inherit from this base, so it must be set before the bands below are read.
    m_font = *baseFont;

    // Groups are read after these five bands, and the fit checks come last because they need every
    // band's height.
    const std::pair<Band *, QString> bands[] = {
        {&report.reportHeader, u"reportHeader"_s}, {&report.pageHeader, u"pageHeader"_s},
        {&report.detail, u"detail"_s}, {&report.pageFooter, u"pageFooter"_s},
        {&report.reportFooter, u"reportFooter"_s}};
    for (const auto &[band, name] : bands) {
        const auto object = objectAt(root, name, {});
        const auto read = object ? readBand(*object, name) : std::nullopt;
        if (!read)
            return std::nullopt;
        *band = *read;
    }
    if (!readGroups(root, report) || !checkBandsFitPage(report) || !checkDetailFields(report))
        return std::nullopt;
    return report;
}

bool TemplateParser::readPage(const QJsonObject &root, PageSetup &page)
{
    const QString where = u"page"_s;
    const auto object = objectAt(root, where, {});
    if (!object || !onlyKnownKeys(*object, {u"size"_s, u"orientation"_s, u"margins"_s}, where))
        return false;
    // Both choices are read before either is checked; absent keys give A4 and portrait.
    const auto paper = choice<PaperKind>(*object, u"size"_s,
                                         {{u"A4"_s, PaperKind::A4}, {u"A5"_s, PaperKind::A5},
                                          {u"roll80"_s, PaperKind::Roll80}, {u"roll58"_s, PaperKind::Roll58}},
                                         where);
    const auto landscape = choice<bool>(*object, u"orientation"_s, {{u"portrait"_s, false}, {u"landscape"_s, true}},
                                        where);
    if (!paper || !landscape)
        return false;
    page.paper = *paper;
    // A roll is only portrait: its width is fixed by the paper.
    if (*landscape && page.isRoll())
        return fail(where, u"a roll has no landscape orientation"_s);
    page.landscape = *landscape;


    // The default margins are 4 mm at the sides and 3 mm at top and bottom for a roll, and 10 mm
    // all round for a sheet.
    const QMarginsF fallback = page.isRoll() ? QMarginsF(4, 3, 4, 3) : QMarginsF(10, 10, 10, 10);
    const auto margins = readMargins(object->value(u"margins"_s), fallback);
    if (!margins)
        return false;
    page.marginsMm = *margins;
    // For example, a 58 mm roll with 25 mm side margins leaves 8 mm and is refused.
    if (page.printableWidthMm() < 10)
        return fail(where, u"the margins leave less than 10 mm of the %1 mm page width"_s.arg(page.widthMm()));
    return true;
}

std::optional<QMarginsF> TemplateParser::readMargins(const QJsonValue &value, const QMarginsF &fallback)
{
    const QString where = u"page, margins"_s;
    if (value.isUndefined())
        return fallback;
    // A single number of 0 or more sets all four sides. A negative number falls through to the
    // error below.
    if (value.isDouble() && value.toDouble() >= 0) {
        const double all = value.toDouble();
        return QMarginsF(all, all, all, all);
    }
    if (!value.isObject()) {
        fail(where, u"\"margins\" must be a number of millimetres or {\"left\", \"top\", \"right\", \"bottom\"}"_s);
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    if (!onlyKnownKeys(object, {u"left"_s, u"top"_s, u"right"_s, u"bottom"_s}, where))
        return std::nullopt;
    // Each side left out keeps its default, so {"left": 6} on a roll gives 6, 3, 4 and 3 mm.
    const auto left = number(object, u"left"_s, fallback.left(), where);
    const auto top = number(object, u"top"_s, fallback.top(), where);
    const auto right = number(object, u"right"_s, fallback.right(), where);
    const auto bottom = number(object, u"bottom"_s, fallback.bottom(), where);
    if (!left || !top || !right || !bottom)
        return std::nullopt;
    return QMarginsF(*left, *top, *right, *bottom);
}

std::optional<ReportFont> TemplateParser::readFont(const QJsonObject &object, const ReportFont &base,
                                                 const QString &where)
{
    if (!onlyKnownKeys(object, {u"family"_s, u"size"_s, u"bold"_s, u"italic"_s, u"underline"_s}, where))
        return std::nullopt;
    ReportFont font = base;
    const auto family = text(object, u"family"_s, where);
    // A size must be at least 1 point; an absent size keeps the base size.
    const auto size = number(object, u"size"_s, base.pointSize, where, 1);
    if (!family || !size)
        return std::nullopt;
    // A blank family keeps the base family rather than asking for an unnamed font.
    if (!family->trimmed().isEmpty())
        font.family = family->trimmed();
    font.pointSize = *size;
    const std::pair<QString, bool *> flags[] = {
        {u"bold"_s, &font.bold}, {u"italic"_s, &font.italic}, {u"underline"_s, &font.underline}};
    for (const auto &[key, target] : flags) {
        // Only the flags that are present override the base, so an item font of {"size": 8} stays
        // bold under a bold base.
        if (!object.contains(key))
            continue;
        const auto value = flag(object, key, where);
        if (!value)
            return std::nullopt;
        *target = *value;
    }
    return font;
}

bool TemplateParser::readData(const QJsonObject &root, ReportTemplate &report)
{
    const QString where = u"data"_s;
    const auto object = objectAt(root, where, {});
    if (!object || !onlyKnownKeys(*object, {u"table"_s, u"orderBy"_s}, where))
        return false;
    const auto table = text(*object, u"table"_s, where);
    if (!table)
        return false;
    report.detailTable = table->trimmed();
    const QJsonValue order = object->value(u"orderBy"_s);
    // A single name counts as a one-name list. Any other type gives an empty array here and is
    // refused on the next line.
    const QJsonArray fields = order.isString() ? QJsonArray{order} : order.toArray();
    if (!order.isUndefined() && !order.isString() && !order.isArray())
        return fail(where, u"\"orderBy\" must be a field name or a list of field names"_s);
    for (const QJsonValue &field : fields) {
        const QString name = field.toString().trimmed();
        // The name gets a table prefix so that FieldRef::parse, which reads Table.Field, can judge
        // it; only the bare name is kept.
        if (!FieldRef::parse(u"T."_s + name).isValid())
            return fail(where, u"\"orderBy\" names \"%1\", which is not a field name"_s.arg(field.toString()));
        report.orderBy << name;
    }
    // A template without a table may still have bands, but ordering needs rows to order.
    if (!report.orderBy.isEmpty() && report.detailTable.isEmpty())
        return fail(where, u"\"orderBy\" needs the \"table\" whose rows it orders"_s);
    return true;
}

std::optional<Band> TemplateParser::readBand(const QJsonObject &object, const QString &name)
{
    if (!onlyKnownKeys(object, {u"height"_s, u"items"_s}, name))
        return std::nullopt;
    Band band;
    band.name = name;
    // without a height, the band is as high as its items reach
    const bool sized = object.contains(u"height"_s);
    // An absent height reads as the largest double, so no item is refused for reaching below it;
    // the real height is worked out after the items.
    const auto height = number(object, u"height"_s, std::numeric_limits<double>::max(), name);
    if (!height)
        return std::nullopt;
    band.heightMm = *height;
    const QJsonValue items = object.value(u"items"_s);
    if (!items.isUndefined() && !items.isArray()) {
        fail(name, u"\"items\" must be a list in brackets [...]"_s);
        return std::nullopt;
    }
    const QJsonArray list = items.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString where = u"%1, item %2"_s.arg(name).arg(i + 1);
        if (!list.at(i).isObject()) {
            fail(where, u"an item must be an object in braces {...}"_s);
            return std::nullopt;
        }
        const auto item = readItem(list.at(i).toObject(), where, band.heightMm);
        if (!item)
            return std::nullopt;
        band.items << *item;
    }
    // An unsized band is as tall as its lowest item bottom. Items ending at 8 and 12.5 mm give
    // 12.5, and a band with no items is 0 high.
    if (!sized) {
        band.heightMm = 0;
        for (const ReportItem &item : std::as_const(band.items))
            band.heightMm = std::max(band.heightMm, item.rectMm.bottom());
    }
    return band;
}

std::optional<ReportItem> TemplateParser::readItem(const QJsonObject &object, const QString &where,
                                                   double bandHeight)
{
    // The type is required, even though choice would otherwise fall back to text.
    if (!object.contains(u"type"_s)) {
        fail(where, u"an item needs a \"type\": \"text\", \"line\", \"box\" or \"image\""_s);
        return std::nullopt;
    }
    const auto kind = choice<ReportItem::Kind>(object, u"type"_s,
                                               {{u"text"_s, ReportItem::Kind::Text}, {u"line"_s, ReportItem::Kind::Line},
                                                {u"box"_s, ReportItem::Kind::Box}, {u"image"_s, ReportItem::Kind::Image}},
                                               where);
    if (!kind)
        return std::nullopt;
    ReportItem item;
    item.kind = *kind;
    item.origin = where;
    // Position and size default to 0 and may not be negative.
    const auto x = number(object, u"x"_s, 0, where);
    const auto y = number(object, u"y"_s, 0, where);
    const auto width = number(object, u"width"_s, 0, where);
    const auto height = number(object, u"height"_s, 0, where);
    if (!x || !y || !width || !height)
        return std::nullopt;
    item.rectMm = QRectF(*x, *y, *width, *height);

    // Every kind other than text and image is read as a line or a box.
    const bool read = item.kind == ReportItem::Kind::Text    ? readTextItem(object, item, where)
                      : item.kind == ReportItem::Kind::Image ? readImageItem(object, item, where)
                                                             : readLineOrBox(object, item, where);
    if (!read)
        return std::nullopt;
    // Checked after the kind's own reading, against the printable width, since x is measured from
    // the left margin.
    if (item.rectMm.right() > m_page.printableWidthMm() + ToleranceMm) {
        fail(where, u"reaches %1 mm from the left margin, beyond the %2 mm between the margins"_s
                        .arg(item.rectMm.right()).arg(m_page.printableWidthMm()));
        return std::nullopt;
    }
    // bandHeight is the largest double for a band without a height, so only a sized band can
    // refuse an item here.
    if (item.rectMm.bottom() > bandHeight + ToleranceMm) {
        fail(where, u"reaches %1 mm down, below the band's \"height\" of %2 mm"_s
                        .arg(item.rectMm.bottom()).arg(bandHeight));
        return std::nullopt;
    }
    return item;
}

bool TemplateParser::readTextItem(const QJsonObject &object, ReportItem &item, const QString &where)
{
    const QStringList known{u"type"_s, u"x"_s, u"y"_s, u"width"_s, u"height"_s, u"text"_s,
                            u"align"_s, u"wrap"_s, u"hideIfEmpty"_s, u"font"_s};
    if (!onlyKnownKeys(object, known, where))
        return false;
    // A line may have zero width or height, but a text needs an area to be set in.
    if (item.rectMm.width() <= 0 || item.rectMm.height() <= 0)
        return fail(where, u"a text needs a \"width\" and a \"height\" above 0"_s);
    const auto content = text(object, u"text"_s, where);
    const auto fontObject = objectAt(object, u"font"_s, where);
    const auto wrap = flag(object, u"wrap"_s, where);
    const auto hide = flag(object, u"hideIfEmpty"_s, where);
    if (!content || !fontObject || !wrap || !hide)
        return false;
    QString problem;
    const auto expression = TextExpression::parse(*content, &problem);
    if (!expression)
        return fail(where, problem);
    // Each part's format is checked now, so a misspelt format is reported while the template is
    // read.
    for (const TextExpression::Part &part : expression->parts()) {
        if (!ValueFormat::isKnown(part.format))
            return fail(where, u"\"%1\" is not a format: write a number pattern such as \"##,##0.00\" or a "
                               "date form (datekey, thai-date, thai-short, thai-long, english, style0 to style4)"_s
                                   .arg(part.format));
    }
    // Item fonts start from the template's base font, and their messages name the item's font.
    const auto font = readFont(*fontObject, m_font, where + u", font"_s);
    if (!font)
        return false;
    // An absent align gives left, the first choice.
    const auto alignment = choice<Qt::Alignment>(object, u"align"_s,
                                                 {{u"left"_s, Qt::AlignLeft}, {u"center"_s, Qt::AlignHCenter},
                                                  {u"right"_s, Qt::AlignRight}},
                                                 where);
    if (!alignment)
        return false;
    item.text = *expression;
    item.font = *font;
    item.alignment = *alignment;
    item.wrap = *wrap;
    item.hideIfEmpty = *hide;
    return true;
}

bool TemplateParser::readLineOrBox(const QJsonObject &object, ReportItem &item, const QString &where)
{
    const bool box = item.kind == ReportItem::Kind::Box;
    QStringList known{u"type"_s, u"x"_s, u"y"_s, u"width"_s, u"height"_s, u"thickness"_s, u"style"_s};
    if (box)
        known << u"fill"_s;
    if (!onlyKnownKeys(object, known, where))
        return false;
    // The thickness defaults to 0.2 mm and may be 0; the style defaults to solid.
    const auto thickness = number(object, u"thickness"_s, 0.2, where);
    if (!thickness)
        return false;
    item.thicknessMm = *thickness;
    const auto style = choice<Qt::PenStyle>(object, u"style"_s,
                                            {{u"solid"_s, Qt::SolidLine}, {u"dash"_s, Qt::DashLine},
                                             {u"dot"_s, Qt::DotLine}},
                                            where);
    if (!style)
        return false;
    item.lineStyle = *style;
    if (box && object.contains(u"fill"_s)) {
        // A fill that is not text converts to an empty name, which QColor rejects like any unknown
        // colour.
        item.fill = QColor(object.value(u"fill"_s).toString());
        if (!item.fill.isValid())
            return fail(where, u"\"fill\" must be a colour such as \"#e0e0e0\" or \"lightgray\""_s);
    }
    // Only a box needs an area. A line of 0 height is horizontal, and a line of 0 width is
    // vertical.
    if (box && (item.rectMm.width() <= 0 || item.rectMm.height() <= 0))
        return fail(where, u"a box needs a \"width\" and a \"height\" above 0"_s);
    return true;
}

bool TemplateParser::readImageItem(const QJsonObject &object, ReportItem &item, const QString &where)
{
    const QStringList known{u"type"_s, u"x"_s, u"y"_s, u"width"_s, u"height"_s,
                            u"file"_s, u"field"_s, u"keepAspect"_s};
    if (!onlyKnownKeys(object, known, where))
        return false;
    if (item.rectMm.width() <= 0 || item.rectMm.height() <= 0)
        return fail(where, u"an image needs a \"width\" and a \"height\" above 0"_s);
    const auto file = text(object, u"file"_s, where);
    const auto field = text(object, u"field"_s, where);
    if (!file || !field)
        return false;
    // An image takes exactly one of file and field: both empty or both filled is refused.
    if (file->isEmpty() == field->isEmpty())
        return fail(where, u"an image takes either a \"file\" or a \"field\" such as \"Company.Logo\""_s);
    item.keepAspect = !object.contains(u"keepAspect"_s) || object.value(u"keepAspect"_s).toBool();
    if (!field->isEmpty()) {
        item.imageField = FieldRef::parse(*field);
        if (!item.imageField.isValid())
            return fail(where, u"\"field\" must be written as Table.Field, such as \"Company.Logo\""_s);
        return true;
    }
    // A relative file is taken from the template's own folder, while an absolute path is kept. Its
    // existence is checked now, while the template is read.
    item.imageFile = QFileInfo(m_path).absoluteDir().absoluteFilePath(*file);
    if (!QFileInfo::exists(item.imageFile))
        return fail(where, u"the image file %1 does not exist"_s.arg(QDir::toNativeSeparators(item.imageFile)));
    return true;
}

bool TemplateParser::readGroups(const QJsonObject &root, ReportTemplate &report)
{
    const QJsonValue value = root.value(u"groups"_s);
    if (value.isUndefined())
        return true;
    if (!value.isArray())
        return fail(u"groups"_s, u"\"groups\" must be a list in brackets [...]"_s);
    const QJsonArray list = value.toArray();
    // Checked before any group is read, so a list that is too long is refused whole.
    if (list.size() > MaxGroupLevels)
        return fail(u"groups"_s,
                    u"at most %1 group levels, not %2"_s.arg(MaxGroupLevels).arg(list.size()));
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString where = u"groups, group %1"_s.arg(i + 1);
        // A list entry that is not an object reads as an empty one, and so fails on its missing
        // field.
        const QJsonObject object = list.at(i).toObject();
        if (!onlyKnownKeys(object, {u"field"_s, u"newPage"_s, u"header"_s, u"footer"_s}, where))
            return false;
        ReportGroup group;
        // Unlike orderBy, the field is written as Table.Field here; whether its table is the
        // detail table is checked at the end.
        group.field = FieldRef::parse(object.value(u"field"_s).toString());
        if (!group.field.isValid())
            return fail(where, u"\"field\" must name a field of the detail table as Table.Field"_s);
        const auto newPage = flag(object, u"newPage"_s, where);
        const auto header = objectAt(object, u"header"_s, where);
        const auto footer = objectAt(object, u"footer"_s, where);
        if (!newPage || !header || !footer)
            return false;
        group.newPage = *newPage;
        const auto headerBand = readBand(*header, where + u" header"_s);
        // The footer is read only after the header succeeded.
        const auto footerBand = headerBand ? readBand(*footer, where + u" footer"_s) : std::nullopt;
        if (!footerBand)
            return false;
        group.header = *headerBand;
        group.footer = *footerBand;
        report.groups << group;
    }
    return true;
}

bool TemplateParser::checkBandsFitPage(const ReportTemplate &report)
{
    // The room for body bands on each page. An A4 portrait sheet with 10 mm margins, a 20 mm page
    // header and a 15 mm page footer leaves 297 − 20 − 20 − 15 = 242 mm; a roll starts from 5000
    // mm.
    const double body = report.page.heightMm() - report.page.marginsMm.top() - report.page.marginsMm.bottom()
                        - report.pageHeader.heightMm - report.pageFooter.heightMm;
    for (const Band *band : report.bands()) {
        // The page header and footer are already taken out of the sum, so they are not compared
        // with it.
        if (band == &report.pageHeader || band == &report.pageFooter)
            continue;
        if (band->heightMm > body + ToleranceMm)
            return fail(band->name, u"the band is %1 mm high, but a page leaves %2 mm between its page "
                                    "header and page footer"_s.arg(band->heightMm).arg(body));
    }
    return true;
}

// Groups, sums and counts work on the rows of the detail table only.
bool TemplateParser::checkDetailFields(const ReportTemplate &report)
{
    // A template has detail rows when its detail band has a height or items, or when it has
    // groups.
    const bool hasDetail = !report.detail.isEmpty() || !report.groups.isEmpty();
    if (hasDetail && report.detailTable.isEmpty())
        return fail(u"data"_s, u"the detail band and groups need \"data\": {\"table\": ...}"_s);
    for (const ReportGroup &group : report.groups) {
        if (!group.field.sameTable(report.detailTable))
            return fail(u"groups"_s, u"the group field %1 is not a field of the detail table %2"_s
                                         .arg(group.field.text(), report.detailTable));
    }
    for (const Band *band : report.bands()) {
        for (const ReportItem &item : band->items) {
            for (const TextExpression::Part &part : item.text.parts()) {
                const bool aggregate = part.kind == TextExpression::Part::Kind::Sum
                                       || part.kind == TextExpression::Part::Kind::Count;
                // Sums and counts are checked in every band, headers and footers included.
                if (aggregate && !part.field.sameTable(report.detailTable))
                    return fail(item.origin, u"sum() and count() work on fields of the detail table %1, "
                                             "not on %2"_s.arg(report.detailTable.isEmpty()
                                                                    ? u"(none named in \"data\")"_s
                                                                    : report.detailTable,
                                                                part.field.text()));
            }
        }
    }
    return true;
}

} // namespace

std::optional<ReportTemplate> ReportTemplateReader::read(const QString &path, QString *error)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    // Each step here gives its own message; a file that is too large is treated as foreign without
    // being read.
    if (!file.exists()) {
        *error = u"Report template %1: the file does not exist."_s.arg(shown);
        return std::nullopt;
    }
    if (file.size() > MaxTemplateBytes) {
        *error = u"Report template %1: %2"_s.arg(shown, notOurTemplate());
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *error = u"Report template %1: the file cannot be read: %2"_s.arg(shown, file.errorString());
        return std::nullopt;
    }
    // The whole file is read at once, which the size limit keeps bounded.
    return parse(file.readAll(), path, error);
}

std::optional<ReportTemplate> ReportTemplateReader::parse(const QByteArray &text, const QString &path,
                                                          QString *error)
{
    const QString shown = QDir::toNativeSeparators(path);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    // A null document means the bytes are not valid JSON.
    if (document.isNull()) {
        // a file that names our format is ours with a typing mistake; anything else is foreign
        const bool ours = text.trimmed().startsWith('{') && text.contains(FormatName.toUtf8());
        *error = ours ? u"Report template %1: %2: %3."_s.arg(shown, positionOf(text, parseError.offset),
                                                             parseError.errorString())
                      : u"Report template %1: %2."_s.arg(shown, notOurTemplate());
        return std::nullopt;
    }
    TemplateParser parser(path);
    // Valid JSON that is not an object, such as a list, is treated as foreign too.
    auto report = document.isObject() ? parser.parse(document.object()) : std::nullopt;
    if (!report) {
        const QString problem = document.isObject() ? parser.error() : notOurTemplate();
        *error = u"Report template %1: %2."_s.arg(shown, problem);
    }
    return report;
}
