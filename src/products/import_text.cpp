/*
 * Works out a product file's encoding by trying strict UTF-8 first and then Windows-874, and
 * returns either the decoded text or a problem message, never both. A byte-order mark commits the
 * file to UTF-8. Without one, a file that fails as UTF-8 but holds a UTF-8 Thai sequence is
 * reported as damaged UTF-8 rather than read as Windows-874. Windows-874 is decoded byte by byte
 * through iconv, and any byte it cannot map turns the whole file into a problem.
 */
#include "products/import_text.h"

#include <QList>
#include <QStringDecoder>

#include <iconv.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");

std::optional<QString> strictUtf8(const QByteArray &bytes)
{
    // The whole array is decoded in one call with no state kept for a later one, so hasError
    // covers every byte.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// A Thai letter in UTF-8 (U+0E00..U+0E7F): a file holding one is a UTF-8 file, even a damaged one.
bool holdsUtf8Thai(const QByteArray &bytes)
{
    // i + 2 < size keeps the three-byte window inside the array; the third byte must have its top
    // bits set to 10, as a continuation byte does.
    for (qsizetype i = 0; i + 2 < bytes.size(); ++i) {
        const uchar lead = uchar(bytes.at(i));
        const uchar second = uchar(bytes.at(i + 1));
        if (lead == 0xE0 && (second == 0xB8 || second == 0xB9) && (uchar(bytes.at(i + 2)) & 0xC0) == 0x80)
            return true;
    }
    return false;
}

// The line of the first byte that is not valid UTF-8, 1 for the first line.
int firstInvalidUtf8Line(const QByteArray &bytes)
{
    int line = 1;
    // Splitting on '\n' cannot cut a character, since that byte never occurs inside a multi-byte
    // UTF-8 sequence, so each line decodes on its own.
    for (const QByteArray &text : bytes.split('\n')) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        decoder.decode(text);
        if (decoder.hasError())
            return line;
        ++line;
    }
    return line;
}

QString invalidUtf8Problem(const QByteArray &bytes)
{
    return u"ไฟล์ UTF-8 มีอักขระเสียที่บรรทัด %1: ไม่ได้อ่านไฟล์ (the UTF-8 file holds bytes that are not valid UTF-8 "
           "on line %1: save it again as UTF-8)"_s.arg(firstInvalidUtf8Line(bytes));
}

// Windows-874 through the C library's converter, as the devices write it; a byte the code
// page leaves undefined becomes U+FFFD.
QString fromWindows874(const QByteArray &bytes)
{
    // When the converter cannot be opened, the bytes are read as Latin-1, which yields no
    // replacement character, so decode accepts that text.
    iconv_t handle = iconv_open("UTF-16LE", "CP874");
    if (handle == reinterpret_cast<iconv_t>(-1))
        return QString::fromLatin1(bytes);
    QString text;
    text.reserve(bytes.size());
    char16_t unit[2];
    for (const char byte : bytes) {
        // Bytes below 0x80 mean the same in both encodings and are copied without iconv.
        if (uchar(byte) < 0x80) {
            text.append(QChar(char16_t(uchar(byte))));
            continue;
        }
        char input = byte;
        char *in = &input;
        size_t inLeft = 1;
        char *out = reinterpret_cast<char *>(unit);
        // One input byte gives one UTF-16 unit; the buffer has room for two.
        size_t outLeft = sizeof unit;
        const size_t result = iconv(handle, &in, &inLeft, &out, &outLeft);
        // Calling iconv with null arguments returns the converter to its initial state, so a
        // refused byte has no effect on the next one.
        iconv(handle, nullptr, nullptr, nullptr, nullptr);
        // size_t(-1) is iconv's failure for a byte the code page leaves undefined; that byte
        // becomes U+FFFD, and decode then refuses the file.
        text.append(result == size_t(-1) ? QChar(QChar::ReplacementCharacter) : QChar(unit[0]));
    }
    iconv_close(handle);
    return text;
}

} // namespace

namespace ImportText {

DecodedText decode(const QByteArray &bytes)
{
    if (bytes.startsWith(Utf8Bom)) {
        // The mark itself is dropped, so it never reaches the parsed text, and line numbers in a
        // problem count from the body.
        const QByteArray body = bytes.sliced(Utf8Bom.size());
        if (std::optional<QString> text = strictUtf8(body))
            return {*text, TextEncoding::Utf8WithBom, {}};
        // After a byte-order mark, invalid UTF-8 is never retried as Windows-874.
        return {{}, TextEncoding::Utf8WithBom, invalidUtf8Problem(body)};
    }
    // Pure ASCII passes here and is reported as Utf8.
    if (std::optional<QString> text = strictUtf8(bytes))
        return {*text, TextEncoding::Utf8, {}};
    if (holdsUtf8Thai(bytes))
        return {{}, TextEncoding::Utf8, invalidUtf8Problem(bytes)};
    const QString text = fromWindows874(bytes);
    // A U+FFFD here marks a byte iconv refused; the text is dropped rather than returned with the
    // mark in it.
    if (text.contains(QChar(QChar::ReplacementCharacter)))
        return {{}, TextEncoding::Windows874,
                u"ไฟล์มีอักขระที่ไม่มีในรหัส Windows-874: ไม่ได้อ่านไฟล์ (the file holds bytes that are neither UTF-8 "
                "nor Windows-874: save it again as UTF-8)"_s};
    return {text, TextEncoding::Windows874, {}};
}

QString encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8WithBom:
        return u"UTF-8 (BOM)"_s;
    case TextEncoding::Windows874:
        return u"Windows-874 (TIS-620)"_s;
    case TextEncoding::Utf8:
        break;
    }
    return u"UTF-8"_s;
}

} // namespace ImportText
