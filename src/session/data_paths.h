#pragma once

#include <QString>

// The folders derived from the shop database's path.
namespace DataPaths {

// The path before the first occurrence of its own file name, less the separator:
// "/srv/shop/data.db" gives "/srv/shop"; "E:\Shop.mdb" gives "E:".
QString dataFolderOf(const QString &filePath);
// The data folder followed by "/Picture".
QString pictureFolderOf(const QString &dataFolder);
// Where an employee's photograph lies: the program folder's "Picture" folder.
QString photographPath(const QString &appPath, const QString &photo);

} // namespace DataPaths
