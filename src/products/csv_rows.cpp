/*
 * Parses CSV text into records, each with the line it starts on, and writes records back with
 * quotes wherever a field would otherwise be misread. Parser walks the text once, keeping its
 * position and line count across records, and each readRecord call consumes one record together
 * with its line end. A record keeps only its first quote problem and is still returned.
 */
#include "products/csv_rows.h"

using namespace Qt::StringLiterals;

namespace {

bool needsQuotes(const QString &field)
{
    // Spaces at either end are quoted as well as commas, quotes and line breaks.
    return field.contains(u',') || field.contains(u'"') || field.contains(u'\n') || field.contains(u'\r')
           || field.startsWith(u' ') || field.endsWith(u' ');
}

// Reads records one character at a time; a quoted field runs to its closing quote.
class Parser
{
public:
    explicit Parser(QStringView text) : m_text(text) {}

    QList<CsvRow> rows()
    {
        while (m_pos < m_text.size())
            readRecord();
        return m_rows;
    }

private:
    void readRecord()
    {
        // The record takes its line before reading, so a quoted line break inside it moves m_line
        // only for the next record.
        CsvRow row{m_line, {}, {}};
        QString field;
        bool quoted = false;
        bool closed = false;   // the field's closing quote was read: only a comma or a line end may follow
        while (m_pos < m_text.size()) {
            const QChar c = m_text.at(m_pos++);
            if (quoted) {
                // Inside quotes, a doubled quote is one literal quote; peek returns a null QChar
                // at the end of the text, so a quote there closes the field.
                if (c == u'"' && peek() == u'"') {
                    field.append(u'"');
                    ++m_pos;
                } else if (c == u'"') {
                    quoted = false;
                    closed = true;
                } else {
                    if (c == u'\n')
                        ++m_line;
                    field.append(c);
                }
            } else if (c == u',') {
                row.fields.append(field);
                field.clear();
                closed = false;
            } else if (c == u'\r' || c == u'\n') {
                // CR LF counts as one line end, and a lone CR or LF also ends the record.
                if (c == u'\r' && peek() == u'\n')
                    ++m_pos;
                ++m_line;
                break;
            } else if (closed) {
                noteProblem(row, u"มีข้อความต่อจากเครื่องหมายคำพูดปิด (text follows a closing quote)"_s);
                field.append(c);
            } else if (c == u'"' && field.isEmpty()) {
                quoted = true;
            } else {
                if (c == u'"')
                    noteProblem(row, u"มีเครื่องหมายคำพูดกลางช่องที่ไม่ได้ครอบ (a quote inside an unquoted field)"_s);
                field.append(c);
            }
        }
        if (quoted)
            noteProblem(row, u"เครื่องหมายคำพูดที่เปิดไว้ไม่ได้ปิดจนจบไฟล์ (a quote opened here is never closed)"_s);
        // The last field is always appended, so "a," gives two fields, "a" and "". A blank line
        // gives one empty field, while a line end at the very end of the text starts no new
        // record.
        row.fields.append(field);
        m_rows.append(row);
    }

    static void noteProblem(CsvRow &row, const QString &problem)
    {
        if (row.problem.isEmpty())
            row.problem = problem;
    }

    QChar peek() const { return m_pos < m_text.size() ? m_text.at(m_pos) : QChar(); }

    QStringView m_text;
    qsizetype m_pos = 0;
    int m_line = 1;
    QList<CsvRow> m_rows;
};

} // namespace

namespace CsvRows {

QList<CsvRow> parse(QStringView text)
{
    return Parser(text).rows();
}

QString formatLine(const QStringList &fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString &field : fields) {
        if (needsQuotes(field))
            quoted.append(u'"' + QString(field).replace(u"\""_s, u"\"\""_s) + u'"');
        else
            quoted.append(field);
    }
    return quoted.join(u',') + u"\r\n"_s;
}

} // namespace CsvRows
