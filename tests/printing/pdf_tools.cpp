/*
 * Reads PDFs back through the poppler command-line tools and turns texts into forms that can be
 * compared. run starts one tool, waits for it and returns its standard output as UTF-8, or fills
 * error and returns nothing. pageSizesMm parses the per-page sizes that pdfinfo reports and
 * converts them to millimetres. comparable and withoutBlanks strip the characters that text
 * extraction may change or add. readBack and drawn produce matching strings from a PDF and from a
 * document, so the two can be compared.
 */
#include "tests/printing/pdf_tools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// error is written on every failure without a null check, so callers must pass a valid pointer. A
// tool that is not on PATH, does not finish, crashes or exits with a non-zero code counts as a
// failure, and its standard error text goes into the message.
std::optional<QString> run(const QString &program, const QStringList &arguments, QString *error)
{
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        *error = u"%1 is not installed; scripts/setup.sh installs it with poppler-utils"_s.arg(program);
        return std::nullopt;
    }
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = u"%1 failed: %2"_s.arg(program, QString::fromLocal8Bit(process.readAllStandardError()));
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString withoutBlanks(const QString &text)
{
    QString result;
    // NFKC normalisation folds compatibility forms before whitespace is removed, so layout spacing
    // and presentation forms do not affect the comparison.
    for (const QChar c : text.normalized(QString::NormalizationForm_KC)) {
        if (!c.isSpace())
            result += c;
    }
    return result;
}

} // namespace

namespace PdfTools {

std::optional<QString> text(const QString &pdfPath, QString *error)
{
    return run(u"pdftotext"_s, {u"-layout"_s, pdfPath, u"-"_s}, error);
}

std::optional<QList<QSizeF>> pageSizesMm(const QString &pdfPath, QString *error)
{
    // Asking for pages 1 to 100000 makes pdfinfo print a size line for each page, not only the
    // first page.
    const auto info = run(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"100000"_s, pdfPath}, error);
    if (!info)
        return std::nullopt;
    static const QRegularExpression pageSize(uR"(^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)"_s,
                                             QRegularExpression::MultilineOption);
    QList<QSizeF> sizes;
    for (auto match = pageSize.globalMatch(*info); match.hasNext();) {
        const auto found = match.next();
        // Points convert to millimetres at 25.4 / 72; for example, 595.28 × 841.89 pts gives 210 ×
        // 297 mm.
        sizes << QSizeF(found.captured(1).toDouble(), found.captured(2).toDouble()) * (25.4 / 72);
    }
    return sizes;
}

QString comparable(const QString &text)
{
    QString result;
    for (const QChar c : text) {
        // Thai marks, and the private-use codes of their shifted forms (U+F700 to U+F71F)
        const bool mark = (c.unicode() >= 0x0E47 && c.unicode() <= 0x0E4E) || (c.unicode() >= 0xF700 && c.unicode() <= 0xF71F);
        // U+0E33 is reduced to U+0E32, matching its compatibility split into U+0E4D (a dropped
        // mark) and U+0E32.
        if (c.unicode() == 0x0E33)
            result += QChar(0x0E32);
        else if (!mark && !c.isSpace())
            result += c;
    }
    return result;
}

std::optional<QString> readBack(const QString &pdfPath, QString *error)
{
    // Raw mode keeps the content-stream order, and all whitespace is removed afterwards anyway.
    const auto text = run(u"pdftotext"_s, {u"-raw"_s, pdfPath, u"-"_s}, error);
    if (!text)
        return std::nullopt;
    return withoutBlanks(*text);
}

// Joins every placed text on every page in order and applies the same blank removal as readBack,
// so the two results can be compared directly.
QString drawn(const ReportDocument &document)
{
    QString text;
    for (const ReportPage &page : document.pages) {
        for (const PlacedItem &item : page.items) {
            if (const auto *placed = std::get_if<PlacedText>(&item))
                text += placed->text;
        }
    }
    return withoutBlanks(text);
}

} // namespace PdfTools
