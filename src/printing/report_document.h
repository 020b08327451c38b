#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <variant>

// A report laid out into pages, ready to be drawn on any device. Every position is in
// millimetres from the top-left corner of the paper.

// One line of text, already broken and cut to fit its rectangle.
struct PlacedText
{
    QRectF rectMm;
    QString text;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct PlacedLine
{
    QLineF lineMm;
    double thicknessMm = 0.2;
    Qt::PenStyle style = Qt::SolidLine;
};

struct PlacedBox
{
    QRectF rectMm;
    double thicknessMm = 0.2;
    Qt::PenStyle style = Qt::SolidLine;
    QColor fill;
};

struct PlacedImage
{
    QRectF rectMm;          // where the picture is drawn, its aspect already kept
    QImage image;
};

using PlacedItem = std::variant<PlacedText, PlacedLine, PlacedBox, PlacedImage>;

struct ReportPage
{
    QSizeF sizeMm;
    QList<PlacedItem> items;    // in drawing order

    // The smallest rectangle holding everything drawn on the page.
    QRectF usedRectMm() const;
    // Every text on the page, top to bottom, for search and checks.
    QStringList texts() const;
};

struct ReportDocument
{
    QString title;
    QString reference;  // the document's own number as printed; empty for a list
    QList<ReportPage> pages;
};
