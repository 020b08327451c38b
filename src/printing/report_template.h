#pragma once

#include "printing/field_ref.h"
#include "printing/text_expression.h"

#include <QColor>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <QStringList>

// One report template as read from its ".rpt" file. Every length is in millimetres,
// every font size in points.

enum class PaperKind { A4, A5, Roll80, Roll58 };

struct PageSetup
{
    PaperKind paper = PaperKind::A4;
    bool landscape = false;
    QMarginsF marginsMm;

    // A roll has no fixed length: each page is as long as what is printed on it.
    bool isRoll() const { return paper == PaperKind::Roll80 || paper == PaperKind::Roll58; }
    double widthMm() const;
    // The sheet's length; for a roll the longest piece printed before the page breaks.
    double heightMm() const;
    double printableWidthMm() const { return widthMm() - marginsMm.left() - marginsMm.right(); }
};

// The font an item asks for; missing families are replaced when it is drawn.
struct ReportFont
{
    QString family;
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const ReportFont &) const = default;
};

struct ReportItem
{
    enum class Kind { Text, Line, Box, Image };

    Kind kind = Kind::Text;
    // Where the item sits inside its band; a line runs from the top-left to the bottom-right corner.
    QRectF rectMm;
    QString origin;             // "band detail, item 2", for messages

    TextExpression text;
    ReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wrap = false;
    bool hideIfEmpty = false;

    double thicknessMm = 0.2;
    Qt::PenStyle lineStyle = Qt::SolidLine;
    QColor fill;                // invalid for an unfilled box

    QString imageFile;          // absolute path, or empty
    FieldRef imageField;        // a picture held in a field, such as Company.Logo
    bool keepAspect = true;
};

struct Band
{
    QString name;
    double heightMm = 0;
    QList<ReportItem> items;

    bool isEmpty() const { return heightMm <= 0 && items.isEmpty(); }
};

struct ReportGroup
{
    FieldRef field;             // a field of the detail table; a new group starts when it changes
    bool newPage = false;
    Band header;
    Band footer;
};

struct ReportTemplate
{
    QString filePath;
    QString title;
    TextExpression reference;   // the document's own number, for its file name; empty for a list
    PageSetup page;
    QString detailTable;        // empty when the report has no detail rows
    QStringList orderBy;        // fields of the detail table
    Band reportHeader;
    Band pageHeader;
    QList<ReportGroup> groups;
    Band detail;
    Band pageFooter;
    Band reportFooter;

    // Every band in printing order of its kind, group bands included.
    QList<const Band *> bands() const;
    // Every field named anywhere in the template, with where it is named.
    QList<std::pair<FieldRef, QString>> fieldUses() const;
    bool usesPageCount() const;
};
