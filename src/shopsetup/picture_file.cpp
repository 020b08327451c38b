/*
 * Checks a chosen picture's size and name and copies it into a folder under its own name. The
 * outcome comes back as an Imported value rather than an exception, and callers store only its
 * bare file name. The text functions give the Thai messages for the refused cases.
 */
#include "shopsetup/picture_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace PictureFile {

bool isAcceptedSize(qint64 bytes)
{
    // The limit is inclusive: 350000 bytes is accepted and 350001 is not.
    return bytes <= MaxBytes;
}

bool isSafeName(const QString &name, int maxLength)
{
    // Leading or trailing spaces fail the last test, and any "..", even inside a name such as
    // "a..b.jpg", is refused.
    return !name.isEmpty() && name.size() <= maxLength && !name.contains(u'/') && !name.contains(u'\\')
           && !name.contains(u':') && !name.contains(u".."_s) && name.trimmed() == name;
}

Imported import(const QString &source, const QString &folder, int maxNameLength)
{
    const QFileInfo file(source);
    Imported outcome;
    outcome.name = file.fileName();
    if (!isAcceptedSize(file.size())) {
        outcome.check = Acceptance::TooLarge;
        return outcome;
    }
    if (!isSafeName(outcome.name, maxNameLength)) {
        outcome.check = Acceptance::BadName;
        return outcome;
    }
    const QString target = QDir(folder).filePath(outcome.name);
    // When the source already is the target file, the removal below would delete the picture
    // itself, so it is accepted without copying.
    if (QFileInfo(target).canonicalFilePath() == file.canonicalFilePath()) {
        outcome.check = Acceptance::Accepted;
        return outcome;
    }
    // QFile::copy does not overwrite, so an earlier file of the same name is removed first.
    QFile::remove(target);
    if (!QDir().mkpath(folder) || !QFile::copy(source, target)) {
        outcome.check = Acceptance::CopyFailed;
        outcome.error = u"Cannot copy %1 to %2"_s.arg(source, target);
        return outcome;
    }
    outcome.check = Acceptance::Accepted;
    return outcome;
}

QString tooLargeTitle()
{
    return u"ไฟล์รูปภาพใหญ่เกินไป"_s;
}

QString tooLargeText(const QString &appTitle)
{
    return u"ขนาดไฟล์รูปภาพที่คุณเลือกใหญ่เกินไป \nไม่อนุญาตให้นำเข้าสู่ระบบ "_s + appTitle
           + u"\n\n[ขนาดไฟล์ไม่ควรเกิน 350,000 Bytes]\n"_s;
}

QString badNameText(const QString &name, int maxLength)
{
    return u"ชื่อไฟล์ไม่เกิน %1 ตัวอักษร\n[%2]"_s.arg(maxLength).arg(name);
}

} // namespace PictureFile
