/*
 * Implements Prompts with Qt's standard dialogs, each run modally over the widget parentWidget
 * picks. Cancelling maps to the values the interface promises: false, Answer::Cancel, nullopt or
 * an empty string.
 */
#include "widgets/qt_prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// Plain maps to NoIcon; the return after the switch covers a value outside the enum.
QMessageBox::Icon boxIcon(Prompts::Icon icon)
{
    switch (icon) {
    case Prompts::Icon::Information:
        return QMessageBox::Information;
    case Prompts::Icon::Warning:
        return QMessageBox::Warning;
    case Prompts::Icon::Critical:
        return QMessageBox::Critical;
    case Prompts::Icon::Question:
        return QMessageBox::Question;
    case Prompts::Icon::Plain:
        return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QtPrompts::QtPrompts(QWidget *parent)
    : m_parent(parent)
{
}

// An open modal dialog comes first, so a prompt raised from inside it stacks above it. Next comes
// the parent from the constructor or setParent while it still exists, then the active window,
// which may be null.
QWidget *QtPrompts::parentWidget() const
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return m_parent ? m_parent.data() : QApplication::activeWindow();
}

void QtPrompts::message(Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, parentWidget());
    box.exec();
}

bool QtPrompts::confirm(Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Yes | QMessageBox::No, parentWidget());
    // With No preselected, pressing Enter answers No.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

Prompts::Answer QtPrompts::ask(Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    parentWidget());
    // Cancel is preselected, and any result other than Yes or No, such as closing the box, becomes
    // Cancel.
    box.setDefaultButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

std::optional<QString> QtPrompts::inputText(const QString &title, const QString &label, const QString &initial,
                                            bool secret)
{
    // ok stays false on cancel; OK with an empty field gives an empty string, not nullopt.
    bool ok = false;
    const QString text = QInputDialog::getText(parentWidget(), title, label,
                                               secret ? QLineEdit::Password : QLineEdit::Normal, initial, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

QString QtPrompts::openFileName(const QString &title, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(parentWidget(), title, folder, filter);
}

QString QtPrompts::saveFileName(const QString &title, const QString &folder, const QString &filter)
{
    // DontConfirmOverwrite hands back an existing file without Qt's overwrite question, leaving
    // that choice to the caller.
    return QFileDialog::getSaveFileName(parentWidget(), title, folder, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

std::optional<QString> QtPrompts::choosePrinter(const QString &title, const QString &current)
{
    QPrinter printer;
    // A printer is preselected only when one is named; otherwise QPrinter's default stands.
    if (!current.isEmpty())
        printer.setPrinterName(current);
    QPrintDialog dialog(&printer, parentWidget());
    dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The dialog writes its choice into printer, so its name is the chosen printer.
    return printer.printerName();
}

std::optional<QFont> QtPrompts::chooseFont(const QString &title, const QFont &initial)
{
    bool ok = false;
    // ok tells whether the dialog was accepted; the returned font alone does not.
    const QFont font = QFontDialog::getFont(&ok, initial, parentWidget(), title);
    if (!ok)
        return std::nullopt;
    return font;
}
