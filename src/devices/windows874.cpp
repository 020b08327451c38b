/*
 * Converts text to Windows-874 bytes for the serial devices. ASCII goes straight through, every
 * other code point goes through a per-thread iconv converter, and anything that fails becomes '?'.
 * Each code point is converted on its own, so one bad character costs only its own byte.
 */
#include "devices/windows874.h"

#include "core/failure_log.h"

#include <QList>
#include <QtEndian>
#include <QString>

#include <cerrno>
#include <cstring>
#include <iconv.h>

using namespace Qt::StringLiterals;

namespace {

constexpr char Unmappable = '?';

// One converter per thread, opened on first use; iconv keeps shift state between calls.
class Converter
{
public:
    Converter()
        : m_handle(iconv_open("CP874//TRANSLIT", "UTF-32LE"))
    {
        // A failed open is logged once per thread. The converter then stays invalid, and encode
        // sends '?' for every non-ASCII character.
        if (!isValid())
            FailureLog::record(u"Opening the Windows-874 converter"_s, QString::fromLocal8Bit(std::strerror(errno)));
    }
    ~Converter()
    {
        if (isValid())
            iconv_close(m_handle);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    bool isValid() const { return m_handle != reinterpret_cast<iconv_t>(-1); }

    // Appends the bytes of one code point; false when the code page has nothing for it.
    bool append(char32_t codePoint, QByteArray &out)
    {
        char input[4];
        qToLittleEndian(quint32(codePoint), input);
        // This leaves room for a transliteration of up to 8 bytes; a longer one makes iconv fail,
        // and the character becomes '?'.
        char output[8];
        char *in = input;
        size_t inLeft = sizeof input;
        char *outPtr = output;
        size_t outLeft = sizeof output;
        const size_t result = iconv(m_handle, &in, &inLeft, &outPtr, &outLeft);
        // Resets the shift state so that nothing carries over to the next code point.
        iconv(m_handle, nullptr, nullptr, nullptr, nullptr);
        if (result == size_t(-1) || outPtr == output)
            return false;
        out.append(output, outPtr - output);
        return true;
    }

private:
    iconv_t m_handle;
};

Converter &converter()
{
    thread_local Converter instance;
    return instance;
}

} // namespace

QByteArray Windows874::encode(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    Converter &cp874 = converter();
    for (const char32_t codePoint : text.toUcs4()) {
        // ASCII skips iconv entirely, so it still comes through when the converter could not be
        // opened.
        if (codePoint < 0x80) {
            bytes.append(char(codePoint));
            continue;
        }
        if (!cp874.isValid() || !cp874.append(codePoint, bytes))
            bytes.append(Unmappable);
    }
    return bytes;
}
