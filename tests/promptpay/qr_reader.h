#pragma once

#include <QImage>
#include <QStringList>

#include <zbar.h>

// The texts of every QR code that zbar, a reader sharing nothing with the encoder, finds in an
// image; a test target that includes this links PkgConfig::ZBAR.
inline QStringList qrTextsIn(const QImage &image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    QByteArray pixels;
    for (int y = 0; y < grey.height(); ++y)
        pixels.append(reinterpret_cast<const char *>(grey.constScanLine(y)), grey.width());
    zbar::ImageScanner scanner;
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::Image frame(grey.width(), grey.height(), "Y800", pixels.constData(), pixels.size());
    scanner.scan(frame);
    QStringList texts;
    for (auto symbol = frame.symbol_begin(); symbol != frame.symbol_end(); ++symbol)
        texts << QString::fromStdString(symbol->get_data());
    return texts;
}
