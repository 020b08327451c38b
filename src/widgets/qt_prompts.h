/*
 * QtPrompts is the Prompts that shows Qt's standard dialogs. Its fallback parent can be changed
 * after construction with setParent.
 */
#pragma once

#include "widgets/prompts.h"

#include <QPointer>
#include <QWidget>

// The prompts as Qt's standard dialogs, centred on a parent window.
class QtPrompts : public Prompts
{
public:
    explicit QtPrompts(QWidget *parent = nullptr);
    // Replaces the fallback parent that parentWidget uses when no modal dialog is open.
    void setParent(QWidget *parent) { m_parent = parent; }

    void message(Icon icon, const QString &title, const QString &text) override;
    bool confirm(Icon icon, const QString &title, const QString &text) override;
    Answer ask(Icon icon, const QString &title, const QString &text) override;
    std::optional<QString> inputText(const QString &title, const QString &label, const QString &initial,
                                     bool secret) override;
    QString openFileName(const QString &title, const QString &folder, const QString &filter) override;
    QString saveFileName(const QString &title, const QString &folder, const QString &filter) override;
    std::optional<QString> choosePrinter(const QString &title, const QString &current) override;
    std::optional<QFont> chooseFont(const QString &title, const QFont &initial) override;

private:
    QWidget *parentWidget() const;

    // QPointer becomes null when the widget is deleted, and parentWidget then falls back to the
    // active window.
    QPointer<QWidget> m_parent;
};
