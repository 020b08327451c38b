/*
 * Opens the cash drawer through a printer in one of two ways. The control-font path runs
 * synchronously and reports before open returns. The raw job runs as a separate process whose
 * signals report later. Both paths end in report(), which logs a failure and emits finished.
 */
#include "devices/printer_drawer.h"

#include "core/failure_log.h"
#include "devices/control_font_drawer.h"

#include <QProcess>

using namespace Qt::StringLiterals;

PrinterDrawer::PrinterDrawer(const QString &command, QObject *parent)
    : QObject(parent)
    , m_command(command)
{
}

QByteArray PrinterDrawer::pulse()
{
    return QByteArrayLiteral("\x1b\x70\x00\x19\xfa");
}

QStringList PrinterDrawer::arguments(const QString &printer)
{
    QStringList arguments;
    // Without -d the spooler picks its default printer.
    if (!printer.isEmpty())
        arguments << u"-d"_s << printer;
    arguments << u"-o"_s << u"raw"_s;
    return arguments;
}

void PrinterDrawer::open(const QString &printer)
{
    // On this path finished is emitted before open() returns, so a listener must be connected
    // before calling it.
    if (ControlFontDrawer::fontAvailable()) {
        QString error;
        const bool ok = ControlFontDrawer::open(printer, &error);
        report(printer, ok, error);
        return;
    }
    startRawJob(printer);
}

void PrinterDrawer::startRawJob(const QString &printer)
{
    // The job is a child of this object and deletes itself through deleteLater in whichever
    // handler ends it.
    auto *job = new QProcess(this);
    job->setStandardOutputFile(QProcess::nullDevice());
    connect(job, &QProcess::errorOccurred, this, [this, job, printer](QProcess::ProcessError error) {
        // For other errors, such as a crash, finished still follows and reports them. A failed
        // start is the one case with no finished, so it is reported here.
        if (error != QProcess::FailedToStart)
            return;
        report(printer, false, job->errorString());
        job->deleteLater();
    });
    connect(job, &QProcess::finished, this, [this, job, printer](int exitCode, QProcess::ExitStatus status) {
        const bool ok = status == QProcess::NormalExit && exitCode == 0;
        // Standard output goes to the null device, so only the error channel is read.
        QString error = QString::fromLocal8Bit(job->readAllStandardError()).trimmed();
        // For example, lp exiting with 1 and printing nothing gives "lp ended with exit code 1".
        if (!ok && error.isEmpty())
            error = u"%1 ended with exit code %2"_s.arg(m_command).arg(exitCode);
        report(printer, ok, ok ? QString() : error);
        job->deleteLater();
    });
    job->start(m_command, arguments(printer));
    // With no file named, lp takes the job from its standard input; closing the write channel ends
    // the job data.
    job->write(pulse());
    job->closeWriteChannel();
}

void PrinterDrawer::report(const QString &printer, bool ok, const QString &error)
{
    if (!ok) {
        const QString target = printer.isEmpty() ? u"the default printer"_s : printer;
        FailureLog::record(u"Opening the cash drawer through %1"_s.arg(target), error);
    }
    Q_EMIT finished(ok, error);
}
