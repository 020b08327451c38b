/*
 * Draws a QR code from text with libqrencode into a grayscale QImage, and can encode it as PNG
 * bytes. render lets the library pick the smallest version that fits, scales each module to a
 * square of pixels and leaves a white margin around it. png wraps render and returns empty bytes
 * on any failure.
 */
#include "promptpay/qr_image.h"

#include <QBuffer>

#include <qrencode.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int QuietZone = 4;

struct QrCodeFree
{
    void operator()(QRcode *code) const { QRcode_free(code); }
};

} // namespace

namespace QrImage {

QImage render(const QByteArray &text, int pixelsPerModule)
{
    const std::unique_ptr<QRcode, QrCodeFree> code(
        QRcode_encodeString(text.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1));
    if (!code || pixelsPerModule < 1)
        return {};
    const int modules = code->width;
    // Example: a 21-module code at 4 pixels per module is (21 + 8) * 4 = 116 pixels square.
    const int side = (modules + 2 * QuietZone) * pixelsPerModule;
    QImage image(side, side, QImage::Format_Grayscale8);
    // 255 is white in Grayscale8; afterwards only the black modules are painted, with 0.
    image.fill(255);
    for (int row = 0; row < modules; ++row) {
        for (int column = 0; column < modules; ++column) {
            // Bit 0 of each byte is the module's colour, 1 for black.
            if (!(code->data[row * modules + column] & 1))
                continue;
            const int top = (row + QuietZone) * pixelsPerModule;
            const int left = (column + QuietZone) * pixelsPerModule;
            for (int y = top; y < top + pixelsPerModule; ++y)
                std::fill_n(image.scanLine(y) + left, pixelsPerModule, uchar(0));
        }
    }
    return image;
}

QByteArray png(const QByteArray &text, int pixelsPerModule)
{
    const QImage image = render(text, pixelsPerModule);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

} // namespace QrImage
