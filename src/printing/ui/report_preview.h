#pragma once

#include "printing/report_document.h"
#include "printing/report_preview_rules.h"
#include "widgets/command_actions.h"

#include <QDialog>
#include <QString>

#include <memory>

class QPrinter;
class QPrintPreviewWidget;

// The preview window of a report: opens maximised, shows the pages as they will print,
// and offers printing (with the printer dialog) and saving as a PDF file.
class ReportPreview : public QDialog
{
    Q_OBJECT

public:
    // printerName: the printer chosen for this kind of document; empty for the default one.
    explicit ReportPreview(ReportDocument document, const QString &printerName = {}, QWidget *parent = nullptr);
    ~ReportPreview() override;

    int pageCount() const;
    // Writes the pages to a PDF file; false with the reason in *error.
    bool saveAsPdf(const QString &path, QString *error) const;
    ReportPreviewRules::State currentState() const;
    QAction *action(ReportPreviewRules::Command command) const { return m_actions.action(command); }

private Q_SLOTS:
    void printWithDialog();
    void askAndSaveAsPdf();

private:
    void buildToolBar();
    void refreshCommands();
    void keepTopInView();
    void paintOn(QPrinter *printer);

    ReportDocument m_document;
    CommandActions<ReportPreviewRules::Command> m_actions;
    std::unique_ptr<QPrinter> m_printer;
    // declared after the printer it draws on, so that it goes first
    std::unique_ptr<QPrintPreviewWidget> m_view;
    bool m_openedAtTop = true;      // no command run and no scrolling yet
};
