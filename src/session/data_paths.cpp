/*
 * Derives the data, picture and photograph paths from a file path by plain string handling,
 * accepting both slash kinds.
 */
#include "session/data_paths.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

} // namespace

namespace DataPaths {

QString dataFolderOf(const QString &filePath)
{
    // Scans back from the end to the last separator of either kind.
    qsizetype nameStart = filePath.size();
    while (nameStart > 0 && !isSeparator(filePath.at(nameStart - 1)))
        --nameStart;
    const QString fileName = filePath.mid(nameStart);
    // A path ending in a separator has no file name and is returned unchanged.
    if (fileName.isEmpty())
        return filePath;
    // The first occurrence is used: for "/srv/db/db" the name "db" is first found at index 5,
    // giving "/srv/" and then "/srv".
    const qsizetype first = filePath.indexOf(fileName);
    QString folder = filePath.left(first);
    // Only one trailing separator is dropped.
    if (!folder.isEmpty() && isSeparator(folder.back()))
        folder.chop(1);
    return folder;
}

QString pictureFolderOf(const QString &dataFolder)
{
    return dataFolder + u"/Picture"_s;
}

QString photographPath(const QString &appPath, const QString &photo)
{
    return QDir(appPath).filePath(u"Picture/"_s + photo);
}

} // namespace DataPaths
