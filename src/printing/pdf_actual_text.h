#pragma once

#include "printing/text_block_matcher.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Marks each text object of a PDF with the text that was drawn (an /ActualText span), so
// that the PDF reads back as that text: a font draws Thai tone marks and ligatures with
// glyphs that map to no character or to one character only.
namespace PdfActualText {

// The PDF with its text objects marked; texts lists each page's texts in drawing order, in
// the units of the page's content (the painter's device units). nullopt with the reason in
// *error when the PDF cannot be read.
std::optional<QByteArray> marked(const QByteArray &pdf, const QList<QList<DrawnText>> &texts, QString *error);

} // namespace PdfActualText
