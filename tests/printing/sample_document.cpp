/*
 * Builds a test report with one page per given size, each page showing "หน้า n" and a grey box,
 * and checks a PDF made from that report against those sizes and numbers. pdfMismatch reads the
 * page sizes through pdfinfo first and the text through pdftotext second. It returns the first
 * difference it finds as a message, or an empty string when the PDF matches.
 */
#include "tests/printing/sample_document.h"

#include "tests/printing/pdf_tools.h"

#include <QFont>

using namespace Qt::StringLiterals;

namespace SampleDocument {

const QList<QSizeF> PageSizes{{80, 120}, {80, 412.5}, {210, 297}, {297, 210}};

ReportDocument pages(const QList<QSizeF> &sizes)
{
    ReportDocument document{u"ทดสอบ"_s, {}};
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const QFont font(u"Loma"_s, 10);
        document.pages << ReportPage{sizes.at(i), {PlacedText{QRectF(5, 5, 60, 6), u"หน้า %1"_s.arg(i + 1), font, Qt::AlignLeft},
                                                        PlacedBox{QRectF(5, 20, 60, 10), 0.3, Qt::SolidLine, QColor(Qt::gray)}}};
    }
    return document;
}

QString pdfMismatch(const QString &pdf, const QList<QSizeF> &expected)
{
    QString error;
    const auto sizes = PdfTools::pageSizesMm(pdf, &error);
    if (!sizes)
        return error;
    if (sizes->size() != expected.size())
        return u"%1 pages instead of %2"_s.arg(sizes->size()).arg(expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // the PDF holds sizes in whole points
        if (qAbs(sizes->at(i).width() - expected.at(i).width()) >= 0.4
            || qAbs(sizes->at(i).height() - expected.at(i).height()) >= 0.4)
            return u"page %1 is %2 x %3 mm"_s.arg(i + 1).arg(sizes->at(i).width()).arg(sizes->at(i).height());
    }
    const auto text = PdfTools::text(pdf, &error);
    if (!text)
        return error;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QString number = PdfTools::comparable(u"หน้า %1"_s.arg(i + 1));
        // pdftotext separates pages with form feeds, so section i holds page i's text; both sides
        // go through comparable because the Thai comes back altered.
        if (!PdfTools::comparable(text->section(u'\f', int(i), int(i))).contains(number))
            return u"page %1 does not show its number"_s.arg(i + 1);
    }
    return {};
}

} // namespace SampleDocument
