#include "products/import_text.h"

#include <QStringDecoder>

#include <iconv.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");

std::optional<QString> strictUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Windows-874 through the C library's converter, as the devices write it; a byte the code
// page leaves undefined becomes U+FFFD.
QString fromWindows874(const QByteArray &bytes)
{
    iconv_t handle = iconv_open("UTF-16LE", "CP874");
    if (handle == reinterpret_cast<iconv_t>(-1))
        return QString::fromLatin1(bytes);
    QString text;
    text.reserve(bytes.size());
    char16_t unit[2];
    for (const char byte : bytes) {
        if (uchar(byte) < 0x80) {
            text.append(QChar(char16_t(uchar(byte))));
            continue;
        }
        char input = byte;
        char *in = &input;
        size_t inLeft = 1;
        char *out = reinterpret_cast<char *>(unit);
        size_t outLeft = sizeof unit;
        const size_t result = iconv(handle, &in, &inLeft, &out, &outLeft);
        iconv(handle, nullptr, nullptr, nullptr, nullptr);
        text.append(result == size_t(-1) ? QChar(QChar::ReplacementCharacter) : QChar(unit[0]));
    }
    iconv_close(handle);
    return text;
}

} // namespace

namespace ImportText {

DecodedText decode(const QByteArray &bytes)
{
    if (bytes.startsWith(Utf8Bom))
        return {QString::fromUtf8(bytes.sliced(Utf8Bom.size())), TextEncoding::Utf8WithBom};
    if (std::optional<QString> text = strictUtf8(bytes))
        return {*text, TextEncoding::Utf8};
    return {fromWindows874(bytes), TextEncoding::Windows874};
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
