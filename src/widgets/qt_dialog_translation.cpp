/*
 * Loads the Thai strings for Qt's dialogs from the resources and installs them on the application.
 */
#include "widgets/qt_dialog_translation.h"

#include <QCoreApplication>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace QtDialogTranslation {

bool install(QCoreApplication &application)
{
    auto *translator = new QTranslator(&application);
    if (!translator->load(u":/translations/qt_dialogs_th.qm"_s)) {
        // A failed load deletes the translator rather than leaving it parented to the application.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace QtDialogTranslation
