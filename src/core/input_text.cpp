/*
 * Copies the text character by character, dropping those in Unicode's control category.
 */
#include "core/input_text.h"

namespace InputText {

QString withoutControls(const QString &text)
{
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control)
            clean.append(c);
    }
    return clean;
}

} // namespace InputText
