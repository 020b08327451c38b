#pragma once

#include <QString>

// Finds report template files without regard to letter case, as the shop's older
// computers did: "taxpos01.RPT" answers a search for "TaxPos01.rpt".
namespace TemplateFinder {

// The program's folder, where the default templates and pictures lie: beside the program file
// in a build tree, <prefix>/share/ombrapos when installed.
QString programFolder();

// The path of the file called fileName in folder, whatever the letter case; empty when none.
QString findInFolder(const QString &folder, const QString &fileName);

// A template given as a bare name (looked up in defaultFolder) or as a path (looked up in
// its own folder). Returns the path found, or the path as it would be when nothing is found,
// so that the reader's message names the file that was looked for.
QString resolve(const QString &nameOrPath, const QString &defaultFolder = programFolder());

} // namespace TemplateFinder
