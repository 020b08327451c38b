#pragma once

#include <QByteArrayView>
#include <QString>

// CRC-16/CCITT-FALSE (polynomial 0x1021, start 0xFFFF, no reflection, no final xor), the check
// that closes every EMVCo QR payment payload.
namespace Crc16Ccitt {

quint16 checksum(QByteArrayView bytes);
// The checksum as four upper-case hexadecimal digits, as it is written into the payload.
QString hexText(QByteArrayView bytes);

} // namespace Crc16Ccitt
