/*
 * Locates report template files. resolve picks a folder: the default folder for a bare name, or
 * the path's own folder otherwise. findInFolder then looks the name up there, first exactly and
 * then ignoring letter case. programFolder supplies the usual default folder.
 */
#include "printing/template_finder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace TemplateFinder {

QString programFolder()
{
    // an installed program finds its templates in <prefix>/share/ombrapos; a built one beside itself
    const QDir beside(QCoreApplication::applicationDirPath());
    const QDir shared(beside.filePath(u"../share/ombrapos"_s));
    // Any .rpt file beside the program keeps that folder, even when the shared folder also exists.
    if (!beside.entryList({u"*.rpt"_s}, QDir::Files).isEmpty() || !shared.exists())
        return beside.path();
    return shared.canonicalPath();
}

QString findInFolder(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(fileName)).isFile())
        return dir.filePath(fileName);
    // Hidden files are listed too, so a dot-named template is still matched.
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &file : files) {
        if (file.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(file);
    }
    return {};
}

QString resolve(const QString &nameOrPath, const QString &defaultFolder)
{
    // paths written on the shop's Windows computers keep their backslashes
    const QString path = QString(nameOrPath).replace(u'\\', u'/');
    const QFileInfo given(path);
    const bool bareName = !path.contains(u'/');
    const QString folder = bareName ? defaultFolder : given.absolutePath();
    const QString found = findInFolder(folder, given.fileName());
    // With no match, the folder and name still form a path, such as "Tax.rpt" becoming
    // "<defaultFolder>/Tax.rpt", for the reader to report.
    return found.isEmpty() ? QDir(folder).filePath(given.fileName()) : found;
}

} // namespace TemplateFinder
