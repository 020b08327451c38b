#pragma once

#include <QByteArray>
#include <QString>

// The text encodings a product list file may come in.
enum class TextEncoding { Utf8, Utf8WithBom, Windows874 };

// A file's text and the encoding it was read in.
struct DecodedText
{
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
    QString problem;   // why the bytes are valid in no encoding the file may be in; empty when read
};

// Reading files that spreadsheets save: UTF-8 with or without a byte-order mark, or the
// Windows Thai code page (Windows-874, a superset of TIS-620).
namespace ImportText {

// A byte-order mark means UTF-8; otherwise bytes that are valid UTF-8 are read as UTF-8
// and any others as Windows-874. Pure ASCII counts as UTF-8. Bytes invalid in the encoding
// they are in (a damaged UTF-8 file, one holding Thai in both encodings, a byte Windows-874
// leaves undefined) come back with a problem instead of garbled text.
DecodedText decode(const QByteArray &bytes);

// "UTF-8", "UTF-8 (BOM)" or "Windows-874 (TIS-620)", to show the user what was detected.
QString encodingName(TextEncoding encoding);

} // namespace ImportText
