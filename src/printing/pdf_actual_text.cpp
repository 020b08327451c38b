/*
 * Rewrites the content stream of each page of a PDF with qpdf, wrapping each text object in a
 * marked-content span whose /ActualText is the text that was drawn. TextObjectReader parses a
 * page's stream and records each BT…ET object's byte range and glyph positions. markedContent asks
 * TextBlockMatcher which drawn text each object belongs to and splices the span markers around it.
 * marked does this page by page and writes the new PDF to memory.
 */
#include "printing/pdf_actual_text.h"

#include <qpdf/Buffer.hh>
#include <qpdf/Pl_Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QTransform>

#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A text object (BT ... ET) of a content stream: where it lies and where its first glyph is.
struct TextObject
{
    // Byte offsets into the content: begin at the BT operator, end just past ET.
    size_t begin = 0;
    size_t end = 0;
    QPointF firstGlyph;
    QPointF lastGlyph;
    // The font size scaled by the text matrix at the first glyph.
    double emSize = 0;
};

// Collects the text objects of a content stream, following the text matrix to the first glyph.
class TextObjectReader : public QPDFObjectHandle::ParserCallbacks
{
public:
    void handleObject(QPDFObjectHandle object, size_t offset, size_t length) override
    {
        if (!object.isOperator()) {
            // Operands that are not numbers are kept as 0 so the operand counts still match: "/F1
            // 12 Tf" gives [0, 12], with the size at index 1.
            m_operands.push_back(object.isNumber() ? object.getNumericValue() : 0.0);
            return;
        }
        operate(object.getOperatorValue(), offset, length);
        m_operands.clear();
    }

    void handleEOF() override {}

    const QList<TextObject> &objects() const { return m_objects; }

private:
    void operate(const std::string &name, size_t offset, size_t length)
    {
        if (name == "BT") {
            m_current = TextObject{offset, 0, {}, {}, 0};
            // Each text object starts from the identity text matrix and no line offset.
            m_matrix = QTransform();
            m_line = QPointF();
            m_placed = false;
        } else if (name == "Tf" && m_operands.size() == 2) {
            m_fontSize = m_operands.at(1);
        } else if (name == "Tm" && m_operands.size() == 6) {
            m_matrix = QTransform(m_operands[0], m_operands[1], m_operands[2], m_operands[3], m_operands[4], m_operands[5]);
            // A new text matrix starts a new line at its own origin.
            m_line = QPointF();
        } else if ((name == "Td" || name == "TD") && m_operands.size() == 2) {
            // Line offsets add up in the text matrix's space and are mapped only when a glyph is
            // drawn.
            m_line += QPointF(m_operands[0], m_operands[1]);
        } else if (name == "Tj" || name == "TJ" || name == "'" || name == "\"") {
            placeGlyph();
        } else if (name == "ET") {
            m_current.end = offset + length;
            // Text objects that draw no text are dropped.
            if (m_placed)
                m_objects << m_current;
        }
    }

    void placeGlyph()
    {
        m_current.lastGlyph = m_matrix.map(m_line);
        if (m_placed)
            return;
        m_current.firstGlyph = m_current.lastGlyph;
        // The square root of the determinant is the matrix's average scale: size 12 under a matrix
        // scaling by 2 in both directions gives a determinant of 4 and an em size of 24.
        m_current.emSize = m_fontSize * std::sqrt(std::abs(m_matrix.determinant()));
        m_placed = true;
    }

    QList<double> m_operands;
    QList<TextObject> m_objects;
    TextObject m_current;
    QTransform m_matrix;
    QPointF m_line;
    double m_fontSize = 0;
    bool m_placed = false;
};

std::string contentOf(QPDFPageObjectHelper &page)
{
    Pl_Buffer buffer("page content");
    page.pipeContents(&buffer);
    std::unique_ptr<Buffer> data(buffer.getBuffer());
    // Copies the page's whole decoded content into a string.
    return std::string(reinterpret_cast<const char *>(data->getBuffer()), data->getSize());
}

std::string spanStart(const QString &text)
{
    // The text becomes a PDF text string; empty text gives an empty ActualText.
    return "/Span <</ActualText " + QPDFObjectHandle::newUnicodeString(text.toStdString()).unparse() + ">> BDC\n";
}

// The content with each text object inside a span carrying its drawn text; the text objects
// after the first of one drawn text carry nothing, so the text reads back once.
std::string markedContent(QPDF &pdf, const std::string &content, const QList<DrawnText> &texts)
{
    TextObjectReader reader;
    // The content is wrapped in a new stream object only so that qpdf can parse it.
    QPDFObjectHandle::parseContentStream(QPDFObjectHandle::newStream(&pdf, content), &reader);
    TextBlockMatcher matcher(texts);
    std::string marked;
    size_t copied = 0;
    int previous = -1;
    for (const TextObject &object : reader.objects()) {
        const int index = matcher.textOf(object.firstGlyph, object.lastGlyph, object.emSize);
        // Matching stops at the first text object with no drawn text; it and everything after it
        // are copied unmarked.
        if (index < 0)
            break;
        marked += content.substr(copied, object.begin - copied);
        // A text object matching the same drawn text as the one before it gets an empty
        // ActualText, so the text reads back only once.
        marked += spanStart(index == previous ? QString() : texts.at(index).text);
        marked += content.substr(object.begin, object.end - object.begin);
        marked += "\nEMC";
        copied = object.end;
        previous = index;
    }
    // The rest of the content after the last marked object is copied as it is.
    return marked + content.substr(copied);
}

} // namespace

namespace PdfActualText {

std::optional<QByteArray> marked(const QByteArray &pdf, const QList<QList<DrawnText>> &texts, QString *error)
{
    try {
        QPDF document;
        document.processMemoryFile("drawn report", pdf.constData(), size_t(pdf.size()));
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(document).getAllPages();
        // Pages with no list of texts are left unchanged.
        for (size_t i = 0; i < pages.size() && i < size_t(texts.size()); ++i) {
            const std::string content = markedContent(document, contentOf(pages[i]), texts.at(qsizetype(i)));
            // The page's content, read as one stream, is replaced by the marked stream.
            pages[i].getObjectHandle().replaceKey("/Contents", QPDFObjectHandle::newStream(&document, content));
        }
        QPDFWriter writer(document);
        writer.setOutputMemory();
        writer.write();
        const std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
        // Copies the written PDF out of qpdf's buffer.
        return QByteArray(reinterpret_cast<const char *>(out->getBuffer()), qsizetype(out->getSize()));
    } catch (const std::exception &failure) {
        *error = u"The PDF's text could not be marked: %1"_s.arg(QString::fromStdString(failure.what()));
        // Any qpdf exception leaves the PDF unmarked and reports its message.
        return std::nullopt;
    }
}

} // namespace PdfActualText
