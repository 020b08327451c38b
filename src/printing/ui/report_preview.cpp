/*
 * A maximised dialog shows a rendered report through QPrintPreviewWidget and offers print, PDF,
 * paging and zoom commands. The widget asks for its pages through paintRequested, which paintOn
 * answers by printing the held document onto the widget's printer. Each previewChanged re-enables
 * commands from the current page and page count, and scrolls back to the top-left until the reader
 * moves. A command runs only when ReportPreviewRules allows it for the state at that moment.
 */
#include "printing/ui/report_preview.h"

#include "printing/report_file_name.h"
#include "printing/report_output.h"
#include "printing/ui/report_printing.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QStandardPaths>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

using Command = ReportPreviewRules::Command;

ReportPreview::ReportPreview(ReportDocument document, const QString &printerName, QWidget *parent)
    : QDialog(parent), m_document(std::move(document))
{
    const QPrinterInfo info = ReportPrinting::printerInfo(printerName);
    // A null printer info falls back to a default printer; both are created at high resolution.
    m_printer = info.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                              : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    setWindowTitle(m_document.title.isEmpty() ? u"ตัวอย่างก่อนพิมพ์ / Print preview"_s : m_document.title);
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    m_view = std::make_unique<QPrintPreviewWidget>(m_printer.get(), this);
    connect(m_view.get(), &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paintOn);
    connect(m_view.get(), &QPrintPreviewWidget::previewChanged, this, &ReportPreview::refreshCommands);
    connect(m_view.get(), &QPrintPreviewWidget::previewChanged, this, &ReportPreview::keepTopInView);
    // The scroll bars belong to the widget's inner QGraphicsView. Any action on them clears
    // m_openedAtTop, so keepTopInView stops resetting the view. Without that view nothing is
    // tracked.
    if (auto *pages = m_view->findChild<QGraphicsView *>()) {
        for (QScrollBar *bar : {pages->verticalScrollBar(), pages->horizontalScrollBar()})
            connect(bar, &QAbstractSlider::actionTriggered, this, [this] { m_openedAtTop = false; });
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // buildToolBar adds its bar through layout(), so the layout must already exist. Adding the bar
    // before the view puts it above the pages.
    buildToolBar();
    layout->addWidget(m_view.get());
    setWindowState(windowState() | Qt::WindowMaximized);
    m_view->fitToWidth();
    // Called directly so the actions match the page count before any previewChanged arrives.
    refreshCommands();
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::buildToolBar()
{
    auto *bar = new QToolBar(this);
    layout()->addWidget(bar);
    const auto add = [this, bar](Command command, const QString &caption, const std::function<void()> &run,
                                 const QKeySequence &shortcut = {}) {
        // m_actions keeps each action under its command, so refreshCommands can enable or disable
        // it.
        QAction *action = m_actions.add(command, bar->addAction(caption));
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, [this, command, run] {
            // Any command counts as the reader moving, so later preview changes no longer scroll
            // to the top.
            m_openedAtTop = false;
            // The rules are asked again when the action fires, so a command runs only if it is
            // enabled for the current page and page count, not as they stood at the last refresh.
            if (ReportPreviewRules::rules(currentState()).isEnabled(command))
                run();
        });
    };
    QPrintPreviewWidget *view = m_view.get();
    add(Command::Print, u"พิมพ์ / Print..."_s, [this] { printWithDialog(); }, QKeySequence::Print);
    add(Command::SaveAsPdf, u"บันทึกเป็น PDF / Save as PDF..."_s, [this] { askAndSaveAsPdf(); }, QKeySequence::Save);
    bar->addSeparator();
    // Paging moves one page at a time from the widget's current page.
    add(Command::PreviousPage, u"ก่อนหน้า / Previous page"_s, [view] { view->setCurrentPage(view->currentPage() - 1); });
    add(Command::NextPage, u"ถัดไป / Next page"_s, [view] { view->setCurrentPage(view->currentPage() + 1); });
    bar->addSeparator();
    add(Command::ZoomIn, u"ขยาย / Zoom in"_s, [view] { view->zoomIn(); });
    add(Command::ZoomOut, u"ย่อ / Zoom out"_s, [view] { view->zoomOut(); });
    add(Command::FitWidth, u"เต็มความกว้าง / Fit width"_s, [view] { view->fitToWidth(); });
    add(Command::WholePage, u"ทั้งหน้า / Whole page"_s, [view] { view->fitInView(); });
    bar->addSeparator();
    add(Command::Close, u"ปิด / Close"_s, [this] { accept(); }, QKeySequence(Qt::Key_Escape));
}

ReportPreviewRules::State ReportPreview::currentState() const
{
    // The rules see only these two numbers: the current page and the page count.
    return {m_view->currentPage(), m_view->pageCount()};
}

void ReportPreview::refreshCommands()
{
    m_actions.apply(ReportPreviewRules::rules(currentState()));
}

// Fitting the page to a new width keeps the view's centre, which lies halfway down the page;
// until the reader scrolls or pages, the preview shows the first page from its top.
void ReportPreview::keepTopInView()
{
    auto *pages = m_view->findChild<QGraphicsView *>();
    // Once the reader has scrolled or used any command, the view is left where they put it.
    if (!m_openedAtTop || !pages)
        return;
    pages->verticalScrollBar()->setValue(pages->verticalScrollBar()->minimum());
    pages->horizontalScrollBar()->setValue(pages->horizontalScrollBar()->minimum());
}

int ReportPreview::pageCount() const
{
    return m_view->pageCount();
}

bool ReportPreview::saveAsPdf(const QString &path, QString *error) const
{
    return ReportOutput::writePdf(m_document, path, error);
}

// The widget calls this whenever it needs its pages, with its own preview printer. A failure shows
// a warning and leaves the dialog open.
void ReportPreview::paintOn(QPrinter *printer)
{
    QString error;
    if (!ReportPrinting::printOn(m_document, *printer, &error))
        QMessageBox::warning(this, windowTitle(), error);
}

void ReportPreview::printWithDialog()
{
    // The print dialog edits m_printer itself, so the settings chosen there are the ones printOn
    // uses next.
    QPrintDialog dialog(m_printer.get(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString error;
    if (!ReportPrinting::printOn(m_document, *m_printer, &error))
        QMessageBox::warning(this, windowTitle(), error);
}

void ReportPreview::askAndSaveAsPdf()
{
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // The suggested file name is placed in the user's documents folder.
    const QString path = QFileDialog::getSaveFileName(this, u"บันทึกเป็น PDF / Save as PDF"_s,
                                                      documents.filePath(ReportFileName::suggested(m_document)),
                                                      u"PDF (*.pdf)"_s);
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    QString error;
    if (!saveAsPdf(path, &error))
        QMessageBox::warning(this, windowTitle(), error);
}
