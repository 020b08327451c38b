#pragma once

#include <QByteArray>
#include <QStringView>

// Text for the till's serial devices, in the Thai single-byte code page Windows-874.
class Windows874
{
public:
    // One byte per Thai or ASCII character; a character the code page lacks becomes the
    // C library's transliteration when it knows one ("é" gives "e"), otherwise '?'.
    static QByteArray encode(QStringView text);
};
