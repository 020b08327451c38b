#pragma once

class QCoreApplication;

// Qt ships no Thai for its own dialogs; the program carries the strings of the file, print
// and page dialogs and of the standard buttons that a shop sees.
namespace QtDialogTranslation {

// Installs the Thai strings on the application, which owns them; false when they cannot be read.
bool install(QCoreApplication &application);

} // namespace QtDialogTranslation
