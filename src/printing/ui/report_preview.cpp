#include "printing/ui/report_preview.h"

#include "printing/report_output.h"
#include "printing/ui/report_printing.h"

#include <QAction>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ReportPreview::ReportPreview(ReportDocument document, const QString &printerName, QWidget *parent)
    : QDialog(parent), m_document(std::move(document))
{
    const QPrinterInfo info = ReportPrinting::printerInfo(printerName);
    m_printer = info.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                              : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    setWindowTitle(m_document.title.isEmpty() ? u"ตัวอย่างก่อนพิมพ์ / Print preview"_s : m_document.title);
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    m_view = std::make_unique<QPrintPreviewWidget>(m_printer.get(), this);
    connect(m_view.get(), &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paintOn);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    buildToolBar();
    layout->addWidget(m_view.get());
    setWindowState(windowState() | Qt::WindowMaximized);
    m_view->fitToWidth();
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::buildToolBar()
{
    auto *bar = new QToolBar(this);
    layout()->addWidget(bar);
    QAction *print = bar->addAction(u"พิมพ์ / Print..."_s, this, &ReportPreview::printWithDialog);
    print->setShortcut(QKeySequence::Print);
    QAction *save = bar->addAction(u"บันทึกเป็น PDF / Save as PDF..."_s, this, &ReportPreview::askAndSaveAsPdf);
    save->setShortcut(QKeySequence::Save);
    bar->addSeparator();
    QPrintPreviewWidget *view = m_view.get();
    bar->addAction(u"ก่อนหน้า / Previous page"_s, view, [view] { view->setCurrentPage(view->currentPage() - 1); });
    bar->addAction(u"ถัดไป / Next page"_s, view, [view] { view->setCurrentPage(view->currentPage() + 1); });
    bar->addSeparator();
    bar->addAction(u"ขยาย / Zoom in"_s, view, [view] { view->zoomIn(); });
    bar->addAction(u"ย่อ / Zoom out"_s, view, [view] { view->zoomOut(); });
    bar->addAction(u"เต็มความกว้าง / Fit width"_s, view, &QPrintPreviewWidget::fitToWidth);
    bar->addAction(u"ทั้งหน้า / Whole page"_s, view, &QPrintPreviewWidget::fitInView);
    bar->addSeparator();
    QAction *close = bar->addAction(u"ปิด / Close"_s, this, &QDialog::accept);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
}

int ReportPreview::pageCount() const
{
    return m_view->pageCount();
}

bool ReportPreview::saveAsPdf(const QString &path, QString *error) const
{
    return ReportOutput::writePdf(m_document, path, error);
}

void ReportPreview::paintOn(QPrinter *printer)
{
    QString error;
    if (!ReportPrinting::printOn(m_document, *printer, &error))
        QMessageBox::warning(this, windowTitle(), error);
}

void ReportPreview::printWithDialog()
{
    QPrintDialog dialog(m_printer.get(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString error;
    if (!ReportPrinting::printOn(m_document, *m_printer, &error))
        QMessageBox::warning(this, windowTitle(), error);
}

void ReportPreview::askAndSaveAsPdf()
{
    const QString path = QFileDialog::getSaveFileName(this, u"บันทึกเป็น PDF / Save as PDF"_s,
                                                      m_document.title + u".pdf"_s, u"PDF (*.pdf)"_s);
    if (path.isEmpty())
        return;
    QString error;
    if (!saveAsPdf(path, &error))
        QMessageBox::warning(this, windowTitle(), error);
}
