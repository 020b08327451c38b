#pragma once

#include <QByteArray>
#include <QImage>

// A QR code drawn by libqrencode at error correction M, black modules on white with the
// standard quiet zone of four modules.
namespace QrImage {

// `pixelsPerModule` pixels square a module; a null image when libqrencode refuses the text.
QImage render(const QByteArray &text, int pixelsPerModule = 1);
// The same as a PNG file's bytes, for a picture field of a printed document; empty on refusal.
QByteArray png(const QByteArray &text, int pixelsPerModule = 1);

} // namespace QrImage
