/*
 * Computes the CRC-16 bit by bit, without a lookup table, and formats it for the payload.
 */
#include "promptpay/crc16_ccitt.h"

namespace Crc16Ccitt {

quint16 checksum(QByteArrayView bytes)
{
    quint16 crc = 0xFFFF;
    for (const char byte : bytes) {
        crc ^= quint16(quint8(byte)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

QString hexText(QByteArrayView bytes)
{
    // 0x0A1F prints as a1f, and upper-casing and padding give 0A1F.
    return QString::number(checksum(bytes), 16).toUpper().rightJustified(4, u'0');
}

} // namespace Crc16Ccitt
