#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

// Reaching a settings window's controls by their names, as a cashier would by sight.
namespace WindowControls {

inline QComboBox *list(const QWidget &window, const QString &name)
{
    return window.findChild<QComboBox *>(name);
}

inline QLineEdit *box(const QWidget &window, const QString &name)
{
    return window.findChild<QLineEdit *>(name);
}

inline QAbstractButton *button(const QWidget &window, const QString &name)
{
    return window.findChild<QAbstractButton *>(name);
}

inline QStringList entries(const QComboBox *list)
{
    QStringList texts;
    for (int index = 0; index < list->count(); ++index)
        texts << list->itemText(index);
    return texts;
}

// Selects a list entry by its text, as a click on it would.
inline void choose(const QWidget &window, const QString &name, const QString &entry)
{
    QComboBox *combo = list(window, name);
    combo->setCurrentIndex(combo->findText(entry));
}

} // namespace WindowControls
