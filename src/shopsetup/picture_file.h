#pragma once

#include <QString>

// Pictures brought into the program's folders: employee photographs and the shop logo.
namespace PictureFile {

// The largest picture accepted, in bytes.
constexpr qint64 MaxBytes = 350000;
// The longest photograph file name the Photo field holds.
constexpr int PhotoNameLength = 20;

enum class Acceptance { Accepted, TooLarge, BadName, CopyFailed };

struct Imported
{
    Acceptance check = Acceptance::CopyFailed;
    QString name;  // the file name without folder, as stored in the shop
    QString error; // why the copy failed
};

bool isAcceptedSize(qint64 bytes);
// A plain file name: not empty, no folder part, no "..", at most maxLength characters.
bool isSafeName(const QString &name, int maxLength);

// Copies the picture `source` into `folder` under its own name after checking its size and
// name; a picture already in that folder is not copied. The folder is made when missing.
Imported import(const QString &source, const QString &folder, int maxNameLength);

QString tooLargeTitle();
QString tooLargeText(const QString &appTitle);
QString badNameText(const QString &name, int maxLength);

} // namespace PictureFile
