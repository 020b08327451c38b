/*
 * Runs back-ups on a single-shot timer re-armed after each firing to the time nextRun gives, plus
 * one when the program quits. Background runs go through a QFutureWatcher whose finished signal
 * carries the outcome; takeAndWait first waits for any running back-up, then takes its own.
 */
#include "backup/ui/backup_scheduler.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>

BackupScheduler::BackupScheduler(JobSource jobs, std::function<QDateTime(const QDateTime &)> nextRun,
                                 QObject *parent)
    : QObject(parent)
    , m_jobs(std::move(jobs))
    , m_nextRun(std::move(nextRun))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        takeInBackground();
        arm();
    });
    connect(&m_running, &QFutureWatcher<BackupOutcome>::finished, this,
            [this] { Q_EMIT finished(m_running.result()); });
}

void BackupScheduler::start()
{
    arm();
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { takeAndWait(); });
}

void BackupScheduler::arm()
{
    const QDateTime now = QDateTime::currentDateTime();
    m_timer.start(std::chrono::milliseconds(now.msecsTo(m_nextRun(now))));
}

void BackupScheduler::takeInBackground()
{
    // A back-up still running when the timer fires is not doubled: that run is skipped.
    if (m_running.isRunning())
        return;
    m_running.setFuture(QtConcurrent::run(ShopBackup::take, m_jobs()));
}

BackupOutcome BackupScheduler::takeAndWait()
{
    m_running.waitForFinished();
    QFuture<BackupOutcome> backup = QtConcurrent::run(ShopBackup::take, m_jobs());
    return backup.result();
}
